/*
 * Answers system metric queries from a fixed table, except for the screen size, which like the
 * colour depth is a process-wide setting. The setters check their input before storing it, so a
 * rejected call leaves the old values in force. The unit conversions share one rounding helper and
 * use the fixed screen density.
 */
#include "platform/gdi/SysMetrics.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace
{

int g_screenWidth = 1280;
int g_screenHeight = 800;
int g_colorDepth = 32;

// Integer division truncates towards zero, so half the denominator is first added with the sign of
// the product. 100 HIMETRIC gives (9600 + 1270) / 2540 = 4 pixels, and -100 gives -4. The
// denominator must be positive.
int ScaleRounded(int value, int numerator, int denominator)
{
    // 64 bits are needed because a value above about 845,000 times 2540 overflows an int.
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

int GetSystemMetrics(int index)
{
    switch (index)
    {
    case SM_CXSCREEN:
        return g_screenWidth;
    case SM_CYSCREEN:
        return g_screenHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return 17;
    case SM_CYCAPTION:
        return 23;
    case SM_CYSMCAPTION:
        return 19;
    case SM_CYMENU:
        return 19;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
        return 13;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_MOUSEPRESENT:
        return 1;
    case SM_CMOUSEBUTTONS:
        return 3;
    default:
        return 0;
    }
}

void SetScreenSize(int cx, int cy)
{
    // Both sides are tested before either is stored, so width and height change together or not at
    // all.
    if (cx <= 0 || cy <= 0)
        throw std::invalid_argument("screen size must be positive, got " + std::to_string(cx) + " x " +
                                    std::to_string(cy));
    g_screenWidth = cx;
    g_screenHeight = cy;
}

void SetDisplayColorDepth(int bits)
{
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw std::invalid_argument("display colour depth must be 8, 16, 24 or 32 bits, got " + std::to_string(bits));
    g_colorDepth = bits;
}

int GetDisplayColorDepth() { return g_colorDepth; }

bool IsPaletteDisplay() { return g_colorDepth == 8; }

int HimetricToPixels(int himetric) { return ScaleRounded(himetric, kScreenDpi, kHimetricPerInch); }

// Rounding loses fractions: 1 pixel is 26.46 units and gives 26, which converts back to 1 pixel.
int PixelsToHimetric(int pixels) { return ScaleRounded(pixels, kHimetricPerInch, kScreenDpi); }
