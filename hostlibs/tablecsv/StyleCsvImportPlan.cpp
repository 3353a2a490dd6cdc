/*
 * Works out what a CSV import changes in a style table, then carries it out. The constructor
 * indexes the present styles and maps the header to columns; add_row then turns each record into a
 * Target, which holds a complete set of values and the columns that changed; apply comes last and
 * writes them. No step before apply writes to the table, so a fault in any row leaves it as it
 * was. Names seen in earlier rows are remembered, which lets a row be checked against those before
 * it as well as against the table.
 */
#include "hostlibs/tablecsv/StyleCsvImportPlan.h"

#include "hostlibs/plotcfg/StyleNameRules.h"
#include "hostlibs/plotcfg/StyleValueRanges.h"
#include "hostlibs/plotcfg/StyleVocabulary.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/tablecsv/StyleCsvCells.h"
#include "hostlibs/vexgfx/VX_Palette_Table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwctype>

namespace
{

using Column = CStyleCsvColumns::Column;

// For messages only: text that cannot be converted shows as "?" instead of failing the report of
// another fault.
std::string utf8(const std::wstring& text) { return VX_String::to_utf8(text).value_or("?"); }

std::wstring lowered(std::wstring text)
{
    for (wchar_t& ch : text)
        ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
    return text;
}

// Two names clash when they are equal ignoring case once white space is read as "_".
std::wstring clash_key(const std::wstring& name) { return lowered(CStyleNameRules::white_space_replaced(name)); }

// A copy of all values, so that cells can be read into it while the style stays untouched until
// apply.
VX_Plot_Style_Values values_of(const VX_Plot_Style& style)
{
    VX_Plot_Style_Values values;
    values.strObjectName = style.get_object_name().str();
    values.strName = style.get_name().str();
    values.strDescription = style.get_description().str();
    values.color = *style.get_color();
    values.nColorPolicy = style.get_color_policy();
    values.nPhysicalPen = style.get_physical_pen();
    values.nVirtualPen = style.get_virtual_pen();
    values.nScreening = style.get_screening();
    values.nLinetype = style.get_linetype();
    values.bAdaptive = style.get_adaptive();
    values.nLineweight = style.get_lineweight();
    values.nEndStyle = style.get_end_style();
    values.nJoinStyle = style.get_join_style();
    values.nFillStyle = style.get_fill_style();
    return values;
}

// The policy the editor stores for a colour (object or not), dither and grayscale.
std::int32_t policy_for(bool objectColor, bool dither, bool grayscale)
{
    // Grayscale is tested first because its policies, 2 and 3, make no difference between the
    // object's colour and an own one. Without it, the object's colour with dither gives 1 and an
    // own colour without dither gives 4.
    if (grayscale)
        return dither ? 3 : 2;
    if (objectColor)
        return dither ? 1 : 0;
    return dither ? 5 : 4;
}

VX_Color color_record(const CStyleCsvCells::Rgb& rgb)
{
    // Red goes into the lowest byte: #FF8000 becomes 0x0080FF. A colour found in the palette is
    // marked as a palette colour, any other as true colour.
    const std::uint32_t colorRef = rgb.red | (rgb.green << 8) | (static_cast<std::uint32_t>(rgb.blue) << 16);
    const bool palette = VX_Palette_Table::find(colorRef) >= 0;
    return VX_Color(rgb.blue, rgb.green, rgb.red, palette ? VX_Color::method_palette : VX_Color::method_true_color);
}

}  // namespace

CStyleCsvImportPlan::CStyleCsvImportPlan(VX_Style_Sheet_Configuration& table, const CCsvRecords::Record& header)
    : m_table(table)
{
    m_table.get_styles(m_styles);
    for (std::size_t i = 0; i < m_styles.count(); ++i)
    {
        const std::wstring name = m_styles.at(i)->get_name().str();
        // A list of positions for each name, since a table may hold several styles of one name;
        // target_for refuses a row that would have to choose between them.
        m_styleIndexByName[name].push_back(i);
        m_clashKeys.emplace(clash_key(name), name);
    }
    read_header(header);
}

// Columns may come in any order and may be left out, except the name. m_aColumns keeps the order
// of the file, so that cell i of a later row belongs to m_aColumns[i].
void CStyleCsvImportPlan::read_header(const CCsvRecords::Record& header)
{
    Changes seen;
    for (std::size_t i = 0; i < header.size(); ++i)
    {
        bool inches = false;
        const auto column = CStyleCsvColumns::find(header[i], inches);
        if (!column)
            throw CCsvFault(1, i + 1, "unknown column \"" + header[i].substr(0, 40) + "\"");
        // Both unit forms of the lineweight heading give the same column, so a header with the two
        // of them is refused here too.
        if (seen[*column])
            throw CCsvFault(1, i + 1, "the column \"" + header[i].substr(0, 40) + "\" is given twice");
        seen.set(*column);
        // find sets inches to false for the other headings; without this test a column after
        // lineweight_in would undo the inch form.
        if (*column == CStyleCsvColumns::lineweight)
            m_bInches = inches;
        m_aColumns.push_back(*column);
    }
    if (!seen[CStyleCsvColumns::name])
        throw CCsvFault(1, 0, "the header has no \"name\" column, which tells the styles apart");
}

void CStyleCsvImportPlan::add_row(std::size_t row, const CCsvRecords::Record& cells)
{
    // Points at the first missing or surplus cell: 5 cells under 7 headings give column 6, 9 cells
    // give column 8.
    if (cells.size() != m_aColumns.size())
        throw CCsvFault(row, std::min(cells.size(), m_aColumns.size()) + 1,
                        "the row holds " + std::to_string(cells.size()) + " cells; the header names " +
                            std::to_string(m_aColumns.size()));
    // read_header has made sure that a name column exists, so the search ends. The name is read
    // first, wherever it stands, because the other cells need its target.
    std::size_t nameColumn = 0;
    while (m_aColumns[nameColumn] != CStyleCsvColumns::name)
        ++nameColumn;
    Target& target = target_for(row, nameColumn + 1, cells[nameColumn]);
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        const Column column = m_aColumns[i];
        if (column == CStyleCsvColumns::name)
            continue;
        // A cell that still has its exported text is passed over without being parsed. This lets
        // through texts that read_cell would refuse, such as "entry 40" for a lineweight outside
        // the list. A new style has nothing to compare with, so each of its cells must be
        // readable; an empty pen cell is a fault there.
        if (target.spStyle && cells[i] == CStyleCsvColumns::cell(column, *target.spStyle, m_table))
            continue;
        try
        {
            read_cell(target, column, cells[i]);
        }
        catch (const CCsvCellError& error)
        {
            // The cell readers know only the cell; its row and column are added here.
            throw CCsvFault(row, i + 1, error.what());
        }
    }
    // Tested after the cells, so that a row repeating the standard style unchanged is accepted, as
    // in an export that was edited elsewhere.
    if (target.spStyle && target.changes.any() && m_table.is_color_dependent() == false &&
        target.spStyle->get_object_name() == VX_String(CStyleNameRules::standard_name))
        throw CCsvFault(row, nameColumn + 1, "the standard style cannot be changed");
}

// Finds or makes the target for the name in cell. The reference is to the last element of
// m_aTargets, and add_row is done with it before another target is added.
CStyleCsvImportPlan::Target& CStyleCsvImportPlan::target_for(std::size_t row, std::size_t column,
                                                             const std::string& cell)
{
    std::wstring name;
    try
    {
        name = CStyleNameRules::trimmed(CStyleCsvCells::text(cell));
    }
    catch (const CCsvCellError& error)
    {
        throw CCsvFault(row, column, error.what());
    }
    // Done before the table is searched, so the second row of a name is refused for present and
    // new styles alike. The entry keeps the first row's number for the message.
    const auto [seen, first] = m_rowByName.emplace(name, row);
    if (!first)
        throw CCsvFault(row, column,
                        "the style \"" + utf8(name) + "\" is listed twice (first in row " +
                            std::to_string(seen->second) + ")");
    const auto found = m_styleIndexByName.find(name);
    if (found == m_styleIndexByName.end())
        return new_target(row, column, name);
    if (found->second.size() > 1)
        throw CCsvFault(row, column,
                        std::to_string(found->second.size()) + " styles of the table are named \"" + utf8(name) +
                            "\"; a row cannot tell them apart");
    Target target;
    target.spStyle = m_styles.at(found->second.front());
    // Starting from the present values lets a dither or grayscale cell work on the style's own
    // colour policy.
    target.values = values_of(*target.spStyle);
    m_aTargets.push_back(std::move(target));
    return m_aTargets.back();
}

// The target keeps an empty spStyle, the mark by which the counts and apply tell a new style from
// a present one. Values without a column in the file stay as VX_Plot_Style_Values sets them.
CStyleCsvImportPlan::Target& CStyleCsvImportPlan::new_target(std::size_t row, std::size_t column,
                                                             const std::wstring& name)
{
    if (m_table.is_color_dependent())
        throw CCsvFault(row, column,
                        "the table has no style named \"" + utf8(name) +
                            "\", and a colour-dependent table takes no new styles");
    // The check must come before the key is entered, or the name would clash with itself. Entering
    // it makes a later row with a clashing new name fail as well.
    check_new_name(row, column, name);
    m_clashKeys.emplace(clash_key(name), name);
    Target target;
    target.values.strObjectName = CStyleNameRules::object_name(name);
    target.values.strName = name;
    m_aTargets.push_back(std::move(target));
    return m_aTargets.back();
}

// The rules of the editor's Add Style dialog.
void CStyleCsvImportPlan::check_new_name(std::size_t row, std::size_t column, const std::wstring& name) const
{
    const std::string shown = "\"" + utf8(name) + "\"";
    if (name.empty())
        throw CCsvFault(row, column, "a style needs a name");
    if (name.size() > static_cast<std::size_t>(CStyleNameRules::max_length))
        throw CCsvFault(row, column,
                        "a style name may be at most " + std::to_string(CStyleNameRules::max_length) +
                            " characters long");
    if (CStyleNameRules::has_forbidden_character(name))
        throw CCsvFault(row, column,
                        shown + " cannot be a style name: a name may not contain any of < > / \\ \" : ? * | , = ` ;");
    for (const wchar_t* reserved : CStyleNameRules::fixed_reserved_names)
    {
        // Both sides are lowered, so a reserved name is refused in any mix of capitals.
        if (lowered(name) == lowered(reserved))
            throw CCsvFault(row, column, shown + " is reserved and cannot be the name of a new style");
    }
    // "Wall 1" and "wall_1" share the key "wall_1". The stored value is the name as it was
    // written, for the message.
    const auto clash = m_clashKeys.find(clash_key(name));
    if (clash != m_clashKeys.end())
        throw CCsvFault(row, column,
                        shown + " clashes with the style \"" + utf8(clash->second) +
                            "\": names that differ only in case or in blanks and underscores are one name");
}

// Reads one cell into the target's values and marks its column as changed. The table's style is
// not touched here.
void CStyleCsvImportPlan::read_cell(Target& target, Column column, const std::string& cell)
{
    VX_Plot_Style_Values& values = target.values;
    switch (column)
    {
    case CStyleCsvColumns::description:
        values.strDescription = CStyleCsvCells::description(cell);
        break;
    case CStyleCsvColumns::color:
    case CStyleCsvColumns::dither:
    case CStyleCsvColumns::grayscale:
        read_color(target, column, cell);
        break;
    case CStyleCsvColumns::pen:
        values.nPhysicalPen =
            static_cast<std::int16_t>(CStyleCsvCells::number(cell, StyleValueRanges::max_pen, "pen number"));
        break;
    case CStyleCsvColumns::virtual_pen:
        values.nVirtualPen = static_cast<std::int16_t>(
            CStyleCsvCells::number(cell, StyleValueRanges::max_virtual_pen, "virtual pen number"));
        break;
    case CStyleCsvColumns::screening:
        values.nScreening = CStyleCsvCells::number(cell, StyleValueRanges::max_screening, "screening");
        break;
    case CStyleCsvColumns::linetype:
        values.nLinetype = CStyleCsvCells::linetype(cell);
        break;
    case CStyleCsvColumns::adaptive:
        values.bAdaptive = CStyleCsvCells::on_off(cell, "adaptive adjustment");
        break;
    case CStyleCsvColumns::lineweight:
        read_lineweight(target, cell);
        break;
    case CStyleCsvColumns::end_style:
        values.nEndStyle = CStyleCsvCells::end_style(cell);
        break;
    case CStyleCsvColumns::join_style:
        values.nJoinStyle = CStyleCsvCells::join_style(cell);
        break;
    case CStyleCsvColumns::fill_style:
        values.nFillStyle = CStyleCsvCells::fill_style(cell);
        break;
    case CStyleCsvColumns::name:
    case CStyleCsvColumns::column_count:
        return;
    }
    // Reached only after the cell was read: a CCsvCellError leaves the column unmarked, and name
    // returns above since it identifies the style and is no change.
    target.changes.set(column);
}

// Colour, dither and grayscale make one colour policy, as the editor stores them.
void CStyleCsvImportPlan::read_color(Target& target, Column column, const std::string& cell)
{
    // The three flags are taken from the policy the row has reached so far, so its cells build on
    // one another: from policy 4, dither on gives 5, and grayscale on then gives 3.
    VX_Plot_Style_Values& values = target.values;
    bool objectColor = CStyleCsvColumns::is_object_color_policy(values.nColorPolicy);
    bool dither = CStyleCsvColumns::is_dither_policy(values.nColorPolicy);
    bool grayscale = CStyleCsvColumns::is_grayscale_policy(values.nColorPolicy);
    if (column == CStyleCsvColumns::color)
    {
        // CStyleCsvCells::color leaves rgb alone for "object", so this white is then the colour
        // recorded.
        CStyleCsvCells::Rgb rgb{0xFF, 0xFF, 0xFF};
        objectColor = !CStyleCsvCells::color(cell, rgb);
        // White stands for the object's colour in the editor, and is stored as the palette's white.
        values.color = color_record(rgb);
    }
    else if (column == CStyleCsvColumns::dither)
        dither = CStyleCsvCells::on_off(cell, "dither");
    else
        grayscale = CStyleCsvCells::on_off(cell, "grayscale");
    values.nColorPolicy = policy_for(objectColor, dither, grayscale);
}

void CStyleCsvImportPlan::read_lineweight(Target& target, const std::string& cell) const
{
    if (CStyleVocabulary::normalised(cell) == CStyleVocabulary::object_word)
    {
        target.values.nLineweight = 0;
        return;
    }
    char* end = nullptr;
    const std::string text(cell);
    const double value = std::strtod(text.c_str(), &end);
    // strtod skips leading blanks itself; after the number only blanks and tabs may follow, so
    // "0.25 mm" is refused. It also accepts "inf" and "nan" and turns "1e999" into infinity, which
    // isfinite rejects.
    if (text.empty() || end == text.c_str() ||
        std::string_view(end).find_first_not_of(" \t") != std::string_view::npos || !std::isfinite(value))
        throw CCsvCellError("lineweight \"" + text.substr(0, 40) + "\" is neither a number nor object");
    // Both sides are compared as text with four decimals, so "0.25" and "0.2500" find the same
    // entry without comparing doubles. The first match counts when the list holds a weight twice,
    // and position 4 is stored as 5, since 0 means the object's lineweight.
    const std::string wanted = CStyleCsvColumns::lineweight_text_of(value);
    for (int i = 0; i < VX_Style_Sheet_Configuration::lineweight_count; ++i)
    {
        if (CStyleCsvColumns::lineweight_text(m_table, i, m_bInches) == wanted)
        {
            target.values.nLineweight = i + 1;
            return;
        }
    }
    throw CCsvCellError("the table's lineweights hold no " + wanted + (m_bInches ? " in" : " mm") +
                        "; use a value of its list (tabrix-table show lists them)");
}

// Rows whose cells all matched the table have a style but no change, and are not counted.
std::size_t CStyleCsvImportPlan::changed_count() const
{
    std::size_t count = 0;
    for (const Target& target : m_aTargets)
        count += target.spStyle && target.changes.any() ? 1 : 0;
    return count;
}

std::size_t CStyleCsvImportPlan::added_count() const
{
    std::size_t count = 0;
    for (const Target& target : m_aTargets)
        count += target.spStyle ? 0 : 1;
    return count;
}

// Present styles are changed in place through their pointers; the table is given a new list only
// when there are styles to add.
void CStyleCsvImportPlan::apply()
{
    const std::size_t added = added_count();
    for (const Target& target : m_aTargets)
    {
        if (target.spStyle)
            apply_to(*target.spStyle, target);
    }
    if (added == 0)
        return;
    // The new styles are appended to a copy, in the order of their rows, after those the table
    // already had.
    VX_Named_Object_List<VX_Plot_Style> styles = m_styles;
    for (const Target& target : m_aTargets)
    {
        if (!target.spStyle)
            styles.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(target.values)));
    }
    m_table.set_styles(styles);
}

// Only what the row changed is written, so an unchanged value keeps its exact encoding.
void CStyleCsvImportPlan::apply_to(VX_Plot_Style& style, const Target& target)
{
    // The name has no branch here: it only selects the style, so an import never renames one.
    const VX_Plot_Style_Values& values = target.values;
    const Changes& changes = target.changes;
    if (changes[CStyleCsvColumns::description])
        style.set_description(values.strDescription);
    if (changes[CStyleCsvColumns::color])
        style.set_color(values.color);
    // Any of the three columns can alter the policy they share. The colour itself is written only
    // for its own column, so a change of dither leaves it alone.
    if (changes[CStyleCsvColumns::color] || changes[CStyleCsvColumns::dither] || changes[CStyleCsvColumns::grayscale])
        style.set_color_policy(values.nColorPolicy);
    if (changes[CStyleCsvColumns::pen])
        style.set_physical_pen(values.nPhysicalPen);
    if (changes[CStyleCsvColumns::virtual_pen])
        style.set_virtual_pen(values.nVirtualPen);
    if (changes[CStyleCsvColumns::screening])
        style.set_screening(values.nScreening);
    if (changes[CStyleCsvColumns::linetype])
        style.set_linetype(values.nLinetype);
    if (changes[CStyleCsvColumns::adaptive])
        style.set_adaptive(values.bAdaptive);
    if (changes[CStyleCsvColumns::lineweight])
        style.set_lineweight(values.nLineweight);
    if (changes[CStyleCsvColumns::end_style])
        style.set_end_style(values.nEndStyle);
    if (changes[CStyleCsvColumns::join_style])
        style.set_join_style(values.nJoinStyle);
    if (changes[CStyleCsvColumns::fill_style])
        style.set_fill_style(values.nFillStyle);
}
