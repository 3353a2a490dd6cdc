/*
 * Compares two tables and prints one line for each difference found. Both tables are read first,
 * then the table-wide settings and the styles are compared, each step appending text to one shared
 * list of lines. That list is printed only after everything has been compared, and whether it is
 * empty decides between the exit codes for equal and different. Values are mostly compared as the
 * text that would be printed, so a difference shows exactly when the two texts differ. Styles are
 * paired by object name and rank, which lets a style be reported as moved as well as changed.
 */
#include "apps/tabrix-table/Commands.h"
#include "apps/tabrix-table/PropertyNames.h"
#include "apps/tabrix-table/ToolSupport.h"

#include "hostlibs/plotcfg/FileName.h"
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Unknown_Fields.h"
#include "src/service/VX_Exception.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

namespace
{
constexpr int exit_differ = 1;
constexpr int exit_error = 2;

using Table = VX_Style_Sheet_Imp;
using Style_Pointer = VX_Smart_Pointer<VX_Plot_Style>;
using Lines = std::vector<std::string>;

// Seventeen significant digits are enough to tell any two different doubles apart, so no change is
// lost to rounding. The price is that 0.1 prints as 0.10000000000000001.
std::string number_text(double value)
{
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

// The comparison is made on the finished texts, so whatever a caller wants noticed has to be part
// of the text it passes in.
void compare(Lines& lines, const std::string& what, const std::string& before, const std::string& after)
{
    if (before != after)
        lines.push_back(what + ": " + before + " -> " + after);
}

// The VX_Plot_Style interface is cast to the implementation class, which is where the unknown
// fields are reached. Null stands for a style of another class or one without such fields, and
// compare_unknown takes it as an empty set.
const VX_Unknown_Fields* unknown_of(const VX_Plot_Style& style)
{
    const auto* imp = dynamic_cast<const VX_Plot_Style_Imp*>(&style);
    return imp != nullptr ? imp->unknown_fields().get() : nullptr;
}

// Reports fields by key only, without their values. Going through the first map finds removed and
// changed keys, going through the second finds added ones, and the sorted maps make the output
// order independent of how the fields were stored.
void compare_unknown(Lines& lines, const std::string& prefix, const VX_Unknown_Fields* a, const VX_Unknown_Fields* b)
{
    std::map<std::string, std::string> before;
    std::map<std::string, std::string> after;
    if (a != nullptr)
        before.insert(a->fields.begin(), a->fields.end());
    if (b != nullptr)
        after.insert(b->fields.begin(), b->fields.end());
    for (const auto& [key, value] : before)
    {
        const auto found = after.find(key);
        if (found == after.end())
            lines.push_back(prefix + "kept field \"" + key + "\" removed");
        else if (found->second != value)
            lines.push_back(prefix + "kept field \"" + key + "\" changed");
    }
    for (const auto& [key, value] : after)
    {
        if (!before.contains(key))
            lines.push_back(prefix + "kept field \"" + key + "\" added");
    }
}

void compare_settings(Lines& lines, const Table& a, const Table& b)
{
    compare(lines, "kind", a.is_color_dependent() ? "ctb" : "stb", b.is_color_dependent() ? "ctb" : "stb");
    compare(lines, "description", tool::quoted(a.get_table_description()), tool::quoted(b.get_table_description()));
    compare(lines, "scale factor", number_text(a.get_scale_factor()), number_text(b.get_scale_factor()));
    compare(lines, "apply scale factor", property_names::on_off(a.get_apply_scale_factor()),
            property_names::on_off(b.get_apply_scale_factor()));
    compare(lines, "lineweight units", std::to_string(a.get_units_of_lineweights()),
            std::to_string(b.get_units_of_lineweights()));
    // The index counts from 0 but the printed number from 1, which matches the lineweight code a
    // style uses: code 1 refers to index 0.
    for (int i = 0; i < VX_Style_Sheet_Configuration::lineweight_count; ++i)
    {
        double before = 0.0;
        double after = 0.0;
        a.get_value_of_lineweight(i, before);
        b.get_value_of_lineweight(i, after);
        compare(lines, "lineweight " + std::to_string(i + 1), number_text(before), number_text(after));
    }
    // The mapping is compared only when both tables are colour-dependent. If just one is, the
    // "kind" line already reports the difference.
    if (a.is_color_dependent() && b.is_color_dependent())
    {
        for (int color = 1; color <= VX_Style_Sheet_Configuration::color_count; ++color)
        {
            VX_String before;
            VX_String after;
            a.get_color_style_name(before, static_cast<std::int16_t>(color));
            b.get_color_style_name(after, static_cast<std::int16_t>(color));
            compare(lines, "colour " + std::to_string(color) + " mapped to", tool::quoted(before), tool::quoted(after));
        }
    }
    compare_unknown(lines, "", a.unknown_fields().get(), b.unknown_fields().get());
}

// Each style's lineweight is spelled out with its own table's list. The same code can therefore
// give a line here when the value behind it differs, for example "3 (0.1 mm) -> 3 (0.2 mm)". The
// name compared here is the displayed one; the object name has already served to pair the two
// styles.
void compare_style(Lines& lines, const std::string& which, const VX_Plot_Style& a, const VX_Plot_Style& b,
                   const Table& tableA, const Table& tableB)
{
    namespace pn = property_names;
    const std::string prefix = which + ": ";
    compare(lines, prefix + "name", tool::quoted(a.get_name()), tool::quoted(b.get_name()));
    compare(lines, prefix + "description", tool::quoted(a.get_description()), tool::quoted(b.get_description()));
    compare(lines, prefix + "colour", pn::color(a), pn::color(b));
    compare(lines, prefix + "colour policy", pn::color_policy(a.get_color_policy()),
            pn::color_policy(b.get_color_policy()));
    compare(lines, prefix + "pen", pn::pen(a.get_physical_pen()), pn::pen(b.get_physical_pen()));
    compare(lines, prefix + "virtual pen", pn::pen(a.get_virtual_pen()), pn::pen(b.get_virtual_pen()));
    compare(lines, prefix + "screening", std::to_string(a.get_screening()), std::to_string(b.get_screening()));
    compare(lines, prefix + "linetype", pn::linetype(a.get_linetype()), pn::linetype(b.get_linetype()));
    compare(lines, prefix + "adaptive", pn::on_off(a.get_adaptive()), pn::on_off(b.get_adaptive()));
    compare(lines, prefix + "lineweight", pn::lineweight(a.get_lineweight(), tableA),
            pn::lineweight(b.get_lineweight(), tableB));
    compare(lines, prefix + "end style", pn::end_style(a.get_end_style()), pn::end_style(b.get_end_style()));
    compare(lines, prefix + "join style", pn::join_style(a.get_join_style()), pn::join_style(b.get_join_style()));
    compare(lines, prefix + "fill style", pn::fill_style(a.get_fill_style()), pn::fill_style(b.get_fill_style()));
    compare_unknown(lines, prefix, unknown_of(a), unknown_of(b));
}

// A style is known by its object name and, among styles of one object name, by its rank.
struct Keyed_Style
{
    std::wstring objectName;
    std::size_t rank;
    // Borrowed from the table's smart pointer, so the table must outlive the keyed list.
    const VX_Plot_Style* style;
};

// Null entries are left out, so positions in the result, and the numbers printed from them, count
// only the styles present. Object names are taken as they are, so names differing in case are
// different styles here.
std::vector<Keyed_Style> keyed_styles(const Table& table)
{
    std::vector<Keyed_Style> keyed;
    std::map<std::wstring, std::size_t> seen;
    for (const Style_Pointer& style : table.styles())
    {
        if (!style)
            continue;
        const std::wstring name = style->get_object_name().str();
        // The counter starts at 0 for a new name and is raised after use: two styles named "A" get
        // ranks 0 and 1, and the pair of name and rank is unique within a table.
        keyed.push_back(Keyed_Style{name, seen[name]++, style.get()});
    }
    return keyed;
}

// Rank 0 gets no suffix, even when more styles share the name; rank 1 is printed as "(2. of that
// name)".
std::string style_label(const Keyed_Style& style)
{
    std::string label = "style " + tool::quoted(VX_String(style.objectName));
    if (style.rank > 0)
        label += " (" + std::to_string(style.rank + 1) + ". of that name)";
    return label;
}

// Which of the given positions lie on one longest increasing run: the styles kept in
// their order. The others count as moved.
std::vector<bool> in_longest_increasing_run(const std::vector<std::size_t>& positions)
{
    // tails[k] holds the smallest value that ends an increasing run of k + 1 positions found so
    // far, and tailIndex[k] holds where that value stands in the input. tails stays sorted, which
    // the binary search relies on.
    std::vector<std::size_t> tails;
    std::vector<std::size_t> tailIndex;
    // Links each element to the one before it in its run; SIZE_MAX means it starts a run and ends
    // the walk back.
    std::vector<std::size_t> previous(positions.size(), SIZE_MAX);
    for (std::size_t i = 0; i < positions.size(); ++i)
    {
        // For positions 2, 0, 1 the slots are 0, 0 and 1: the 0 replaces the 2, and the 1 extends
        // the run after the 0. Walking back from the last element marks 0 and 1 as kept and leaves
        // 2 as moved.
        const auto slot =
            static_cast<std::size_t>(std::lower_bound(tails.begin(), tails.end(), positions[i]) - tails.begin());
        if (slot > 0)
            previous[i] = tailIndex[slot - 1];
        if (slot == tails.size())
        {
            tails.push_back(positions[i]);
            tailIndex.push_back(i);
        }
        else
        {
            tails[slot] = positions[i];
            tailIndex[slot] = i;
        }
    }
    std::vector<bool> kept(positions.size(), false);
    // An empty input leaves tailIndex empty, so the loop starts at its end value and nothing is
    // marked.
    for (std::size_t i = tailIndex.empty() ? SIZE_MAX : tailIndex.back(); i != SIZE_MAX; i = previous[i])
        kept[i] = true;
    return kept;
}

// Pairs the styles of both tables, then reports removed ones, moved and changed ones, and added
// ones in that order. commonBefore and commonAfter run in parallel: entry k of each gives the two
// positions of the same style.
void compare_styles(Lines& lines, const Table& a, const Table& b)
{
    const std::vector<Keyed_Style> before = keyed_styles(a);
    const std::vector<Keyed_Style> after = keyed_styles(b);
    std::map<std::pair<std::wstring, std::size_t>, std::size_t> afterIndex;
    for (std::size_t i = 0; i < after.size(); ++i)
        afterIndex[{after[i].objectName, after[i].rank}] = i;

    std::vector<bool> matched(after.size(), false);
    std::vector<std::size_t> commonBefore;
    std::vector<std::size_t> commonAfter;
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        const auto found = afterIndex.find({before[i].objectName, before[i].rank});
        if (found == afterIndex.end())
        {
            lines.push_back(style_label(before[i]) + ": removed (was number " + std::to_string(i + 1) + ")");
            continue;
        }
        matched[found->second] = true;
        commonBefore.push_back(i);
        commonAfter.push_back(found->second);
    }
    // Run from the end, so that of equally long runs the one keeping later styles wins:
    // a style moved up counts as the moved one, not all those it passed.
    std::vector<std::size_t> reversed(commonAfter.rbegin(), commonAfter.rend());
    // Reversing the order and mirroring the values together keeps increasing runs increasing. Each
    // position is below after.size(), so the subtraction cannot wrap. For A, B turned into B, A,
    // the positions 1, 0 become 2, 1 here; the run search keeps the second, which is A, and B is
    // reported as moved from number 2 to 1.
    for (std::size_t& position : reversed)
        position = after.size() - position;
    std::vector<bool> inOrder = in_longest_increasing_run(reversed);
    // Back to the order of commonBefore, since the loop below uses one index k for both.
    std::reverse(inOrder.begin(), inOrder.end());
    for (std::size_t k = 0; k < commonBefore.size(); ++k)
    {
        const Keyed_Style& old = before[commonBefore[k]];
        if (!inOrder[k])
            lines.push_back(style_label(old) + ": moved from number " + std::to_string(commonBefore[k] + 1) + " to " +
                            std::to_string(commonAfter[k] + 1));
        // Properties are compared for moved styles too, so one style can give a "moved" line and
        // several change lines.
        compare_style(lines, style_label(old), *old.style, *after[commonAfter[k]].style, a, b);
    }
    for (std::size_t i = 0; i < after.size(); ++i)
    {
        if (!matched[i])
            lines.push_back(style_label(after[i]) + ": added as number " + std::to_string(i + 1));
    }
}
}  // namespace

// Exit 0 when the tables are equal in every respect the format holds, 1 when they
// differ, 2 when either cannot be read.
int run_diff_command(const std::vector<std::string>& arguments)
{
    // Stays outside the try block: a wrong call raises tool::Usage_Error, which is left to the
    // caller and not turned into exit_error.
    const std::vector<std::string> paths = tool::operands(arguments, 2, "diff");
    Lines lines;
    try
    {
        const auto a = CTableReader::read(tool::wide_path(paths[0]));
        const auto b = CTableReader::read(tool::wide_path(paths[1]));
        compare_settings(lines, *a, *b);
        compare_styles(lines, *a, *b);
    }
    catch (const VX_Exception& error)
    {
        // A failure gets its own exit code, so a script can tell tables that differ from a
        // comparison that never took place.
        std::cerr << CFileName::to_display(error.get_message().str()) << "\n";
        return exit_error;
    }
    for (const std::string& line : lines)
        std::cout << line << "\n";
    return lines.empty() ? tool::exit_ok : exit_differ;
}
