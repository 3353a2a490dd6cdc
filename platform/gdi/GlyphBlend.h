#pragma once
#include <cstddef>
#include <cstdint>

// Blends 8-bit glyph coverage into 32-bit pixel rows. Every channel becomes
// (ink * a + paper * (255 - a) + 127) / 255, full coverage gives the ink as it is, and no
// coverage leaves the whole pixel as it was, high byte included. All kernels give the
// same bits; the widest one the processor runs is used, since glyphs are most of the
// pixel work of a repaint.
class GlyphBlend
{
public:
    enum class Kernel
    {
        Scalar,
        FourWide,   // SSE2
        EightWide,  // AVX2
    };
    // `width` x `rows` pixels from `first`, rows `stride` pixels apart.
    struct Pixels
    {
        std::uint32_t* first = nullptr;
        std::ptrdiff_t stride = 0;
    };
    // Rows `stride` bytes apart from `first`; `end` bounds what may be read, so that a
    // kernel can load a whole vector past a row's end where the buffer goes on.
    struct Coverage
    {
        const std::uint8_t* first = nullptr;
        std::ptrdiff_t stride = 0;
        const std::uint8_t* end = nullptr;
    };

    // Touches no pixel outside the rectangle.
    static void Rows(const Pixels& out, const Coverage& coverage, int width, int rows, std::uint32_t ink);
    // The same with a chosen kernel; false when this processor cannot run it.
    static bool Rows(Kernel kernel, const Pixels& out, const Coverage& coverage, int width, int rows,
                     std::uint32_t ink);
    static Kernel Best();
};
