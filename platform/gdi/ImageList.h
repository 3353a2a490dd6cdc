#pragma once
#include <cstdint>
#include <optional>

#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/Surface.h"

class CBitmap;
class CDC;

// Equal-sized images kept side by side in one strip, each with a mask
// (white = transparent) when the list was created with ILC_MASK.
class CImageList
{
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    virtual ~CImageList();

    HIMAGELIST m_hImageList = nullptr;
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }
    // Null for a handle that names no live image list.
    static CImageList* FromHandle(HIMAGELIST handle);

    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // From a bitmap resource (CBitmap::LoadBitmap): images `cx` wide and as high as the
    // bitmap, pixels of `maskColor` transparent (CLR_NONE: no mask).
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF maskColor);
    BOOL DeleteImageList();

    // Splits the bitmap into images of the list's width, left to right; pixels of
    // `maskColor` are transparent. Answers the index of the first image added, or -1.
    int Add(CBitmap* bitmap, COLORREF maskColor);
    // As above, with a mask bitmap: its white pixels are transparent.
    int Add(CBitmap* bitmap, CBitmap* mask);
    BOOL Remove(int index);  // -1 removes all
    int GetImageCount() const { return m_count; }
    BOOL GetImageInfo(int index, IMAGEINFO* info) const;
    BOOL GetIconSize(int* cx, int* cy) const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }

    // ILD_TRANSPARENT, or ILD_NORMAL without a background colour, leaves masked pixels
    // alone; ILD_BLEND50 (ILD_SELECTED) mixes in the highlight colour; ILD_MASK draws the mask.
    BOOL Draw(CDC* dc, int index, POINT pt, UINT style) const;

    const Surface& Images() const { return m_images; }
    const Surface& Masks() const { return m_masks; }

private:
    int AddStrip(const Surface& strip, const Surface* mask, std::optional<std::uint32_t> maskPixel);
    CRect ImageRect(int index) const;

    int m_cx = 0;
    int m_cy = 0;
    UINT m_flags = 0;
    int m_count = 0;
    COLORREF m_bkColor = CLR_NONE;
    Surface m_images;
    Surface m_masks;
};

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
