/*
 * Turns a table into the bytes of a table file and writes them to disk. The save path first builds
 * the whole text in memory, then hands it to the atomic file writer, so a value that cannot be
 * written stops the save before the target is touched. One emitter object walks the table, then
 * its styles, then each style's colour, and all of them append to the same JSON output, so the
 * order of calls is the order of fields in the file. Values are read through the interface; only
 * the kept unknown fields need the library's own classes.
 */
#include "hostlibs/plotcfg/TableWriter.h"

#include "hostlibs/plotcfg/JsonEmitter.h"
#include "hostlibs/plotcfg/TableFormat.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/plotcfg/VX_Unknown_Fields.h"
#include "src/service/VX_Exception.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tf = table_format;

namespace
{
// Serves one table and is then dropped. It holds the file name by reference, so the string passed
// in must outlive it.
class Table_Emitter
{
public:
    explicit Table_Emitter(const std::wstring& fileName) : m_strFileName(fileName) {}

    std::string table(const VX_Style_Sheet_Configuration& table)
    {
        m_json.begin_object();
        m_json.key(tf::format_version);
        m_json.number(static_cast<long long>(tf::current_version));
        m_json.key(tf::table_type);
        m_json.string(table.is_color_dependent() ? tf::type_color_dependent : tf::type_named);
        m_json.key(tf::description);
        m_json.string(text(table.get_table_description(), L"the table's description"));
        m_json.key(tf::scale_factor);
        m_json.number(scale_factor(table.get_scale_factor()));
        m_json.key(tf::apply_scale_factor);
        m_json.boolean(table.get_apply_scale_factor());
        m_json.key(tf::lineweight_units);
        m_json.number(static_cast<long long>(table.get_units_of_lineweights()));
        m_json.key(tf::lineweights);
        lineweights(table);
        // A named table gets no colour mapping key at all, rather than an empty array.
        if (table.is_color_dependent())
        {
            m_json.key(tf::color_mapping);
            color_mapping(table);
        }
        // Another implementation of the interface fails this cast and simply has no kept fields to
        // write. The table's kept fields go in before the styles, while the table's object is
        // still open.
        const auto* imp = dynamic_cast<const VX_Style_Sheet_Imp*>(&table);
        if (imp != nullptr)
            kept_fields(imp->unknown_fields().get());
        m_json.key(tf::styles);
        styles(table);
        m_json.end_object();
        return m_json.take();
    }

private:
    // Being noreturn, it lets callers carry on after the check without an else branch, as text()
    // does when it dereferences its result.
    [[noreturn]] void fail(const std::wstring& what) const
    {
        throw VX_Exception(vx_exception_unrepresentable, m_strFileName, m_strFileName + L": not saved: " + what);
    }

    // The what argument becomes the start of the message: for the third style's name the text ends
    // "not saved: style 3's name holds a character that a table file cannot hold".
    std::string text(const VX_String& value, const std::wstring& what) const
    {
        auto utf8 = VX_String::to_utf8(value.str());
        if (!utf8)
            fail(what + L" holds a character that a table file cannot hold");
        return std::move(*utf8);
    }

    // The shortest decimal that reads back as the same float, so 0.1f is written as 0.1.
    double scale_factor(float value) const
    {
        // JSON has no way to write infinity or NaN, so these are refused here and in
        // lineweights().
        if (!std::isfinite(value))
            fail(L"the scale factor is not a finite number");
        char buffer[32];
        // Formatting the float itself gives "0.1" for 0.1f; widening it straight to double would
        // give 0.10000000149011612. The last byte is held back because to_chars adds no terminator
        // and strtod needs one.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
        *result.ptr = '\0';
        return std::strtod(buffer, nullptr);
    }

    // Writes exactly lineweight_count numbers, whatever the table can supply, since position in
    // the array is what identifies a weight. Indices start at 0, also in the error message.
    void lineweights(const VX_Style_Sheet_Configuration& table)
    {
        m_json.begin_array();
        for (int i = 0; i < VX_Style_Sheet_Configuration::lineweight_count; ++i)
        {
            double value = 0.0;
            // The reset drops anything a failed call may have left in value, so the slot is
            // written as 0.
            if (!table.get_value_of_lineweight(i, value))
                value = 0.0;
            if (!std::isfinite(value))
                fail(L"lineweight " + std::to_wstring(i) + L" is not a finite number");
            m_json.number(value);
        }
        m_json.end_array();
    }

    void color_mapping(const VX_Style_Sheet_Configuration& table)
    {
        m_json.begin_array();
        // Colours are numbered from 1, so colour 1 lands in the first array element and colour
        // color_count in the last.
        for (int color = 1; color <= VX_Style_Sheet_Configuration::color_count; ++color)
        {
            // Declared inside the loop so that one colour's name cannot carry over to the next.
            VX_String name;
            table.get_color_style_name(name, static_cast<std::int16_t>(color));
            m_json.string(text(name, L"the style name mapped to colour " + std::to_wstring(color)));
        }
        m_json.end_array();
    }

    void styles(const VX_Style_Sheet_Configuration& table)
    {
        VX_Named_Object_List<VX_Plot_Style> list;
        table.get_styles(list);
        m_json.begin_array();
        std::size_t number = 0;
        for (const auto& style : list)
        {
            // Counted before the check, so messages number the styles from 1.
            ++number;
            if (!style)
                fail(L"style " + std::to_wstring(number) + L" is missing");
            // The loop variable hides the method of the same name, hence this->.
            this->style(*style, number);
        }
        m_json.end_array();
    }

    // Taking long long lets the signed and unsigned 16-bit and 32-bit getters share one path
    // without loss.
    void integer(std::string_view key, long long value)
    {
        m_json.key(key);
        m_json.number(value);
    }

    void style(const VX_Plot_Style& style, std::size_t number)
    {
        const std::wstring which = L"style " + std::to_wstring(number);
        m_json.begin_object();
        m_json.key(tf::object_name);
        m_json.string(text(style.get_object_name(), which + L"'s object name"));
        m_json.key(tf::name);
        m_json.string(text(style.get_name(), which + L"'s name"));
        m_json.key(tf::description);
        m_json.string(text(style.get_description(), which + L"'s description"));
        m_json.key(tf::color);
        color(style);
        integer(tf::color_policy, style.get_color_policy());
        integer(tf::physical_pen, style.get_physical_pen());
        integer(tf::virtual_pen, style.get_virtual_pen());
        integer(tf::screening, style.get_screening());
        integer(tf::linetype, style.get_linetype());
        m_json.key(tf::adaptive);
        m_json.boolean(style.get_adaptive());
        integer(tf::lineweight, style.get_lineweight());
        integer(tf::end_style, style.get_end_style());
        integer(tf::join_style, style.get_join_style());
        integer(tf::fill_style, style.get_fill_style());
        // As for the table, only the library's own style class carries kept fields; they follow
        // the known ones inside the style's object.
        const auto* imp = dynamic_cast<const VX_Plot_Style_Imp*>(&style);
        if (imp != nullptr)
            kept_fields(imp->unknown_fields().get());
        m_json.end_object();
    }

    void color(const VX_Plot_Style& style)
    {
        const VX_Smart_Pointer<VX_Color> record = style.get_color();
        // A style that returns no colour is written with the values of a default VX_Color, so the
        // colour object is present in every style.
        const VX_Color value = record ? *record : VX_Color();
        m_json.begin_object();
        integer(tf::red, value.red());
        integer(tf::green, value.green());
        integer(tf::blue, value.blue());
        integer(tf::method, value.method());
        m_json.end_object();
    }

    // Writes each kept value under its own key into whichever object is open, so it must be called
    // between begin_object and end_object.
    void kept_fields(const VX_Unknown_Fields* unknown)
    {
        if (unknown == nullptr)
            return;
        for (const auto& [key, value] : unknown->fields)
        {
            m_json.key(key);
            m_json.kept(value);
        }
    }

    const std::wstring& m_strFileName;
    CJsonEmitter m_json;
};
}  // namespace

std::string CTableWriter::to_bytes(const VX_Style_Sheet_Configuration& table, const std::wstring& fileName)
{
    // A new emitter for each call, so no output is left over from an earlier table or from one
    // that failed halfway.
    return Table_Emitter(fileName).table(table);
}

void CTableWriter::save(const VX_Style_Sheet_Configuration& table, const std::wstring& path,
                        const CAtomicFile::Fault_Hook& fault)
{
    // The path doubles as the file name in error messages. The bytes are complete before write()
    // is entered.
    CAtomicFile::write(path, to_bytes(table, path), fault);
}
