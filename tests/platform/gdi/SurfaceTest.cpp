/*
 * Checks the pixel raster on its own and through PNG files. Resizing must keep the overlapping
 * pixels and fill the rest, a written file must read back identical, and failures must arrive as
 * std::runtime_error, with the path in the message when writing fails.
 */
#include "platform/gdi/Surface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace
{

TEST(SurfaceTest, ResizeKeepsOverlapAndFillsNewPixels)
{
    Surface s(3, 2, 0x112233);
    s.SetPixel(2, 1, 0xABCDEF);
    s.Resize(4, 3, 0xFFFFFF);
    EXPECT_EQ(s.GetPixel(2, 1), 0xABCDEFu);
    EXPECT_EQ(s.GetPixel(0, 0), 0x112233u);
    EXPECT_EQ(s.GetPixel(3, 0), 0xFFFFFFu);
    EXPECT_EQ(s.GetPixel(0, 2), 0xFFFFFFu);
    // Outside the raster: reads answer 0, writes are dropped.
    s.SetPixel(-1, 0, 1);
    EXPECT_EQ(s.GetPixel(-1, 0), 0u);
    EXPECT_EQ(s.GetPixel(4, 0), 0u);
}

TEST(SurfaceTest, PngRoundTripKeepsEveryPixel)
{
    Surface s(7, 5);
    // Each channel stays within its byte, as the largest values are 6 * 37 = 222 and 4 * 51 = 204.
    // The pattern differs along both axes, so swapped rows, columns or channels would show.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            s.SetPixel(x, y, static_cast<std::uint32_t>((x * 37) << 16 | (y * 51) << 8 | (x ^ y)));
    const auto path = std::filesystem::temp_directory_path() / "tabrix_gdi_roundtrip.png";
    s.WritePng(path.string());
    const Surface back = Surface::ReadPng(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(back.Width(), 7);
    ASSERT_EQ(back.Height(), 5);
    EXPECT_EQ(back.Pixels(), s.Pixels());
}

TEST(SurfaceTest, PngErrorsNameTheFile)
{
    const Surface s(2, 2);
    try
    {
        s.WritePng("/nonexistent-folder/x.png");
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/x.png"), std::string::npos);
    }
    EXPECT_THROW(Surface::ReadPng("/nonexistent-folder/x.png"), std::runtime_error);
    EXPECT_THROW(Surface().WritePng("/tmp/empty.png"), std::runtime_error);
}

}  // namespace
