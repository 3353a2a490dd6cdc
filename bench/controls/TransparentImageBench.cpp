// Images drawn with a transparent colour: the property controls' strip images and, for
// comparison, an image list's masked image.
#include <benchmark/benchmark.h>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/Surface.h"
#include "src/controls/TransparentImage.h"

namespace
{

// Half of the pixels are the white background, the rest a pattern of colours.
Surface StripImage(int width, int height)
{
    Surface image(width, height, 0xFFFFFF);
    // Diagonal stripes two pixels wide: (x + y) % 4 of 0 or 1 is coloured, 2 or 3 stays white. The
    // multiplier runs from 1 to 7, so the brightest pattern colour is 0x70E150 and no pattern
    // pixel turns into the transparent white.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x + y) % 4 < 2)
                image.SetPixel(x, y, static_cast<std::uint32_t>(0x102030 * (1 + (x ^ y) % 7)));
    return image;
}

struct Target
{
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
    Target()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateFromSurface(Surface(256, 64, 0xC0C0C0));
        old = dc.SelectObject(&bitmap);
    }
    // Members die in reverse order, bitmap before dc, so the old bitmap must go back first or the
    // bitmap would be destroyed while still selected.
    ~Target() { dc.SelectObject(old); }
};

void BM_DrawTransparentImage64x16(benchmark::State& state)
{
    Target target;
    CBitmap strip;
    strip.CreateFromSurface(StripImage(64, 16));
    for (auto _ : state)
        DrawTransparentImage(&target.dc, 10, 10, &strip, CRect(0, 0, 64, 16));
    // Pixel (12, 12) is strip pixel (2, 2), a coloured one, since the image is drawn at (10, 10).
    benchmark::DoNotOptimize(target.dc.GetPixel(12, 12));
}
BENCHMARK(BM_DrawTransparentImage64x16)->Unit(benchmark::kMicrosecond);

void BM_DrawTransparentImageGreyed64x16(benchmark::State& state)
{
    Target target;
    CBitmap strip;
    strip.CreateFromSurface(StripImage(64, 16));
    for (auto _ : state)
        DrawTransparentImage(&target.dc, 10, 10, &strip, CRect(0, 0, 64, 16), false, true);
    benchmark::DoNotOptimize(target.dc.GetPixel(12, 12));
}
BENCHMARK(BM_DrawTransparentImageGreyed64x16)->Unit(benchmark::kMicrosecond);

// One call draws 16 x 16 pixels, a quarter of what the strip benchmarks draw, so the times compare
// only after scaling.
void BM_ImageListDrawMasked16x16(benchmark::State& state)
{
    Target target;
    CBitmap strip;
    strip.CreateFromSurface(StripImage(64, 16));
    CImageList images;
    // The 64 pixel strip is cut into four images; image 1 is its columns 16 to 31.
    images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 4, 0);
    images.Add(&strip, RGB(255, 255, 255));
    for (auto _ : state)
        images.Draw(&target.dc, 1, CPoint(10, 10), ILD_TRANSPARENT);
    benchmark::DoNotOptimize(target.dc.GetPixel(12, 12));
}
BENCHMARK(BM_ImageListDrawMasked16x16)->Unit(benchmark::kMicrosecond);

}  // namespace
