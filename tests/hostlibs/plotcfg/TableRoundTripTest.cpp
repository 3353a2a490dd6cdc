/*
 * Saves tables with CTableWriter, loads them with CTableReader and compares the results, first
 * value by value and then byte by byte. style_cases is the shared data: make_style turns a row
 * into a style, table_of_all_cases collects them in row order, and expect_style compares a loaded
 * style with its row. Further tests fix the defaults of new tables, the survival of unknown
 * fields, and the refusal to save values that the format can't hold.
 */
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "src/service/VX_Exception.h"
#include "tests/hostlibs/plotcfg/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>

namespace
{
// The rows are filled by position, so the order of the members matters. A new member needs a value
// in each row, a setter call in make_style and a comparison in expect_style; without the last, its
// loss in a file would go unnoticed.
struct Style_Case
{
    std::wstring objectName;
    std::wstring name;
    std::wstring description;
    VX_Color color;
    std::int32_t policy;
    std::int16_t pen;
    std::int16_t virtualPen;
    std::int32_t screening;
    std::uint16_t linetype;
    bool adaptive;
    std::int32_t lineweight;
    std::int32_t endStyle;
    std::int32_t joinStyle;
    std::int32_t fillStyle;
};

// Usual values, the limits of every type, texts that need escaping, and two styles
// under one object name.
const std::vector<Style_Case> style_cases = {
    {L"Normal", L"Normal", L"", VX_Color(255, 255, 255, 0xC3), 1, 0, 0, 100, 31, true, 0, 4, 5, 73},
    {L"Low", L"Low", L"min", VX_Color(0, 0, 0, 0), INT32_MIN, INT16_MIN, INT16_MIN, INT32_MIN, 0, false, INT32_MIN,
     INT32_MIN, INT32_MIN, INT32_MIN},
    {L"High", L"High", L"max", VX_Color(255, 255, 255, 255), INT32_MAX, INT16_MAX, INT16_MAX, INT32_MAX, UINT16_MAX,
     true, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
    {L"Text", L" Quote \" back\\slash\ttab ", L"a\r\nb\nc\rd \x01 \u00e9\u4e2d\U0001F600", VX_Color(1, 2, 3, 0xC2), 5,
     32, 255, 0, 30, false, 27, 3, 0, 64},
    {L"Same", L"Same", L"first", VX_Color(10, 20, 30, 0xC2), 4, 7, 8, 50, 5, true, 3, 1, 2, 66},
    {L"Same", L"same", L"second", VX_Color(40, 50, 60, 0xC3), 2, 9, 10, 60, 6, false, 4, 2, 3, 67},
    {L"", L"", L"", VX_Color(9, 9, 9, 0x7F), 3, -1, -1, -5, 31, true, 40, -3, 7, 99},
};

// The object name goes in through the constructor, everything else through setters. The returned
// pointer is the style's only holder until a list takes it.
VX_Smart_Pointer<VX_Plot_Style> make_style(const Style_Case& c)
{
    VX_Smart_Pointer<VX_Plot_Style> style(new VX_Plot_Style_Imp(c.objectName));
    style->set_name(c.name);
    style->set_description(c.description);
    style->set_color(c.color);
    style->set_color_policy(c.policy);
    style->set_physical_pen(c.pen);
    style->set_virtual_pen(c.virtualPen);
    style->set_screening(c.screening);
    style->set_linetype(c.linetype);
    style->set_adaptive(c.adaptive);
    style->set_lineweight(c.lineweight);
    style->set_end_style(c.endStyle);
    style->set_join_style(c.joinStyle);
    style->set_fill_style(c.fillStyle);
    return style;
}

void expect_style(const VX_Plot_Style& style, const Style_Case& c)
{
    // Names the style in failure output. The two rows called "Same" share this label, so their
    // descriptions tell them apart.
    SCOPED_TRACE(testing::Message() << "style " << VX_String::to_utf8(c.objectName).value());
    EXPECT_EQ(style.get_object_name(), VX_String(c.objectName));
    EXPECT_EQ(style.get_name(), VX_String(c.name));
    EXPECT_EQ(style.get_description(), VX_String(c.description));
    // get_color hands out a pointer; dereferencing it compares the colour's content and not its
    // address.
    EXPECT_TRUE(*style.get_color() == c.color);
    EXPECT_EQ(style.get_color_policy(), c.policy);
    EXPECT_EQ(style.get_physical_pen(), c.pen);
    EXPECT_EQ(style.get_virtual_pen(), c.virtualPen);
    EXPECT_EQ(style.get_screening(), c.screening);
    EXPECT_EQ(style.get_linetype(), c.linetype);
    EXPECT_EQ(style.get_adaptive(), c.adaptive);
    EXPECT_EQ(style.get_lineweight(), c.lineweight);
    EXPECT_EQ(style.get_end_style(), c.endStyle);
    EXPECT_EQ(style.get_join_style(), c.joinStyle);
    EXPECT_EQ(style.get_fill_style(), c.fillStyle);
}

// Both kinds of table get the same styles, including the two under one object name. The list must
// keep both, since later checks count them and address them by row index.
VX_Smart_Pointer<VX_Style_Sheet_Imp> table_of_all_cases(bool colorDependent)
{
    VX_Smart_Pointer<VX_Style_Sheet_Imp> table(new VX_Style_Sheet_Imp(colorDependent));
    VX_Named_Object_List<VX_Plot_Style> list;
    for (const auto& c : style_cases)
        list.append(make_style(c));
    table->set_styles(list);
    return table;
}

// Cycles through three sorts of name: colour 3 gives an empty one, colour 4 gives "Color_4", and
// colour 5 gives one that starts with a non-ASCII letter. Empty and non-ASCII mappings are thus
// tested alongside plain ones.
std::wstring mapped_name(int color)
{
    return color % 3 == 0   ? L""
           : color % 3 == 1 ? L"Color_" + std::to_wstring(color)
                            : L"\u00fcber " + std::to_wstring(color);
}

// The file is called .ctb even for a named table, so the loaded type has to come from the content
// and not from the extension. A second call with the same folder overwrites the file.
VX_Smart_Pointer<VX_Style_Sheet_Imp> save_and_read(const VX_Style_Sheet_Configuration& table, const CTempFolder& folder)
{
    const std::wstring path = folder.file("table.ctb");
    CTableWriter::save(table, path);
    return CTableReader::read(path);
}
}  // namespace

TEST(TableRoundTrip, KeepsEveryStyleValueExactlyAndInOrder)
{
    CTempFolder folder;
    const auto table = table_of_all_cases(false);
    const auto read = save_and_read(*table, folder);

    VX_Named_Object_List<VX_Plot_Style> styles;
    read->get_styles(styles);
    // Fatal on mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(styles.count(), style_cases.size());
    for (std::size_t i = 0; i < style_cases.size(); ++i)
        expect_style(*styles.at(i), style_cases[i]);
    // With two styles under one object name, a lookup finds the earlier one, so the order in the
    // file also decides which style a name means.
    EXPECT_EQ(styles.find(L"Same")->get_description(), VX_String(L"first"));
}

TEST(TableRoundTrip, KeepsEveryTableProperty)
{
    struct Case
    {
        bool colorDependent;
        std::wstring description;
        float scale;
        bool apply;
        int units;
    };
    // 0.1f and 1e-7f have no exact binary form and test that enough digits are written; FLT_MAX,
    // INT_MIN and INT_MAX are the limits of their types.
    const Case cases[] = {
        {true, L"Colour table \u00e9 \"quoted\"\nsecond line", 0.1f, true, 1},
        {false, L"", 1.0f, false, 0},
        {true, L"extremes", FLT_MAX, false, INT_MIN},
        {false, L"tiny", 1e-7f, true, INT_MAX},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(VX_String::to_utf8(c.description).value());
        CTempFolder folder;
        auto table = table_of_all_cases(c.colorDependent);
        table->set_table_description(c.description);
        table->set_scale_factor(c.scale);
        table->set_apply_scale_factor(c.apply);
        table->set_units_of_lineweights(c.units);
        // Covers a tiny value, one that needs 17 significant digits (0.1 + 0.2 is stored as
        // 0.30000000000000004), a negative one, and larger fractions such as 3 * 123456.789 for
        // index 3.
        for (int i = 0; i < 27; ++i)
            table->set_value_of_lineweight(i, i == 0 ? 1e-300 : i == 1 ? 0.1 + 0.2 : i == 2 ? -3.5 : i * 123456.789);
        // Colours run from 1 to 255. The names are set on named tables too, but compared only for
        // colour-dependent ones, as the file format has a mapping for those alone.
        for (int color = 1; color <= 255; ++color)
            table->set_color_style_name(mapped_name(color), static_cast<std::int16_t>(color));

        const auto read = save_and_read(*table, folder);
        EXPECT_EQ(read->is_color_dependent(), c.colorDependent);
        EXPECT_EQ(read->get_table_description(), VX_String(c.description));
        // Exact equality is intended: the decimal text in the file must lead back to the same
        // float.
        EXPECT_EQ(read->get_scale_factor(), c.scale);
        EXPECT_EQ(read->get_apply_scale_factor(), c.apply);
        EXPECT_EQ(read->get_units_of_lineweights(), c.units);
        for (int i = 0; i < 27; ++i)
        {
            double expected = 0.0;
            double value = 0.0;
            // The expected value comes from the saved table, so the formula above needs no second
            // copy here.
            table->get_value_of_lineweight(i, expected);
            EXPECT_TRUE(read->get_value_of_lineweight(i, value));
            EXPECT_EQ(value, expected) << "lineweight " << i;
        }
        if (c.colorDependent)
        {
            for (int color = 1; color <= 255; ++color)
            {
                VX_String name;
                read->get_color_style_name(name, static_cast<std::int16_t>(color));
                EXPECT_EQ(name, VX_String(mapped_name(color))) << "colour " << color;
            }
        }
    }
}

TEST(TableRoundTrip, RewritingAReadFileReproducesItsBytes)
{
    CTempFolder folder;
    const std::wstring first = folder.file("first.ctb");
    const std::wstring second = folder.file("second.ctb");
    CTableWriter::save(*table_of_all_cases(true), first);
    // Both files pass through the same writer, so this proves a stable field order and number
    // format, not correct values: something dropped by the first save would be absent from both.
    // The comparisons above cover the values.
    CTableWriter::save(*CTableReader::read(first), second);
    EXPECT_EQ(CTempFolder::read(first), CTempFolder::read(second));
}

TEST(TableRoundTrip, NewTablesHaveTheDefaults)
{
    const auto ctb = VX_Style_Sheet_Imp::new_color_dependent();
    const auto stb = VX_Style_Sheet_Imp::new_named();
    VX_Named_Object_List<VX_Plot_Style> styles;

    ctb->get_styles(styles);
    ASSERT_EQ(styles.count(), 255u);
    // Held under the object name the editor stores them under, so that saving renames none.
    EXPECT_EQ(styles.at(0)->get_object_name(), VX_String(L"Pen_1"));
    // Index 254 is pen 255, since positions start at 0 and pens at 1. The display name has a space
    // where the object name has an underscore.
    EXPECT_EQ(styles.at(254)->get_name(), VX_String(L"Pen 255"));
    VX_String mapped;
    ctb->get_color_style_name(mapped, 7);
    // The default mapping refers to styles by object name, hence the underscore.
    EXPECT_EQ(mapped, VX_String(L"Pen_7"));

    // Reuses the list that held 255 styles; the count of 1 requires get_styles to replace the old
    // content instead of appending.
    stb->get_styles(styles);
    ASSERT_EQ(styles.count(), 1u);
    // The first row doubles as the definition of the default style, so editing it changes what
    // this test demands.
    expect_style(*styles.at(0), style_cases[0]);
    EXPECT_FALSE(stb->is_color_dependent());
    EXPECT_EQ(stb->get_scale_factor(), 1.0f);
    EXPECT_FALSE(stb->get_apply_scale_factor());
    EXPECT_EQ(stb->get_units_of_lineweights(), 0);
    double value = 0.0;
    ASSERT_TRUE(stb->get_value_of_lineweight(26, value));
    EXPECT_EQ(value, 2.11);
    // Valid indexes are 0 to 26. For 27 the call returns false and also overwrites the argument:
    // value held 2.11 before and must be 0.0 afterwards.
    EXPECT_FALSE(stb->get_value_of_lineweight(27, value));
    EXPECT_EQ(value, 0.0);
}

TEST(TableRoundTrip, KeepsFieldsItDoesNotKnowAlsoWhenTheStylesAreRebuilt)
{
    CTempFolder folder;
    const std::wstring path = folder.file("newer.stb");
    auto json = nlohmann::ordered_json::parse(CTableWriter::to_bytes(*table_of_all_cases(false), path));
    // Mixes nesting, a fraction, text, null and a flag, so an unknown field must be kept as a
    // whole JSON value and not just as simple text.
    json["future_table_field"] = {{"nested", {1, 2.5, "x", nullptr, true}}};
    json["styles"][0]["future_style_field"] = "kept";
    json["styles"][4]["future_style_field"] = 42;  // first of the two styles "Same"
    CTempFolder::write(path, json.dump(1));

    auto table = CTableReader::read(path);
    // What the editor does: new style objects built from its records replace the list.
    VX_Named_Object_List<VX_Plot_Style> rebuilt;
    // Iterates by copy because one description is changed below, and style_cases must stay as it
    // is for the other tests.
    for (auto c : style_cases)
    {
        if (c.objectName == L"Normal")
            c.description = L"edited";
        rebuilt.append(make_style(c));
    }
    // The rebuilt styles know nothing of the extra fields, so the table has to carry them over
    // from the styles being replaced.
    table->set_styles(rebuilt);
    CTableWriter::save(*table, path);

    const auto written = nlohmann::ordered_json::parse(CTempFolder::read(path));
    EXPECT_EQ(written["future_table_field"], json["future_table_field"]);
    EXPECT_EQ(written["styles"][0]["future_style_field"], "kept");
    // The edit and the unknown field must both arrive, so a changed style still counts as the same
    // one.
    EXPECT_EQ(written["styles"][0]["description"], "edited");
    EXPECT_EQ(written["styles"][4]["future_style_field"], 42);
    // Object name alone isn't enough to pair old and new styles: that would give the value 42 to
    // the second "Same" as well.
    EXPECT_FALSE(written["styles"][5].contains("future_style_field"));
}

TEST(TableRoundTrip, RefusesToSaveWhatTheFormatCannotHold)
{
    CTempFolder folder;
    const std::wstring path = folder.file("bad.stb");
    // Existing content that a refused save must leave untouched.
    CTempFolder::write(path, "OLD");

    auto badText = VX_Style_Sheet_Imp::new_named();
    // A lone surrogate has no valid UTF-8 form, so the text can't be written.
    badText->set_table_description(std::wstring(1, static_cast<wchar_t>(0xD800)));
    auto badNumber = VX_Style_Sheet_Imp::new_named();
    // JSON has no notation for NaN, nor for the infinity used below.
    badNumber->set_value_of_lineweight(3, std::numeric_limits<double>::quiet_NaN());
    auto badScale = VX_Style_Sheet_Imp::new_named();
    badScale->set_scale_factor(std::numeric_limits<float>::infinity());

    // The loop borrows raw pointers; the three smart pointers above keep the tables alive until
    // the test ends.
    for (const auto* table : {badText.get(), badNumber.get(), badScale.get()})
    {
        try
        {
            CTableWriter::save(*table, path);
            // Records the failure without leaving the test, so the remaining tables are still
            // tried.
            ADD_FAILURE() << "saved a table the format cannot hold";
        }
        catch (const VX_Exception& error)
        {
            EXPECT_EQ(error.get_exception_kind(), vx_exception_unrepresentable);
            EXPECT_NE(error.get_message().str().find(path + L": not saved"), std::wstring::npos);
        }
    }
    // Checked after all three attempts: none may have truncated or replaced the file before
    // finding the value it had to reject.
    EXPECT_EQ(CTempFolder::read(path), "OLD");
}
