#pragma once
// Small images written as text in the source: one character per pixel, with a key that
// says which colour each character stands for. Resource libraries keep their bitmaps,
// icons and cursors in this form, so no binary artwork has to be stored.
#include <cstddef>
#include <vector>

#include "platform/base/Types.h"

struct PixelArtKey
{
    char symbol;
    COLORREF color;
    bool transparent;  // the pixel is not part of the image (icons and cursors)
};

struct PixelArtImage
{
    int width;
    int height;
    const char* const* rows;  // height rows of width characters each
    const PixelArtKey* keys;
    std::size_t keyCount;
    // Cursors: the point that is the pointer's position.
    int hotX = 0;
    int hotY = 0;
};

class Surface;

// Decodes into surface (resized to the image); opaque[i] tells whether pixel i is part of
// the image. Characters without a key are transparent. Returns false for a malformed image.
bool DecodePixelArt(const PixelArtImage& image, Surface& surface, std::vector<bool>* opaque = nullptr);
