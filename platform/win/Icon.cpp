/*
 * Keeps icons in a table from handle to pixels plus a mask of opaque pixels, and paints them by
 * copying only the opaque ones. LoadIcon gets the image from DrawSystemIcon or from a module's
 * resources, stores it through Keep and remembers the handle by module and number. Those
 * remembered handles stay valid because LoadIcon's icons are marked shared and DestroyIcon leaves
 * shared entries in the table.
 */
#include "platform/win/Icon.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/Surface.h"
#include "platform/win/PixelArt.h"
#include "platform/win/Resource.h"

namespace
{

// The mask has one flag per pixel, row by row, and is indexed with the image's width, so both must
// have the same dimensions.
struct IconData
{
    Surface image;
    std::vector<bool> opaque;
    bool shared = false;  // system and resource icons live as long as the program
};

std::map<HICON, std::unique_ptr<IconData>>& Icons()
{
    static std::map<HICON, std::unique_ptr<IconData>> icons;
    return icons;
}
// Handles are running numbers, not addresses. A number is not handed out again after its icon is
// destroyed, so an old handle is simply not found.
std::uintptr_t g_nextIcon = 0x10000;

HICON Keep(std::unique_ptr<IconData> data)
{
    HICON h = reinterpret_cast<HICON>(g_nextIcon++);
    Icons()[h] = std::move(data);
    return h;
}

constexpr std::uint32_t kKey = 0xFF00FF;  // a colour no system icon uses

// The four message-box icons, drawn once at 32 x 32.
std::unique_ptr<IconData> DrawSystemIcon(UINT id)
{
    auto data = std::make_unique<IconData>();
    data->shared = true;
    // The surface starts out filled with the key colour; whatever still has it after drawing
    // becomes transparent.
    data->image = Surface(32, 32, kKey);
    CDC dc(&data->image, CPoint(0, 0), Region(CRect(0, 0, 32, 32)));
    COLORREF fill = RGB(0, 99, 177), ink = RGB(255, 255, 255);
    const wchar_t* glyph = L"i";
    CPen outline(PS_NULL, 0, 0);
    dc.SelectObject(&outline);
    if (id == IDI_WARNING)
    {
        fill = RGB(255, 200, 0);
        ink = RGB(0, 0, 0);
        glyph = L"!";
        CBrush brush(fill);
        dc.SelectObject(&brush);
        const POINT tri[3] = {{16, 1}, {31, 29}, {1, 29}};
        dc.Polygon(tri, 3);
    }
    else
    {
        if (id == IDI_ERROR)
        {
            fill = RGB(196, 43, 28);
            glyph = L"\u00D7";
        }
        if (id == IDI_QUESTION)
            glyph = L"?";
        // Created only now because the error case above may have changed the fill. Information and
        // application icons both keep the default colour and glyph.
        CBrush brush(fill);
        dc.SelectObject(&brush);
        dc.Ellipse(1, 1, 31, 31);
    }
    CFont font;
    font.CreatePointFont(160, L"DejaVu Sans");
    dc.SelectObject(&font);
    // An opaque text background would paint a box over the shape and over key-coloured pixels.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(ink);
    // The triangle is widest at the bottom, so its mark sits lower: the box from 6 to 31 centres
    // at 18.5, against 16 for the disc.
    CRect text(0, id == IDI_WARNING ? 6 : 1, 32, 31);
    dc.DrawText(glyph, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    data->opaque.resize(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            data->opaque[y * 32 + x] = data->image.GetPixel(x, y) != kKey;
    return data;
}

}  // namespace

HICON LoadIcon(HINSTANCE instance, UINT id)
{
    // Loading the same icon again gives the same handle, as shared icons do.
    static std::map<std::pair<HINSTANCE, UINT>, HICON> loaded;
    const auto key = std::make_pair(instance, id);
    if (auto it = loaded.find(key); it != loaded.end())
        return it->second;
    std::unique_ptr<IconData> data;
    if (!instance)
    {
        // Failures return before anything is remembered, so a later call with the same number
        // tries again.
        if (id != IDI_ERROR && id != IDI_WARNING && id != IDI_INFORMATION && id != IDI_QUESTION &&
            id != IDI_APPLICATION)
            return nullptr;
        data = DrawSystemIcon(id);
    }
    else
    {
        const ResourceEntry* e = FindResourceEntry(instance, ResourceType::Icon, id);
        if (!e || !e->data)
            return nullptr;
        data = std::make_unique<IconData>();
        data->shared = true;
        if (!DecodePixelArt(*static_cast<const PixelArtImage*>(e->data), data->image, &data->opaque))
            return nullptr;
    }
    HICON h = Keep(std::move(data));
    loaded[key] = h;
    return h;
}

BOOL DestroyIcon(HICON icon)
{
    auto it = Icons().find(icon);
    if (it == Icons().end())
        return FALSE;
    // A shared icon stays but still reports success, since LoadIcon will hand out the same handle
    // again.
    if (!it->second->shared)
        Icons().erase(it);
    return TRUE;
}

BOOL GetIconSize(HICON icon, int* cx, int* cy)
{
    auto it = Icons().find(icon);
    if (it == Icons().end())
        return FALSE;
    if (cx)
        *cx = it->second->image.Width();
    if (cy)
        *cy = it->second->image.Height();
    return TRUE;
}

BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int cx, int cy, UINT, HBRUSH, UINT)
{
    auto it = Icons().find(icon);
    CDC* dc = CDC::FromHandle(hdc);
    if (it == Icons().end() || !dc)
        return FALSE;
    const IconData& d = *it->second;
    const int w = d.image.Width(), h = d.image.Height();
    // Besides choosing the natural size, this keeps the divisors below from being zero.
    if (cx <= 0)
        cx = w;
    if (cy <= 0)
        cy = h;
    for (int j = 0; j < cy; ++j)
    {
        // Rounds down to a source row: with a 32-pixel icon drawn 16 high, row 5 reads source row
        // 10; drawn 64 high, it reads row 2. As j stays below cy, the result stays below h.
        const int sy = j * h / cy;
        for (int i = 0; i < cx; ++i)
        {
            const int sx = i * w / cx;
            if (d.opaque[static_cast<std::size_t>(sy) * w + sx])
                dc->SetPixel(x + i, y + j, PixelToColor(d.image.GetPixel(sx, sy)));
        }
    }
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL); }
