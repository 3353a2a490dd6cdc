// tabrix-table render FILE OUT [--page a4|a3|letter] [--columns N]

#include "apps/tabrix-table/CommandFiles.h"
#include "apps/tabrix-table/SheetCommands.h"
#include "apps/tabrix-table/ToolSupport.h"
#include "hostlibs/plotcfg/AtomicFile.h"
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/tablesheet/StyleSheetRenderer.h"

#include <charconv>
#include <filesystem>
#include <iostream>

namespace
{

[[noreturn]] void usage(const std::string& why) { throw tool::Usage_Error{"render: " + why}; }

// The whole text must be one number within the layout's limits. from_chars stops at the first
// character that does not fit, so "3x" fails on the end test, and it accepts neither leading
// spaces nor a plus sign. columns may already be overwritten when the answer is false, so the
// caller must not use it then.
bool read_columns(const std::string& text, int& columns)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), columns);
    return error == std::errc() && end == text.data() + text.size() && columns >= CSheetLayout::min_columns &&
           columns <= CSheetLayout::max_columns;
}

}  // namespace

int run_render_command(const std::vector<std::string>& arguments)
{
    std::vector<std::string> operands;
    CStyleSheetRenderer::Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--page" || argument == "--columns")
        {
            if (!hasValue)
                usage(argument + " needs a value");
            // The value is taken as it stands and skipped by the loop, so it never counts as an
            // operand.
            const std::string& value = arguments[++i];
            if (argument == "--page")
            {
                const auto page = CSheetLayout::find_page(value);
                if (!page)
                    usage("unknown page size \"" + value + "\"; use a4, a3 or letter");
                options.page = *page;
            }
            else if (!read_columns(value, options.nColumns))
                usage("--columns takes a whole number from " + std::to_string(CSheetLayout::min_columns) + " to " +
                      std::to_string(CSheetLayout::max_columns));
        }
        else if (argument.starts_with("--") && argument.size() > 2)
            usage("unknown option " + argument);
        else
            operands.push_back(argument);
    }
    if (operands.size() != 2)
        usage("expects a table FILE and an OUT file");
    // The format follows from the output name and is settled before the table is read, so an
    // unusable name fails early.
    const auto format = CStyleSheetRenderer::format_of(operands[1]);
    if (!format)
        usage(operands[1] + ": the sheet's file name must end in .pdf, .svg or .png");

    const auto table = CTableReader::read(tool::wide_path(operands[0]));
    // Only the last part of the path is kept, so the directory does not reach the renderer.
    options.strFileName = std::filesystem::path(operands[0]).filename().string();
    options.strDate = command_files::today();
    // Every document is rendered before the first is written, so a failure in rendering leaves no
    // output behind. The files are then written one by one, and a failure there leaves the earlier
    // ones in place.
    const std::vector<std::string> documents = CStyleSheetRenderer::render(*table, options, *format);
    // The number of documents is passed in because the names depend on it; paths[i] belongs to
    // documents[i].
    const std::vector<std::string> paths = CStyleSheetRenderer::output_paths(operands[1], *format, documents.size());
    for (std::size_t i = 0; i < documents.size(); ++i)
        CAtomicFile::write(tool::wide_path(paths[i]), documents[i]);
    // Pages are counted separately, as the number of documents need not be the number of pages.
    const std::size_t pages = CStyleSheetRenderer::page_count(*table, options);
    std::cout << paths.front() << (paths.size() > 1 ? " ... " + paths.back() : std::string()) << ": " << pages
              << (pages == 1 ? " page" : " pages") << (paths.size() > 1 ? ", one file each" : "") << "\n";
    return tool::exit_ok;
}
