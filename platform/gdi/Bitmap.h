#pragma once
#include <functional>

#include "platform/base/Size.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Surface.h"

class CDC;

// A bitmap keeps its pixels in a 32-bit Surface whatever depth it reports; a memory DC
// draws straight into that surface.
class CBitmap : public CGdiObject
{
public:
    struct Data : CGdiObject::Data
    {
        Surface surface;
        WORD bitsPixel = 32;
        HDC selectedInto = nullptr;  // a bitmap lives in at most one memory DC at a time
        DWORD Type() const override { return OBJ_BITMAP; }
        int Describe(int size, void* out) const override;
    };
    // Finds a bitmap resource by number; the window system installs it.
    using ResourceLoader = std::function<bool(UINT id, Surface& out)>;

    CBitmap() = default;

    // A bitmap of the display's depth, filled black.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // Rows of `bits` are padded to 16 bits as device bitmaps are; 1, 24 and 32 bits per
    // pixel are understood (1 = white, 32-bit pixels are 0x00RRGGBB words). Null bits: black.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    BOOL CreateBitmapIndirect(const BITMAP* bitmap);
    BOOL CreateFromSurface(const Surface& surface);
    BOOL LoadBitmap(UINT id);
    int GetBitmap(BITMAP* bitmap) const;
    CSize GetSize() const;
    Surface* GetSurface() const;
    operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }

    static CBitmap* FromHandle(HBITMAP handle);
    static Data* Resolve(HBITMAP handle);
    static HBITMAP MakeHandle(Surface surface, WORD bitsPixel, bool permanent);
    static void SetResourceLoader(ResourceLoader loader);

private:
    BOOL CreateWith(Surface surface, WORD bitsPixel);
};
