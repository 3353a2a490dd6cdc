/*
 * Keeps equal-sized images side by side in one wide surface, with a second surface of the same
 * size as their mask. Strips are cut into images by AddStrip, which both Add forms use; Draw later
 * picks an image by its column range and hands the pixel work to the DC. A list must be created
 * before images are added, and a process-wide table lets the ImageList_ functions find it by
 * handle. Removing an image shifts the later indexes down by one.
 */
#include "platform/gdi/ImageList.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"

namespace
{

// Mask pixel for see-through; opaque pixels have 0.
constexpr std::uint32_t kTransparent = 0xFFFFFF;

// Does not own the lists: Create enters them and DeleteImageList takes them out. The table is
// never destroyed, so lists with static storage can still leave it at exit.
std::unordered_map<HIMAGELIST, CImageList*>& ListTable()
{
    static auto* table = new std::unordered_map<HIMAGELIST, CImageList*>;
    return *table;
}

HIMAGELIST NextListHandle()
{
    static std::uintptr_t next = 0x30000;
    next += 4;
    return reinterpret_cast<HIMAGELIST>(next);
}

}  // namespace

CImageList::~CImageList() { DeleteImageList(); }

CImageList* CImageList::FromHandle(HIMAGELIST handle)
{
    auto& table = ListTable();
    auto it = table.find(handle);
    return it == table.end() ? nullptr : it->second;
}

// The last two arguments are ignored: the surfaces start zero columns wide and grow as strips are
// added.
BOOL CImageList::Create(int cx, int cy, UINT flags, int, int)
{
    if (m_hImageList || cx <= 0 || cy <= 0)
        return FALSE;
    m_cx = cx;
    m_cy = cy;
    m_flags = flags;
    m_count = 0;
    m_images = Surface(0, cy);
    m_masks = Surface(0, cy);
    m_hImageList = NextListHandle();
    ListTable()[m_hImageList] = this;
    return TRUE;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF maskColor)
{
    CBitmap strip;
    if (m_hImageList || !strip.LoadBitmap(bitmapId))
        return FALSE;
    const bool masked = maskColor != CLR_NONE;
    if (!Create(cx, strip.GetSize().cy, ILC_COLOR24 | (masked ? ILC_MASK : 0), 0, grow))
        return FALSE;
    // Without a mask colour the black passed here has no effect, as AddStrip looks at it only
    // under ILC_MASK. A strip narrower than cx fails, and the new list is undone.
    if (Add(&strip, masked ? maskColor : RGB(0, 0, 0)) < 0)
    {
        DeleteImageList();
        return FALSE;
    }
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList)
        return FALSE;
    ListTable().erase(m_hImageList);
    m_hImageList = nullptr;
    m_count = 0;
    m_images = Surface();
    m_masks = Surface();
    return TRUE;
}

// With 16 x 16 images, index 2 gives (32, 0, 48, 16).
CRect CImageList::ImageRect(int index) const { return CRect(index * m_cx, 0, (index + 1) * m_cx, m_cy); }

int CImageList::AddStrip(const Surface& strip, const Surface* mask, std::optional<std::uint32_t> maskPixel)
{
    if (!m_hImageList)
        return -1;
    // Whole images only: a 50 pixel strip at width 16 adds 3, and the last 2 columns are dropped.
    const int added = strip.Width() / m_cx;
    if (added <= 0)
        return -1;
    const int first = m_count;
    // The loop writes just the new columns, so this relies on Resize keeping the old ones.
    m_images.Resize((m_count + added) * m_cx, m_cy);
    m_masks.Resize((m_count + added) * m_cx, m_cy);
    const bool masked = (m_flags & ILC_MASK) != 0;
    for (int y = 0; y < m_cy; ++y)
    {
        for (int x = 0; x < added * m_cx; ++x)
        {
            const std::uint32_t pixel = strip.GetPixel(x, y) & 0xFFFFFF;
            bool transparent = false;
            // A mask bitmap takes precedence over a mask colour; in a list without ILC_MASK all
            // pixels are opaque.
            if (masked && mask)
                transparent = (mask->GetPixel(x, y) & 0xFFFFFF) == kTransparent;
            else if (masked && maskPixel)
                transparent = pixel == *maskPixel;
            m_images.SetPixel(first * m_cx + x, y, pixel);
            m_masks.SetPixel(first * m_cx + x, y, transparent ? kTransparent : 0);
        }
    }
    m_count += added;
    return first;
}

int CImageList::Add(CBitmap* bitmap, COLORREF maskColor)
{
    const Surface* strip = bitmap ? bitmap->GetSurface() : nullptr;
    if (!strip)
        return -1;
    return AddStrip(*strip, nullptr, ColorToPixel(StripPaletteFlags(maskColor)));
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask)
{
    const Surface* strip = bitmap ? bitmap->GetSurface() : nullptr;
    if (!strip)
        return -1;
    const Surface* maskSurface = mask ? mask->GetSurface() : nullptr;
    return AddStrip(*strip, maskSurface, std::nullopt);
}

BOOL CImageList::Remove(int index)
{
    if (!m_hImageList || index < -1 || index >= m_count)
        return FALSE;
    if (index == -1)
    {
        m_count = 0;
        m_images = Surface(0, m_cy);
        m_masks = Surface(0, m_cy);
        return TRUE;
    }
    for (Surface* s : {&m_images, &m_masks})
    {
        Surface shrunk((m_count - 1) * m_cx, m_cy);
        // Columns left of the image stay and later ones move left: removing index 1 at width 16
        // fills x = 16 from x = 32.
        for (int y = 0; y < m_cy; ++y)
            for (int x = 0; x < shrunk.Width(); ++x)
                shrunk.SetPixel(x, y, s->GetPixel(x < index * m_cx ? x : x + m_cx, y));
        *s = std::move(shrunk);
    }
    --m_count;
    return TRUE;
}

BOOL CImageList::GetImageInfo(int index, IMAGEINFO* info) const
{
    if (!m_hImageList || !info || index < 0 || index >= m_count)
        return FALSE;
    *info = IMAGEINFO{};
    info->rcImage = ImageRect(index);
    return TRUE;
}

BOOL CImageList::GetIconSize(int* cx, int* cy) const
{
    if (!m_hImageList)
        return FALSE;
    if (cx)
        *cx = m_cx;
    if (cy)
        *cy = m_cy;
    return TRUE;
}

COLORREF CImageList::SetBkColor(COLORREF color)
{
    const COLORREF old = m_bkColor;
    m_bkColor = color;
    return old;
}

BOOL CImageList::Draw(CDC* dc, int index, POINT pt, UINT style) const
{
    if (!m_hImageList || !dc || index < 0 || index >= m_count)
        return FALSE;
    const CRect source = ImageRect(index);
    if (style & ILD_MASK)
        return dc->DrawSurface(pt.x, pt.y, m_masks, source);
    const bool masked = (m_flags & ILC_MASK) != 0;
    const bool transparent = (style & ILD_TRANSPARENT) || m_bkColor == CLR_NONE;
    // Passed on only for a masked list with a colour set and no ILD_TRANSPARENT; CLR_NONE stands
    // for no background.
    const COLORREF background = masked && !transparent ? m_bkColor : CLR_NONE;
    // Both blend styles give the same highlight colour; the strength is not told apart here.
    const COLORREF blend = (style & (ILD_BLEND50 | ILD_BLEND25)) ? GetSysColor(COLOR_HIGHLIGHT) : CLR_NONE;
    return dc->DrawSurface(pt.x, pt.y, m_images, source, masked ? &m_masks : nullptr, background, blend);
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style)
{
    const CImageList* images = CImageList::FromHandle(list);
    // Draw itself refuses a null DC, so the result of CDC::FromHandle goes in unchecked.
    return images ? images->Draw(CDC::FromHandle(dc), index, CPoint(x, y), style) : FALSE;
}

int ImageList_GetImageCount(HIMAGELIST list)
{
    const CImageList* images = CImageList::FromHandle(list);
    return images ? images->GetImageCount() : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy)
{
    const CImageList* images = CImageList::FromHandle(list);
    return images ? images->GetIconSize(cx, cy) : FALSE;
}
