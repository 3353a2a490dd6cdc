#include "hostlibs/plotcfg/TableWriter.h"

#include "hostlibs/plotcfg/TableFormat.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/plotcfg/VX_Unknown_Fields.h"
#include "src/service/VX_Exception.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tf = table_format;
using Json = nlohmann::ordered_json;

namespace
{
class Json_Builder
{
public:
    explicit Json_Builder(const std::wstring& fileName) : m_strFileName(fileName) {}

    Json table(const VX_Style_Sheet_Configuration& table) const
    {
        Json json = Json::object();
        json[tf::format_version] = tf::current_version;
        json[tf::table_type] = table.is_color_dependent() ? tf::type_color_dependent : tf::type_named;
        json[tf::description] = text(table.get_table_description(), L"the table's description");
        json[tf::scale_factor] = scale_factor(table.get_scale_factor());
        json[tf::apply_scale_factor] = table.get_apply_scale_factor();
        json[tf::lineweight_units] = table.get_units_of_lineweights();
        json[tf::lineweights] = lineweights(table);
        if (table.is_color_dependent())
            json[tf::color_mapping] = color_mapping(table);
        const auto* imp = dynamic_cast<const VX_Style_Sheet_Imp*>(&table);
        if (imp != nullptr)
            append_unknown(json, imp->unknown_fields().get());
        json[tf::styles] = styles(table);
        return json;
    }

private:
    [[noreturn]] void fail(const std::wstring& what) const
    {
        throw VX_Exception(vx_exception_unrepresentable, m_strFileName, m_strFileName + L": not saved: " + what);
    }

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
        if (!std::isfinite(value))
            fail(L"the scale factor is not a finite number");
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
        *result.ptr = '\0';
        return std::strtod(buffer, nullptr);
    }

    Json lineweights(const VX_Style_Sheet_Configuration& table) const
    {
        Json values = Json::array();
        for (int i = 0; i < VX_Style_Sheet_Configuration::lineweight_count; ++i)
        {
            double value = 0.0;
            if (!table.get_value_of_lineweight(i, value))
                value = 0.0;
            if (!std::isfinite(value))
                fail(L"lineweight " + std::to_wstring(i) + L" is not a finite number");
            values.push_back(value);
        }
        return values;
    }

    Json color_mapping(const VX_Style_Sheet_Configuration& table) const
    {
        Json names = Json::array();
        for (int color = 1; color <= VX_Style_Sheet_Configuration::color_count; ++color)
        {
            VX_String name;
            table.get_color_style_name(name, static_cast<std::int16_t>(color));
            names.push_back(text(name, L"the style name mapped to colour " + std::to_wstring(color)));
        }
        return names;
    }

    Json styles(const VX_Style_Sheet_Configuration& table) const
    {
        VX_Named_Object_List<VX_Plot_Style> list;
        table.get_styles(list);
        Json styles = Json::array();
        std::size_t number = 0;
        for (const auto& style : list)
        {
            ++number;
            if (!style)
                fail(L"style " + std::to_wstring(number) + L" is missing");
            styles.push_back(this->style(*style, number));
        }
        return styles;
    }

    Json style(const VX_Plot_Style& style, std::size_t number) const
    {
        const std::wstring which = L"style " + std::to_wstring(number);
        Json json = Json::object();
        json[tf::object_name] = text(style.get_object_name(), which + L"'s object name");
        json[tf::name] = text(style.get_name(), which + L"'s name");
        json[tf::description] = text(style.get_description(), which + L"'s description");
        json[tf::color] = color(style);
        json[tf::color_policy] = style.get_color_policy();
        json[tf::physical_pen] = style.get_physical_pen();
        json[tf::virtual_pen] = style.get_virtual_pen();
        json[tf::screening] = style.get_screening();
        json[tf::linetype] = style.get_linetype();
        json[tf::adaptive] = style.get_adaptive();
        json[tf::lineweight] = style.get_lineweight();
        json[tf::end_style] = style.get_end_style();
        json[tf::join_style] = style.get_join_style();
        json[tf::fill_style] = style.get_fill_style();
        const auto* imp = dynamic_cast<const VX_Plot_Style_Imp*>(&style);
        if (imp != nullptr)
            append_unknown(json, imp->unknown_fields().get());
        return json;
    }

    static Json color(const VX_Plot_Style& style)
    {
        const VX_Smart_Pointer<VX_Color> record = style.get_color();
        const VX_Color value = record ? *record : VX_Color();
        Json json = Json::object();
        json[tf::red] = value.red();
        json[tf::green] = value.green();
        json[tf::blue] = value.blue();
        json[tf::method] = value.method();
        return json;
    }

    static void append_unknown(Json& json, const VX_Unknown_Fields* unknown)
    {
        if (unknown == nullptr)
            return;
        for (const auto& [key, value] : unknown->fields.items())
            json[key] = value;
    }

    const std::wstring& m_strFileName;
};
} // namespace

std::string CTableWriter::to_bytes(const VX_Style_Sheet_Configuration& table, const std::wstring& fileName)
{
    std::string bytes = Json_Builder(fileName).table(table).dump(2);
    bytes += '\n';
    return bytes;
}

void CTableWriter::save(const VX_Style_Sheet_Configuration& table, const std::wstring& path,
                        const CAtomicFile::Fault_Hook& fault)
{
    CAtomicFile::write(path, to_bytes(table, path), fault);
}
