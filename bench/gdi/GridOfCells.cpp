/*
 * Makes the labels of the benchmark grid and draws them with bare FreeType images as a yardstick
 * for DrawText. The constructor does the slow work once: it finds the font file, takes the lines
 * from DrawText's own layout, renders each distinct character and notes where every glyph goes.
 * Draw then only blends those stored images into the target. A failure to open the font leaves
 * m_ready unset and nothing placed.
 */
#include "bench/gdi/GridOfCells.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>

#include "platform/gdi/DC.h"
#include "platform/gdi/FontEngine.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Surface.h"

GridOfCells::GridOfCells()
{
    // Counting from 1000 keeps the numbers at four digits, so the labels have equal length.
    for (int i = 0; i < kCells; ++i)
        m_labels.push_back(L"Style " + std::to_wstring(1000 + i));
}

// One coverage byte per pixel, rows packed without padding. left counts from the pen position, top
// upwards from the baseline.
struct BareGlyphLoop::Image
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// Holds an index into m_images, not a pointer, because that vector still grows while glyphs are
// placed.
struct BareGlyphLoop::Placed
{
    std::size_t image = 0;
    int x = 0;
    int baseline = 0;
    CRect clip;
};

namespace
{

std::string SansFile()
{
    if (!FcInit())
        return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Fontconfig returns the closest font it has, so the file may belong to another family.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    FcChar8* path = nullptr;
    // The path belongs to match, so it is copied before match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<char*>(path);
    if (match)
        FcPatternDestroy(match);
    return file;
}

}  // namespace

BareGlyphLoop::BareGlyphLoop(const GridOfCells& grid)
{
    const std::string file = SansFile();
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (file.empty() || FT_Init_FreeType(&library) != 0)
        return;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, FontEngine::kDefaultPixelEm) != 0)
    {
        // This also frees a face that was opened before the size failed.
        FT_Done_FreeType(library);
        return;
    }
    // The lines, after ellipses, and their vertical place come from DrawText's own layout.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    TEXTMETRICW metrics;
    dc.GetTextMetrics(&metrics);
    std::map<wchar_t, std::pair<std::size_t, int>> glyphs;  // image and advance
    auto glyph = [&](wchar_t c) {
        auto it = glyphs.find(c);
        if (it != glyphs.end())
            return it->second;
        Image image;
        int advance = 0;
        // A character that fails to load is stored as an empty image with advance 0 and not tried
        // again.
        if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0)
        {
            const FT_GlyphSlot slot = face->glyph;
            // Advances are in 1/64 pixel, rounded here: 416 (6.5 pixels) becomes 7.
            advance = static_cast<int>((slot->advance.x + 32) >> 6);
            image.left = slot->bitmap_left;
            image.top = slot->bitmap_top;
            image.width = static_cast<int>(slot->bitmap.width);
            image.height = static_cast<int>(slot->bitmap.rows);
            // The next load reuses the slot, and its rows may be padded to pitch, so the bytes are
            // copied row by row.
            for (int y = 0; y < image.height; ++y)
                image.coverage.insert(image.coverage.end(), slot->bitmap.buffer + y * slot->bitmap.pitch,
                                      slot->bitmap.buffer + y * slot->bitmap.pitch + image.width);
        }
        m_images.push_back(std::move(image));
        return glyphs[c] = {m_images.size() - 1, advance};
    };
    for (int i = 0; i < GridOfCells::kCells; ++i)
    {
        CRect cell = GridOfCells::Cell(i);
        cell.DeflateRect(2, 2);
        for (const auto& line : dc.DrawTextLines(grid.Label(i).c_str(), -1, cell, GridOfCells::kFormat))
        {
            int x = cell.left;
            const int baseline = (cell.top + cell.bottom - metrics.tmHeight) / 2 + metrics.tmAscent;
            for (wchar_t c : line.text)
            {
                const auto [image, advance] = glyph(c);
                if (c != L' ')
                    m_placed.push_back(Placed{image, x, baseline, cell});
                x += advance;
            }
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    m_ready = true;
}

// Defaulted here because Image and Placed are complete types only in this file.
BareGlyphLoop::~BareGlyphLoop() = default;

void BareGlyphLoop::Draw(Surface& target, std::uint32_t color) const
{
    for (const Placed& p : m_placed)
    {
        const Image& g = m_images[p.image];
        const CRect box(p.x + g.left, p.baseline - g.top, p.x + g.left + g.width, p.baseline - g.top + g.height);
        const CRect area = box & p.clip & CRect(0, 0, target.Width(), target.Height());
        for (int y = area.top; y < area.bottom; ++y)
        {
            std::uint32_t* row = target.Row(y);
            // Shifted back by box.left, so that the target's x indexes the coverage directly.
            const std::uint8_t* coverage =
                g.coverage.data() + static_cast<std::size_t>(y - box.top) * g.width - box.left;
            for (int x = area.left; x < area.right; ++x)
            {
                const unsigned a = coverage[x];
                if (a == 0)
                    continue;
                if (a == 255)
                {
                    row[x] = color;
                    continue;
                }
                const std::uint32_t d = row[x];
                const unsigned inv = 255 - a;
                // Red and blue share one word, each with 16 bits of room. Adding 0x80 and folding
                // the high byte back divides by 255 with rounding: black at coverage 128 over 255
                // gives 127.
                std::uint32_t rb = (color & 0xFF00FF) * a + (d & 0xFF00FF) * inv + 0x800080;
                std::uint32_t gg = (color & 0xFF00) * a + (d & 0xFF00) * inv + 0x8000;
                rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
                gg = ((gg + ((gg >> 8) & 0xFF00)) >> 8) & 0xFF00;
                row[x] = rb | gg;
            }
        }
    }
}
