/*
 * Turns text rows into pixels, checking the length of every row before resizing, so a malformed
 * image leaves the caller's surface and mask as they were.
 */
#include "platform/win/PixelArt.h"

#include <cstring>

#include "platform/base/Color.h"
#include "platform/gdi/Surface.h"

bool DecodePixelArt(const PixelArtImage& image, Surface& surface, std::vector<bool>* opaque)
{
    if (image.width <= 0 || image.height <= 0 || !image.rows)
        return false;
    for (int y = 0; y < image.height; ++y)
        if (!image.rows[y] || std::strlen(image.rows[y]) != static_cast<std::size_t>(image.width))
            return false;
    surface.Resize(image.width, image.height);
    if (opaque)
        opaque->assign(static_cast<std::size_t>(image.width) * image.height, false);
    for (int y = 0; y < image.height; ++y)
    {
        for (int x = 0; x < image.width; ++x)
        {
            const char c = image.rows[y][x];
            const PixelArtKey* key = nullptr;
            // The scan runs on after a match, so the last key wins when a symbol is listed twice.
            for (std::size_t k = 0; k < image.keyCount; ++k)
                if (image.keys[k].symbol == c)
                    key = &image.keys[k];
            const bool visible = key && !key->transparent;
            // Transparent and unkeyed pixels become white; only the mask tells them from pixels
            // keyed white.
            surface.SetPixel(x, y, visible ? ColorToPixel(key->color) : 0xFFFFFF);
            if (opaque)
                (*opaque)[static_cast<std::size_t>(y) * image.width + x] = visible;
        }
    }
    return true;
}
