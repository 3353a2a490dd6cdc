// Tables to CSV and back: what a spreadsheet round trip keeps, what an edited cell
// changes, and the cells that refuse a whole import.
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/tablecsv/TableCsvExport.h"
#include "hostlibs/tablecsv/TableCsvImport.h"
#include "src/service/VX_Exception.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

// Serialises a table so that two states can be compared in full. The file name is fixed, so it
// cannot cause a difference between them.
std::string bytes_of(const VX_Style_Sheet_Configuration& table) { return CTableWriter::to_bytes(table, L"t.stb"); }

// Counts from 0 in list order: in workshop_table, 0 is Normal, 1 is Thick and 2 is Odd.
VX_Smart_Pointer<VX_Plot_Style> style_at(const VX_Style_Sheet_Configuration& table, std::size_t index)
{
    VX_Named_Object_List<VX_Plot_Style> styles;
    table.get_styles(styles);
    return styles.at(index);
}

// A named table with its standard style and two more; "Odd" holds values outside the
// editor's ranges, which a round trip must keep as they are.
VX_Smart_Pointer<VX_Style_Sheet_Imp> workshop_table()
{
    auto table = VX_Style_Sheet_Imp::new_named();
    VX_Named_Object_List<VX_Plot_Style> styles;
    table->get_styles(styles);
    VX_Plot_Style_Values thick;
    thick.strObjectName = thick.strName = L"Thick";
    // The quote, the comma and the line break each force the exported cell into quotes.
    thick.strDescription = L"Say \"a, b\"\nthen c";
    // The components run blue, green, red: these values export as #102030.
    thick.color = VX_Color(0x30, 0x20, 0x10, VX_Color::method_true_color);
    thick.nColorPolicy = 4;
    // This is an entry number in the table's list of lineweights, not a width. Entry 18 exports as
    // 0.7000 mm, and 0 means the object's own lineweight.
    thick.nLineweight = 18;
    styles.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(thick)));
    VX_Plot_Style_Values odd;
    odd.strObjectName = odd.strName = L"Odd";
    odd.nColorPolicy = 9;
    odd.nPhysicalPen = -4;
    odd.nScreening = 250;
    odd.nLinetype = 77;
    odd.nLineweight = 40;
    odd.nEndStyle = 12;
    odd.nJoinStyle = -1;
    odd.nFillStyle = 3;
    styles.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(odd)));
    table->adopt_styles(styles);
    return table;
}

// Returns the message of a refused import. An import that goes through gives a text that matches
// none of the expected messages, so it fails the caller's comparison.
std::string refusal(VX_Style_Sheet_Configuration& table, const std::string& csv)
{
    try
    {
        CTableCsvImport::apply(table, csv, "edit.csv");
    }
    catch (const VX_Exception& error)
    {
        return error.what();
    }
    return "(accepted)";
}

}  // namespace

TEST(TableCsv, ExportQuotesOnlyWhatNeedsIt)
{
    const auto table = workshop_table();
    const std::string csv = CTableCsvExport::to_csv(*table);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "name,description,color,dither,grayscale,pen,virtual_pen,screening,linetype,adaptive,lineweight_mm,"
              "end_style,join_style,fill_style");
    EXPECT_NE(csv.find("\r\nNormal,,object,on,off,0,0,100,object,on,object,object,object,object\r\n"),
              std::string::npos);
    // Quotes inside the cell are doubled, and its line break stays a bare LF although records end
    // in CRLF.
    EXPECT_NE(csv.find("\r\nThick,\"Say \"\"a, b\"\"\nthen c\",#102030,off,off,0,0,100,object,on,0.7000,object,"
                       "object,object\r\n"),
              std::string::npos)
        << csv;
    // Values outside the lists are written as their numbers.
    EXPECT_NE(csv.find("\r\nOdd,,#FFFFFF,off,off,-4,0,250,77,on,entry 40,12,-1,3\r\n"), std::string::npos) << csv;
}

TEST(TableCsv, AnInchTableWritesItsLineweightsInInches)
{
    auto table = workshop_table();
    // Unit 1 is inches, which renames the column to lineweight_in. The stored entry stays 18, and
    // 0.70 / 25.4 is written as 0.0276.
    table->set_units_of_lineweights(1);
    const std::string csv = CTableCsvExport::to_csv(*table);
    EXPECT_NE(csv.find(",lineweight_in,"), std::string::npos);
    EXPECT_NE(csv.find(",on,0.0276,object,"), std::string::npos) << "0.70 mm in inches";
    const std::string before = bytes_of(*table);
    // Reading 0.0276 inches back gives about 0.701 mm, so the import has to allow for rounding
    // when it looks for the entry of 0.70 mm.
    CTableCsvImport::apply(*table, csv, "inches.csv");
    EXPECT_EQ(bytes_of(*table), before);
}

TEST(TableCsv, AnUnchangedExportImportsWithoutAnyChange)
{
    auto table = workshop_table();
    const std::string before = bytes_of(*table);
    // The export includes the standard style's row. It is accepted because it changes nothing; a
    // row that alters that style is refused.
    const auto summary = CTableCsvImport::apply(*table, CTableCsvExport::to_csv(*table), "same.csv");
    EXPECT_EQ(summary.nChanged, 0u);
    EXPECT_EQ(summary.nAdded, 0u);
    EXPECT_EQ(bytes_of(*table), before);

    // The examples cover both named and colour-dependent tables.
    for (const char* name :
         {"drafting-line-styles.stb", "all-black-seven-lineweights.ctb", "convertible-with-normal.ctb"})
    {
        const auto example = CTableReader::read((std::filesystem::path(TABRIX_EXAMPLES) / name).wstring());
        const std::string exampleBytes = bytes_of(*example);
        CTableCsvImport::apply(*example, CTableCsvExport::to_csv(*example), "same.csv");
        EXPECT_EQ(bytes_of(*example), exampleBytes) << name;
    }
}

TEST(TableCsv, EditedCellsChangeTheirValuesAsTheEditorStoresThem)
{
    auto table = workshop_table();
    // Headers match without regard to case or surrounding spaces, and columns may come in any
    // order. Columns left out, such as screening, are not touched.
    const std::string csv = "Name , LINEWEIGHT_IN,color,grayscale,linetype,fill_style,description\r\n"
                            "Thick,0.0394,object,off,Dash Dot,horizontal bars,\"one\r\ntwo\nthree\"\r\n"
                            "Odd,object,#FF0000,off,77,3,\r\n";
    const auto summary = CTableCsvImport::apply(*table, csv, "edit.csv");
    EXPECT_EQ(summary.nChanged, 2u);

    const auto thick = style_at(*table, 1);
    EXPECT_EQ(thick->get_lineweight(), 21);  // 1.00 mm, given in inches
    // Thick had policy 4, an explicit colour. The object cell clears that, and the colour itself
    // is stored as palette white.
    EXPECT_EQ(thick->get_color_policy(), 0);
    EXPECT_EQ(*thick->get_color(), VX_Color(0xFF, 0xFF, 0xFF, VX_Color::method_palette));
    EXPECT_EQ(thick->get_linetype(), 25);
    EXPECT_EQ(thick->get_fill_style(), 68);
    // Line breaks of either kind within the cell become single spaces.
    EXPECT_EQ(thick->get_description(), VX_String(L"one two three"));

    // Red is a palette colour; the unchanged out-of-range linetype and fill stay.
    const auto odd = style_at(*table, 2);
    EXPECT_EQ(odd->get_lineweight(), 0);
    EXPECT_EQ(*odd->get_color(), VX_Color(0, 0, 0xFF, VX_Color::method_palette));
    // Odd came in with policy 9, outside the editor's range. Setting a colour with grayscale off
    // replaces it with 4, while cells that repeat their old value, such as linetype 77, leave it
    // alone.
    EXPECT_EQ(odd->get_color_policy(), 4);
    EXPECT_EQ(odd->get_linetype(), 77);
    EXPECT_EQ(odd->get_fill_style(), 3);
}

TEST(TableCsv, NewNamesBecomeNewStylesAtTheEnd)
{
    auto table = workshop_table();
    const auto summary =
        CTableCsvImport::apply(*table, "name,color,dither,pen\nDark  lines,#0A141E,off,32\n", "new.csv");
    EXPECT_EQ(summary.nAdded, 1u);
    const auto added = style_at(*table, 3);
    ASSERT_TRUE(added);
    // Each space turns into an underscore, so two spaces give two underscores; the name itself
    // keeps its spaces.
    EXPECT_EQ(added->get_object_name(), VX_String(L"Dark__lines"));
    EXPECT_EQ(added->get_name(), VX_String(L"Dark  lines"));
    EXPECT_EQ(*added->get_color(), VX_Color(0x1E, 0x14, 0x0A, VX_Color::method_true_color));
    // An explicit colour with dither off gives policy 4. Columns the CSV lacks take a new style's
    // defaults, as the screening and end style below show.
    EXPECT_EQ(added->get_color_policy(), 4);
    EXPECT_EQ(added->get_physical_pen(), 32);
    EXPECT_EQ(added->get_screening(), 100);  // a new style's default
    EXPECT_EQ(added->get_end_style(), 4);
}

TEST(TableCsv, ABadCellRefusesTheWholeImportWithItsRowAndColumn)
{
    struct Case
    {
        std::string csv;
        std::string message;
    };
    // Positions are file, row and column, counted from 1 with the header as row 1. A short row is
    // reported at its first missing cell and a long one at its first surplus cell: one cell of two
    // gives 2:2, three of two give 2:3. New_Style clashes with New style because their object
    // names are the same once spaces become underscores and case is ignored. The last case has 64
    // commas and so 65 cells.
    const Case cases[] = {
        {"name,screening\nThick,50\nOdd,101\n", "edit.csv:3:2: screening \"101\" is not a whole number from 0 to 100"},
        {"name,linetype\nThick,wavy\n", "edit.csv:2:2: unknown linetype \"wavy\"; expected one of: solid, dashed"},
        {"name,color\nThick,red\n", "edit.csv:2:2: colour \"red\" is neither #RRGGBB"},
        {"name,color\nThick,#12345\n", "edit.csv:2:2: colour \"#12345\""},
        {"name,pen\nThick,33\n", "edit.csv:2:2: pen number \"33\" is not a whole number from 0 to 32"},
        {"name,virtual_pen\nThick,-1\n", "edit.csv:2:2: virtual pen number \"-1\""},
        {"pen,name\n1,Thick\n2,Thick\n", "edit.csv:3:2: the style \"Thick\" is listed twice (first in row 2)"},
        {"name,lineweight_mm\nThick,0.33\n", "edit.csv:2:2: the table's lineweights hold no 0.3300 mm"},
        {"name,colour\nThick,#000000\n", "edit.csv:1:2: unknown column \"colour\""},
        {"name,pen,pen\nThick,1,1\n", "edit.csv:1:3: the column \"pen\" is given twice"},
        {"pen\n1\n", "edit.csv:1: the header has no \"name\" column"},
        {"name,pen\nThick\n", "edit.csv:2:2: the row holds 1 cells; the header names 2"},
        {"name,pen\nThick,1,2\n", "edit.csv:2:3: the row holds 3 cells"},
        {"name,description\nThick,\"open\n", "edit.csv:2:2: malformed quoting"},
        {"name,description\nThick,a\"b\n", "edit.csv:2:2: malformed quoting"},
        {"name\nA/B\n", "edit.csv:2:1: \"A/B\" cannot be a style name"},
        {"name\nbylayer\n", "edit.csv:2:1: \"bylayer\" is reserved"},
        {"name\nthick\n", "edit.csv:2:1: \"thick\" clashes with the style \"Thick\""},
        {"name\nNew style\nNew_Style\n", "edit.csv:3:1: \"New_Style\" clashes with the style \"New style\""},
        {"name,pen\nNormal,3\n", "edit.csv:2:1: the standard style cannot be changed"},
        {"name,description\nThick,\xC3(\n", "edit.csv:2:2: the cell is not UTF-8 text"},
        {"", "edit.csv:1: the CSV is empty"},
        {"name" + std::string(64, ',') + "\n", "edit.csv:1:65: a record holds more than 64 cells"},
    };
    for (const Case& c : cases)
    {
        // A fresh table for each case keeps one failure from affecting the next.
        auto table = workshop_table();
        const std::string before = bytes_of(*table);
        // The expected text may be just the start of the message, so both are compared over its
        // length.
        EXPECT_EQ(refusal(*table, c.csv).substr(0, c.message.size()), c.message) << c.csv;
        // In the first case the row for Thick is valid and precedes the bad one, so equal bytes
        // show that no row is applied until all have passed.
        EXPECT_EQ(bytes_of(*table), before) << c.csv;
    }
}

TEST(TableCsv, AColourDependentTableTakesNoNewStyles)
{
    auto table = VX_Style_Sheet_Imp::new_color_dependent();
    EXPECT_EQ(refusal(*table, "name,screening\nPen 3,40\nPen 256,40\n"),
              "edit.csv:3:1: the table has no style named \"Pen 256\", and a colour-dependent table takes no new "
              "styles");
    // The row for Pen 3 was valid and asked for 40; the refusal of the next row has to leave it at
    // 100.
    EXPECT_EQ(style_at(*table, 2)->get_screening(), 100);
}

TEST(TableCsv, AByteOrderMarkAndBlankLinesAreNoRows)
{
    auto table = workshop_table();
    // If the mark were taken as part of the first header, there would be no name column, and a
    // blank line taken as a row would hold too few cells.
    CTableCsvImport::apply(*table, "\xEF\xBB\xBFname,pen\r\n\r\nThick,5\r\n\r\n", "bom.csv");
    EXPECT_EQ(style_at(*table, 1)->get_physical_pen(), 5);
}
