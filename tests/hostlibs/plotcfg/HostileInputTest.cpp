// Inputs crafted to break the reader: deep nesting, many keys, numbers past a double,
// foreign encodings, and files that are not regular files at all.
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "src/service/VX_Exception.h"
#include "tests/hostlibs/plotcfg/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The bytes are passed straight to the parser, so no such file exists; the name is there for
// messages and for its ending.
const std::wstring name = L"hostile.stb";

const std::string style =
    R"({"object_name": "Normal", "name": "Normal", "description": "",
       "color": {"red": 255, "green": 255, "blue": 255, "method": 195}, "color_policy": 1,
       "physical_pen": 0, "virtual_pen": 0, "screening": 100, "linetype": 31, "adaptive": true,
       "lineweight": 0, "end_style": 4, "join_style": 5, "fill_style": 73})";

// A valid named table with extra text after its lineweights (unknown fields, say).
std::string table_with(const std::string& extra, const std::string& lineweights = "0.25")
{
    // The argument supplies the first lineweight and the loop adds 26 more, 27 in all. The extra
    // text follows the closing bracket directly, so it must bring its own leading comma.
    std::string list = lineweights;
    for (int i = 1; i < 27; ++i)
        list += ", 0.25";
    return R"({"format_version": 1, "table_type": "stb", "description": "", "scale_factor": 1.0,
  "apply_scale_factor": false, "lineweight_units": 0, "lineweights": [)" +
           list + "]" + extra + R"(, "styles": [)" + style + "]}\n";
}

// "hostile.stb:L:C" of where the n-th occurrence of what starts in text, plus shift bytes.
std::string where(const std::string& text, const std::string& what, std::size_t shift = 0, int occurrence = 1)
{
    // The text must hold what at least occurrence times. For occurrence 1 the loop does not run;
    // for 2 it searches once more, from one byte past the first find.
    std::size_t offset = text.find(what);
    while (--occurrence > 0)
        offset = text.find(what, offset + 1);
    offset += shift;
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
    const std::size_t lineStart = text.rfind('\n', offset) == std::string::npos ? 0 : text.rfind('\n', offset) + 1;
    return "hostile.stb:" + std::to_string(line) + ":" + std::to_string(offset - lineStart + 1);
}

std::string nested_arrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The message of the refusal, or a note that there was none.
std::string refusal(const std::string& bytes)
{
    // Only VX_Exception is caught, so an exception of another type escapes and fails the test.
    try
    {
        CTableReader::parse(name, bytes);
    }
    catch (const VX_Exception& error)
    {
        return VX_String::to_utf8(error.get_message().str()).value_or("?");
    }
    return "(read without complaint)";
}

// Goes through read, not parse, because the refusals wanted here depend on what kind of file the
// path names. Each must be a file access exception.
std::string refusal_of_file(const std::filesystem::path& path)
{
    try
    {
        CTableReader::read(path.wstring());
    }
    catch (const VX_Exception& error)
    {
        EXPECT_EQ(error.get_exception_kind(), vx_exception_file_access);
        return VX_String::to_utf8(error.get_message().str()).value_or("?");
    }
    return "(read without complaint)";
}

std::string rewritten(const std::string& bytes)
{
    return CTableWriter::to_bytes(*CTableReader::parse(name, bytes), name);
}
}  // namespace

TEST(HostileInput, NestingDeeperThanTheLimitIsRefusedWhereItStarts)
{
    // The table object is level 1, so an unknown top-level field may nest 63 more.
    const std::size_t allowed = CTableReader::max_nesting - 1;
    EXPECT_NO_THROW(rewritten(table_with(", \"deep\": " + nested_arrays(allowed))));
    for (const std::size_t depth : {allowed + 1, std::size_t{20000}, std::size_t{60000}})
    {
        SCOPED_TRACE(depth);
        const std::string text = table_with(", \"deep\": " + nested_arrays(depth));
        // With 63 levels allowed below the table, the bracket at shift 63 is the 64th and opens
        // level 65. The refusal must point there, however many brackets follow; the larger depths
        // would strain the stack of a parser that recurses per level.
        EXPECT_EQ(refusal(text),
                  where(text, "[[", allowed) +
                      ": arrays and objects nest deeper than 64 levels here; a table file nests at most 64");
    }
    // Objects in a style count the style's own levels too.
    const std::string inStyle = "{\"object_name\": \"Normal\", \"x\": " + std::string(70, '[');
    // The 16 characters replaced are the style's opening brace, its first key, the colon and the
    // space. Table, style list and style take three levels, so the 70 brackets reach level 73.
    // They are never closed, yet the nesting must be what is reported.
    EXPECT_NE(refusal(table_with("").replace(table_with("").find("{\"object_name\""), 16, inStyle)).find("nest deeper"),
              std::string::npos);
}

TEST(HostileInput, KeptValuesAreWrittenBackInTheWritersLayoutWithTheirExactText)
{
    // These numbers would change on a trip through a double: the long integer would lose digits,
    // 1e-400 would become 0, and 1.50 its last zero. The writer has to keep their text and lay out
    // only the space around them.
    const std::string kept = R"({"a":[],"b" : {},"c":[1,{"d":null, "e\"q": "x\\y"}],
        "big": 123456789012345678901234567890, "tiny": 1e-400, "exact": 1.50, "neg": -0, "exp": 1E+2})";
    const std::string written = rewritten(table_with(", \"kept\": " + kept));
    EXPECT_NE(written.find(R"(  "kept": {
    "a": [],
    "b": {},
    "c": [
      1,
      {
        "d": null,
        "e\"q": "x\\y"
      }
    ],
    "big": 123456789012345678901234567890,
    "tiny": 1e-400,
    "exact": 1.50,
    "neg": -0,
    "exp": 1E+2
  },
  "styles": [)"),
              std::string::npos)
        << written;
    // Writing the output once more must change nothing, so the layout is stable after one pass.
    EXPECT_EQ(rewritten(written), written);
}

TEST(HostileInput, ManyKeysReadAndADuplicateAmongThemIsRefused)
{
    std::string keys;
    // The first key goes without a comma, so the list can stand right after an opening brace.
    for (int i = 0; i < 120000; ++i)
        keys += (i == 0 ? "\"k" : ",\"k") + std::to_string(i) + "\":" + std::to_string(i);
    const auto table = CTableReader::parse(name, table_with(", \"many\": {" + keys + "}"));
    EXPECT_EQ(table->styles().count(), 1u);

    const std::string duplicate = refusal(table_with(", \"many\": {" + keys + ",\"k7\":1}"));
    EXPECT_NE(duplicate.find(": duplicate field \"k7\""), std::string::npos) << duplicate.substr(0, 200);
    const std::string twice = table_with(", \"x\": 1, \"y\": 2, \"x\": 3");
    // The second "x" is the place to name, not the first, hence occurrence 2.
    EXPECT_EQ(refusal(twice), where(twice, "\"x\"", 0, 2) + ": duplicate field \"x\"");
}

TEST(HostileInput, NumbersOutsideADoubleAreRefusedInOurWords)
{
    // The largest double is about 1.8e308, so 1e400 has no finite value. It is refused even in an
    // unknown field, where 1e-400 is kept as text.
    const std::string huge = table_with(", \"huge\": 1e400");
    EXPECT_EQ(refusal(huge), where(huge, "1e400") + ": the number '1e400' is too large for any number a table holds");
    const std::string negative = table_with(", \"huge\": [2, -1e400]");
    EXPECT_EQ(refusal(negative),
              where(negative, "-1e400") + ": the number '-1e400' is too large for any number a table holds");
    // A lineweight is used as a number, so silently turning 1e-400 into 0 would alter the table.
    // The message counts values from 1.
    const std::string tiny = table_with("", "1e-400");
    EXPECT_EQ(refusal(tiny),
              where(tiny, "1e-400") +
                  ": \"lineweights\" value 1: the number 1e-400 is too small to be held; it would read as 0");
    // Zero written as such is a number like any other.
    EXPECT_NO_THROW(CTableReader::parse(name, table_with("", "0e-400")));
}

TEST(HostileInput, UTF16AndBinaryFilesAreNamedAsSuch)
{
    const std::string text = table_with("");
    // The little-endian text starts with a byte order mark and the big-endian one has none, so the
    // latter must be recognised by its zero bytes alone.
    std::string utf16le = "\xFF\xFE";
    std::string utf16be;
    for (char ch : text)
    {
        utf16le += ch;
        utf16le += '\0';
        utf16be += '\0';
        utf16be += ch;
    }
    EXPECT_EQ(refusal(utf16le), "hostile.stb:1:1: the file is UTF-16 text, not a plot style table (UTF-8 JSON text)");
    EXPECT_EQ(refusal(utf16be), "hostile.stb:1:1: the file is UTF-16 text, not a plot style table (UTF-8 JSON text)");
    // The length is given because the literal holds zero bytes, at the first of which a plain C
    // string would end. It is the start of a PNG file, and its zeros must not make it pass for
    // UTF-16.
    EXPECT_EQ(refusal(std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)),
              "hostile.stb:1:1: the file is a binary file, not a plot style table (UTF-8 JSON text)");
}

TEST(HostileInput, OnlyRegularFilesOfBoundedSizeAreRead)
{
    CTempFolder folder;
    const auto fifo = folder.path() / "fifo.ctb";
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so the reader
    // must refuse it without blocking.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto zeroLink = folder.path() / "zero.ctb";
    std::filesystem::create_symlink("/dev/zero", zeroLink);
    const auto large = folder.path() / "large.ctb";
    CTempFolder::write(large.wstring(), "{");
    // Growing the file to one byte over the limit gives it the size without writing its contents.
    std::filesystem::resize_file(large, CTableReader::max_file_bytes + 1);

    const std::string device = ": is not a regular file (a device, FIFO or socket); tables are read from files only";
    EXPECT_EQ(refusal_of_file("/dev/zero"), "/dev/zero" + device);
    EXPECT_EQ(refusal_of_file("/dev/urandom"), "/dev/urandom" + device);
    EXPECT_EQ(refusal_of_file(zeroLink), zeroLink.string() + device);
    EXPECT_EQ(refusal_of_file(fifo), fifo.string() + device);
    EXPECT_EQ(refusal_of_file(folder.path()), folder.path().string() + ": is a folder, not a table file");
    EXPECT_EQ(refusal_of_file(large),
              large.string() + ": is larger than 64 MB, more than any plot style table holds; not read");
}
