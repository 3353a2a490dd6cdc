/*
 * Builds bitmap objects whose pixels sit in a Surface next to the colour depth they report. The
 * public create and load calls check or decode their input, then meet in CreateWith, which hands a
 * new Data to AttachNew; MakeHandle registers one without a CBitmap. Readers get from the handle
 * back to the Data through Resolve. LoadBitmap depends on a loader installed beforehand with
 * SetResourceLoader.
 */
#include "platform/gdi/Bitmap.h"

#include <cstring>

#include "platform/gdi/SysMetrics.h"

namespace
{

CBitmap::ResourceLoader& Loader()
{
    static CBitmap::ResourceLoader loader;
    return loader;
}

// Rounds the row up to whole bytes and then to an even count: 3 pixels of 24 bits take 9 bytes and
// give 10, 17 pixels of 1 bit take 3 and give 4.
int StrideOf(int width, UINT bitsPerPixel)
{
    const int bytes = (width * static_cast<int>(bitsPerPixel) + 7) / 8;
    return (bytes + 1) & ~1;
}

std::uint32_t ReadPixel(const BYTE* row, int x, UINT bitsPerPixel)
{
    switch (bitsPerPixel)
    {
    case 1:
        // The leftmost pixel is the top bit of its byte: x = 10 tests 0x20 in row[1].
        return (row[x / 8] & (0x80 >> (x % 8))) ? 0x00FFFFFFu : 0u;
    case 24: {
        const BYTE* p = row + x * 3;
        return (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
    }
    default: {
        std::uint32_t v;
        // memcpy, because the caller's buffer need not be aligned for 32-bit reads.
        std::memcpy(&v, row + x * 4, 4);
        return v & 0x00FFFFFF;
    }
    }
}

}  // namespace

int CBitmap::Data::Describe(int size, void* out) const
{
    if (!out)
        return sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP)))
        return 0;
    BITMAP bm;
    bm.bmWidth = surface.Width();
    bm.bmHeight = surface.Height();
    bm.bmBitsPixel = bitsPixel;
    bm.bmWidthBytes = StrideOf(surface.Width(), bitsPixel);
    std::memcpy(out, &bm, sizeof(BITMAP));
    return sizeof(BITMAP);
}

BOOL CBitmap::CreateWith(Surface surface, WORD bitsPixel)
{
    auto data = std::make_unique<Data>();
    data->surface = std::move(surface);
    data->bitsPixel = bitsPixel;
    return AttachNew(std::move(data));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    if (width < 0 || height < 0)
        return FALSE;
    return CreateWith(Surface(width, height), static_cast<WORD>(GetDisplayColorDepth()));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (width < 0 || height < 0 || planes != 1)
        return FALSE;
    if (bitsPerPixel != 1 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return FALSE;
    Surface surface(width, height);
    if (bits)
    {
        const BYTE* base = static_cast<const BYTE*>(bits);
        const int stride = StrideOf(width, bitsPerPixel);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                surface.Row(y)[x] = ReadPixel(base + y * stride, x, bitsPerPixel);
    }
    return CreateWith(std::move(surface), static_cast<WORD>(bitsPerPixel));
}

BOOL CBitmap::CreateBitmapIndirect(const BITMAP* bitmap)
{
    if (!bitmap)
        return FALSE;
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
}

BOOL CBitmap::CreateFromSurface(const Surface& surface) { return CreateWith(surface, 32); }

BOOL CBitmap::LoadBitmap(UINT id)
{
    Surface surface;
    // An empty std::function would throw when called, so it is tested first.
    if (!Loader() || !Loader()(id, surface))
        return FALSE;
    return CreateWith(std::move(surface), static_cast<WORD>(GetDisplayColorDepth()));
}

int CBitmap::GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }

CSize CBitmap::GetSize() const
{
    const Surface* surface = GetSurface();
    return surface ? CSize(surface->Width(), surface->Height()) : CSize();
}

Surface* CBitmap::GetSurface() const
{
    // The pointer leads into the Data behind the handle, so it must not be kept beyond that
    // object's life.
    Data* data = Resolve(*this);
    return data ? &data->surface : nullptr;
}

CBitmap* CBitmap::FromHandle(HBITMAP handle)
{
    // Checks the type first, so the handle of a pen or brush gives null and not a wrongly cast
    // CBitmap.
    if (!Resolve(handle))
        return nullptr;
    return static_cast<CBitmap*>(CGdiObject::FromHandle(reinterpret_cast<HGDIOBJ>(handle)));
}

CBitmap::Data* CBitmap::Resolve(HBITMAP handle)
{
    return static_cast<Data*>(Lookup(reinterpret_cast<HGDIOBJ>(handle), OBJ_BITMAP));
}

HBITMAP CBitmap::MakeHandle(Surface surface, WORD bitsPixel, bool permanent)
{
    auto data = std::make_unique<Data>();
    data->surface = std::move(surface);
    data->bitsPixel = bitsPixel;
    return reinterpret_cast<HBITMAP>(Register(std::move(data), permanent));
}

void CBitmap::SetResourceLoader(ResourceLoader loader) { Loader() = std::move(loader); }
