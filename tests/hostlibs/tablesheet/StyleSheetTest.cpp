// Printed style sheets as a reader of the files finds them: PDF pages counted and
// measured by the system's PDF tools, SVG parsed as XML, PNG pixels read back.
#include "hostlibs/plotcfg/AtomicFile.h"
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/tablesheet/SheetCell.h"
#include "hostlibs/tablesheet/StyleSheetRenderer.h"
#include "src/service/VX_Exception.h"
#include "tests/hostlibs/plotcfg/TempFolder.h"

#include <cairo.h>
#include <expat.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/wait.h>

namespace
{

// The named table fits on one A4 page while the two colour-dependent ones run over several, so a
// test that loops over these covers both one-page and many-page output.
const char* const kExamples[] = {"drafting-line-styles.stb", "all-black-seven-lineweights.ctb",
                                 "convertible-with-normal.ctb"};

// The name is relative to TABRIX_EXAMPLES, which the build must define as the folder of example
// tables. The path is widened because the reader takes a wide string.
VX_Smart_Pointer<VX_Style_Sheet_Imp> example(const std::string& name)
{
    return CTableReader::read((std::filesystem::path(TABRIX_EXAMPLES) / name).wstring());
}

// Runs the command through the shell, so callers must quote their paths themselves. A failed
// command fails the test but does not end it: whatever was printed, errors included, is still
// returned.
std::string output_of(const std::string& command)
{
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    std::string output;
    char buffer[4096];
    // A short read appends just the bytes that arrived, and a read of nothing ends the loop.
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, got);
    // pclose waits for the command to end and gives a wait status, not an exit code. WIFEXITED has
    // to be asked first, so that a command killed by a signal counts as failed too.
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << output;
    return output;
}

// Gives the first document of a rendering. For PDF that one document holds the pages of the whole
// sheet; for PNG it is the first page. An empty rendering fails the test and gives an empty
// string, because front() on an empty vector is undefined.
std::string render_one(const VX_Style_Sheet_Configuration& table, CStyleSheetRenderer::Format format,
                       const CStyleSheetRenderer::Options& options = {})
{
    const auto documents = CStyleSheetRenderer::render(table, options, format);
    EXPECT_FALSE(documents.empty());
    return documents.empty() ? std::string() : documents.front();
}

// The image of a PNG document; the caller owns it.
struct ImageFree
{
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Image = std::unique_ptr<cairo_surface_t, ImageFree>;

// Cairo pulls the PNG through a callback in pieces of its own choosing, so the reader keeps the
// offset between calls. The reader may live on the stack because decoding is over when the create
// call returns.
Image read_png(const std::string& bytes)
{
    struct Reader
    {
        const std::string& bytes;
        std::size_t offset = 0;
    } reader{bytes};
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto& r = *static_cast<Reader*>(closure);
        // The offset never passes the size, so the subtraction cannot wrap. Cairo needs exactly
        // the length it asks for, so a truncated document is a read error, not a short read.
        if (r.bytes.size() - r.offset < length)
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r.bytes.data() + r.offset, length);
        r.offset += length;
        return CAIRO_STATUS_SUCCESS;
    };
    // On failure cairo returns a surface in an error state, not null, which is why the status is
    // checked and not the pointer.
    Image image(cairo_image_surface_create_from_png_stream(read, &reader));
    EXPECT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
    // Cairo asks for a flush before the pixels of a surface are read directly, as pixel() does.
    cairo_surface_flush(image.get());
    return image;
}

// 0xRRGGBB at a pixel.
std::uint32_t pixel(cairo_surface_t* image, int x, int y)
{
    // Rows are found by stride because cairo may pad them beyond the width. Each pixel is taken as
    // a 32-bit word in native byte order, whose top byte is alpha or unused and is masked off. The
    // caller must keep x and y inside the image.
    const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    std::uint32_t value;
    std::memcpy(&value, row + 4 * x, sizeof value);
    return value & 0xFFFFFF;
}

// Cuts off the fraction, so a position falls in the pixel that contains it: 10 mm at 150 dots per
// inch is 59.06, hence pixel 59.
int to_pixels(double millimetres, double dotsPerInch) { return static_cast<int>(millimetres * dotsPerInch / 25.4); }

// Counts the groups of an SVG document whose id cairo gives a drawn group.
struct SvgGroups
{
    int count = 0;

    // Expat passes attributes as name, value, name, value and a closing null, hence the step of
    // two. The function is static so that it fits expat's C callback, and the counter arrives
    // through the user data pointer.
    static void start(void* data, const XML_Char* element, const XML_Char** attributes)
    {
        if (std::strcmp(element, "g") != 0)
            return;
        for (int i = 0; attributes[i]; i += 2)
        {
            // Comparing seven characters matches the prefix alone, so whatever number follows
            // "surface" does not matter.
            if (std::strcmp(attributes[i], "id") == 0 && std::strncmp(attributes[i + 1], "surface", 7) == 0)
                ++static_cast<SvgGroups*>(data)->count;
        }
    }
};

int svg_groups(const std::string& document)
{
    SvgGroups groups;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"), XML_ParserFree);
    XML_SetUserData(parser.get(), &groups);
    XML_SetStartElementHandler(parser.get(), SvgGroups::start);
    // The last argument says this is the whole document, so an element left open is an error as
    // well. After a failed parse the groups counted so far are still returned.
    EXPECT_EQ(XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), 1), XML_STATUS_OK)
        << XML_ErrorString(XML_GetErrorCode(parser.get())) << " at line " << XML_GetCurrentLineNumber(parser.get());
    return groups.count;
}

}  // namespace

// The number of pages is cells divided by rows times columns, rounded up. 255 cells at 5 x 4 on A4
// give 12.75, so 13 pages; at 8 x 6 on A3 they give 5.3, so 6; in one column of 5 they give 51.
TEST(StyleSheet, PdfHoldsAPageForEveryTwentyCells)
{
    CTempFolder folder;
    struct Case
    {
        const char* table;
        const char* page;
        int columns;
        int pages;
    };
    // A4 holds five rows of cells, A3 eight; a colour-dependent table has 255 cells.
    const Case cases[] = {{"drafting-line-styles.stb", "a4", 4, 1},
                          {"all-black-seven-lineweights.ctb", "a4", 4, 13},
                          {"convertible-with-normal.ctb", "a4", 4, 13},
                          {"all-black-seven-lineweights.ctb", "a3", 6, 6},
                          {"all-black-seven-lineweights.ctb", "letter", 1, 51}};
    for (const Case& c : cases)
    {
        CStyleSheetRenderer::Options options;
        options.page = *CSheetLayout::find_page(c.page);
        options.nColumns = c.columns;
        const auto table = example(c.table);
        const auto path = folder.path() / "sheet.pdf";
        CAtomicFile::write(path.wstring(), render_one(*table, CStyleSheetRenderer::Format::pdf, options));
        // The spaces are those with which pdfinfo lines up its values. The line end is part of the
        // search so that an expected 1 is not found in 13.
        EXPECT_NE(
            output_of("pdfinfo '" + path.string() + "'").find("Pages:           " + std::to_string(c.pages) + "\n"),
            std::string::npos)
            << c.table << " " << c.page;
        // The count given without drawing must agree with the pages really drawn.
        EXPECT_EQ(CStyleSheetRenderer::page_count(*table, options), static_cast<std::size_t>(c.pages));
    }
}

// Groups are summed over the pages before comparing, since a table's cells are spread over them.
// Seven cells on one page, for instance, must give 8 groups.
TEST(StyleSheet, SvgPagesParseAndHoldOneGroupPerCell)
{
    for (const char* name : kExamples)
    {
        const auto table = example(name);
        const auto pages = CStyleSheetRenderer::render(*table, {}, CStyleSheetRenderer::Format::svg);
        int groups = 0;
        for (const std::string& page : pages)
            groups += svg_groups(page);
        // Besides the cells' groups, each page's own surface is one.
        EXPECT_EQ(static_cast<std::size_t>(groups), SheetCell::cells_of(*table).size() + pages.size()) << name;
    }
}

TEST(StyleSheet, PngSwatchesShowThePlottedColours)
{
    // Every page of every example is a picture of the page at 150 dpi.
    for (const char* name : kExamples)
    {
        for (const std::string& page :
             CStyleSheetRenderer::render(*example(name), {}, CStyleSheetRenderer::Format::png))
        {
            const Image image = read_png(page);
            // A4 is 210 by 297 mm: 210 * 150 / 25.4 is 1240.2 and 297 * 150 / 25.4 is 1753.9, each
            // rounded to the nearest pixel.
            EXPECT_EQ(cairo_image_surface_get_width(image.get()), 1240) << name;
            EXPECT_EQ(cairo_image_surface_get_height(image.get()), 1754) << name;
        }
    }

    const auto table = example("drafting-line-styles.stb");
    const Image image = read_png(render_one(*table, CStyleSheetRenderer::Format::png));
    // The page, the columns and the count of 7 cells must be those the renderer used, or the
    // computed rectangles would not lie over the drawn swatches.
    const CSheetLayout layout(*CSheetLayout::find_page("a4"), CSheetLayout::default_columns, 7);
    // Black, grey, red, blue at 50% screening, and a green gone gray; the object's
    // colour shows four colours, red at the top left.
    const std::pair<std::size_t, std::uint32_t> swatches[] = {
        {1, 0x000000}, {2, 0x808080}, {3, 0xFF0000}, {4, 0x8080FF}, {6, 0x828282}};
    const double dpi = CStyleSheetRenderer::png_dots_per_inch;
    // Screening at 50% lets half of the white paper through: blue 0x0000FF keeps its 255 while red
    // and green rise from 0 to 128, which gives 0x8080FF.
    for (const auto& [index, color] : swatches)
    {
        const SheetRect swatch = CSheetLayout::color_swatch(layout.cell(index));
        EXPECT_EQ(pixel(image.get(), to_pixels(swatch.centre_x(), dpi), to_pixels(swatch.centre_y(), dpi)), color)
            << "cell " << index;
    }
    // The corners are sampled 1 mm inside the swatch, about six pixels at this resolution, to stay
    // clear of its edge.
    const SheetRect object = CSheetLayout::color_swatch(layout.cell(0));
    EXPECT_EQ(pixel(image.get(), to_pixels(object.x + 1, dpi), to_pixels(object.y + 1, dpi)), 0xFF0000u);
    EXPECT_EQ(pixel(image.get(), to_pixels(object.right() - 1, dpi), to_pixels(object.bottom() - 1, dpi)), 0x0000FFu);
}

// Prints a black style of known weight, turns the PDF into pixels and counts the dark ones on a
// vertical line through the middle of its stroke sample.
TEST(StyleSheet, ALineweightOfTwoMillimetresMeasuresTwoMillimetresOnThePdfPage)
{
    auto table = VX_Style_Sheet_Imp::new_named();
    VX_Named_Object_List<VX_Plot_Style> styles;
    table->get_styles(styles);
    VX_Plot_Style_Values thick;
    thick.strObjectName = thick.strName = L"Thick";
    thick.color = VX_Color(0, 0, 0, VX_Color::method_palette);
    thick.nColorPolicy = 4;
    thick.nLinetype = 0;
    thick.nLineweight = 26;  // 2.00 mm
    styles.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(thick)));
    table->adopt_styles(styles);
    double millimetres = 0;
    // The style holds 26 where the lineweight table is asked for 25, so the style's number is one
    // above the index. The test stops here if that entry is not 2 mm, because the pixel count
    // below would then prove nothing.
    table->get_value_of_lineweight(25, millimetres);
    ASSERT_DOUBLE_EQ(millimetres, 2.0);

    CTempFolder folder;
    const auto pdf = folder.path() / "thick.pdf";
    CAtomicFile::write(pdf.wstring(), render_one(*table, CStyleSheetRenderer::Format::pdf));
    // 254 dots per inch: ten pixels per millimetre.
    output_of("pdftoppm -r 254 -png -singlefile '" + pdf.string() + "' '" + (folder.path() / "thick").string() + "'");
    // With -singlefile pdftoppm adds no page number to the name, so the picture is exactly
    // thick.png.
    const Image image = read_png(CTempFolder::read((folder.path() / "thick.png").wstring()));

    // Two cells: the style a new table starts with, then the appended one, which is therefore cell
    // 1.
    const CSheetLayout layout(*CSheetLayout::find_page("a4"), CSheetLayout::default_columns, 2);
    const SheetRect sample = CSheetLayout::stroke_sample(layout.cell(1));
    const int x = to_pixels(sample.centre_x(), 254);
    int dark = 0;
    // The stroke is black on white, so the blue byte alone tells them apart, and 128 splits the
    // blended pixels at its edges halfway.
    for (int y = to_pixels(sample.y, 254); y < to_pixels(sample.bottom(), 254); ++y)
        dark += (pixel(image.get(), x, y) & 0xFF) < 128 ? 1 : 0;
    // One pixel of tolerance covers a stroke whose edges fall inside a pixel.
    EXPECT_NEAR(dark, 20, 1) << "pixels of a 2.0 mm stroke at 10 pixels per millimetre";
}

TEST(StyleSheet, AMegabyteDescriptionIsCutToItsCellAndATableOfTooManyPagesIsRefused)
{
    auto table = VX_Style_Sheet_Imp::new_named();
    VX_Named_Object_List<VX_Plot_Style> styles;
    table->get_styles(styles);
    // This letter takes two bytes in UTF-8, so the 1,048,576 characters would come to 2 MiB if
    // written out, ten times the limit checked below.
    styles.at(0)->set_description(std::wstring(1 << 20, L'\u00e9'));
    table->adopt_styles(styles);
    const auto pages = CStyleSheetRenderer::render(*table, {}, CStyleSheetRenderer::Format::svg);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_LT(pages.front().size(), 200u * 1024) << "the description is drawn only as far as the cell shows it";

    // A4 at the default columns holds 20 cells, so 1000 full pages take 20000 and one more cell
    // needs page 1001.
    const std::size_t tooMany = CStyleSheetRenderer::max_pages * 20 + 1;
    VX_Named_Object_List<VX_Plot_Style> many;
    for (std::size_t i = 0; i < tooMany; ++i)
        many.append(VX_Smart_Pointer<VX_Plot_Style>(new VX_Plot_Style_Imp(L"S" + std::to_wstring(i))));
    table->adopt_styles(many);
    // Caught by hand because the message is compared as well as the type.
    try
    {
        CStyleSheetRenderer::render(*table, {}, CStyleSheetRenderer::Format::pdf);
        ADD_FAILURE() << "a sheet of 1001 pages was drawn";
    }
    catch (const VX_Exception& error)
    {
        EXPECT_STREQ(error.what(), "the sheet would need 1001 pages; at most 1000 are drawn");
    }
}
