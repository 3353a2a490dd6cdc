#pragma once
// The scene the repaint benchmarks draw: 400 labelled cells, 20 x 20, on 1024 x 768.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/gdi/GdiDefs.h"

class Surface;

class GridOfCells
{
public:
    static constexpr int kCells = 400;
    static constexpr UINT kFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

    GridOfCells();
    const std::wstring& Label(int i) const { return m_labels[static_cast<std::size_t>(i)]; }
    static CRect Cell(int i) { return CRect(i % 20 * 51, i / 20 * 38, i % 20 * 51 + 50, i / 20 * 38 + 37); }
    static bool Shaded(int i) { return (i % 20 + i / 20) % 2 != 0; }

private:
    std::vector<std::wstring> m_labels;
};

// FreeType alone: the labels' glyphs rendered once with the font and size of the dialog
// font, then every frame blended into a buffer at the pen positions DrawText uses.
class BareGlyphLoop
{
public:
    explicit BareGlyphLoop(const GridOfCells& grid);
    ~BareGlyphLoop();
    bool Ready() const { return m_ready; }
    void Draw(Surface& target, std::uint32_t color) const;

private:
    struct Placed;
    struct Image;
    bool m_ready = false;
    std::vector<Image> m_images;
    std::vector<Placed> m_placed;
};
