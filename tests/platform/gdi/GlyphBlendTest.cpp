/*
 * Blends a coverage mask onto a pixel buffer with each kernel and compares the whole buffer with a
 * plain per-channel reference. Because pixels around the target rectangle are compared too, a
 * stray write fails the test just as a wrong blend does. A kernel that Rows declines to run is
 * passed over, but at least one must run.
 */
#include "platform/gdi/GlyphBlend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

std::uint32_t Expected(std::uint32_t paper, std::uint32_t ink, unsigned a)
{
    // Zero coverage returns the paper whole, including its high byte; the general path below
    // rebuilds only the three colour bytes and would lose it.
    if (a == 0)
        return paper;
    if (a == 255)
        return ink;
    std::uint32_t out = 0;
    for (int shift : {0, 8, 16})
    {
        const std::uint32_t s = (ink >> shift) & 0xFF, d = (paper >> shift) & 0xFF;
        // Adding 127 rounds to the nearest value: ink 241 over paper 0 at coverage 128 gives
        // (30848 + 127) / 255 = 121, where plain division would give 120.
        out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
    }
    return out;
}

// Every kernel this processor runs, on every width up to two vectors and a tail, over
// varied paper (some with a high byte that only untouched pixels keep) and coverage
// buffers that end at the last row, so that no kernel may read past them.
TEST(GlyphBlendTest, EveryKernelGivesTheSameBitsAndStaysInsideItsRectangle)
{
    constexpr int kSide = 24, kRows = 3;
    const std::uint32_t ink = 0x2A80F1;
    int kernelsRun = 0;
    for (auto kernel : {GlyphBlend::Kernel::Scalar, GlyphBlend::Kernel::FourWide, GlyphBlend::Kernel::EightWide})
    {
        bool ran = false;
        for (int width = 1; width <= 19; ++width)
        {
            std::vector<std::uint8_t> coverage;
            for (int i = 0; i < width * kRows; ++i)
                coverage.push_back(static_cast<std::uint8_t>(i % 5 == 0   ? 0
                                                             : i % 7 == 0 ? 255
                                                                          : (i * 53 + width) % 256));
            std::vector<std::uint32_t> pixels(kSide * kSide);
            for (std::size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = static_cast<std::uint32_t>(i * 0x0103F7u) ^ (i % 3 == 0 ? 0x80000000u : 0u);
            const std::vector<std::uint32_t> before = pixels;
            // The rectangle starts at column 2 of row 1, so even at width 19 it ends before column
            // 21 and leaves untouched pixels on all four sides.
            const GlyphBlend::Pixels out{pixels.data() + kSide + 2, kSide};
            const GlyphBlend::Coverage source{coverage.data(), width, coverage.data() + coverage.size()};
            ran = GlyphBlend::Rows(kernel, out, source, width, kRows, ink);
            if (!ran)
                break;
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                {
                    const std::size_t at = static_cast<std::size_t>(y) * kSide + x;
                    const bool inside = y >= 1 && y < 1 + kRows && x >= 2 && x < 2 + width;
                    const std::uint32_t want =
                        inside ? Expected(before[at], ink, coverage[static_cast<std::size_t>(y - 1) * width + x - 2])
                               : before[at];
                    ASSERT_EQ(pixels[at], want)
                        << "kernel " << static_cast<int>(kernel) << " width " << width << " at " << x << "," << y;
                }
        }
        kernelsRun += ran ? 1 : 0;
    }
    EXPECT_GE(kernelsRun, 1);
    // An empty rectangle succeeds even with null buffers, and the kernel that Best picks must be
    // one this processor can run.
    EXPECT_TRUE(GlyphBlend::Rows(GlyphBlend::Best(), {}, {}, 0, 0, ink));
}

}  // namespace
