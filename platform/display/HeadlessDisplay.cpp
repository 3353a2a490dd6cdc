/*
 * Builds pictures from the window surfaces on request, without any real screen. CaptureWindow
 * copies one window out of the surface it is drawn on, and CaptureScreen stacks the visible
 * top-level windows over the desktop colour. The PNG writers only save what these two return.
 */
#include "platform/display/HeadlessDisplay.h"

#include <stdexcept>
#include <vector>

#include "platform/base/Color.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/WinApi.h"

namespace
{

// Copies src into dst with src's top-left at (x, y); pixels outside dst are dropped.
void Blit(Surface& dst, const Surface& src, int x, int y)
{
    for (int sy = 0; sy < src.Height(); ++sy)
    {
        const int dy = y + sy;
        // Clipping is done per row and per pixel, so a window at x -10 loses its first ten columns
        // and the rest lands at column 0.
        if (dy < 0 || dy >= dst.Height())
            continue;
        const std::uint32_t* from = src.Row(sy);
        std::uint32_t* to = dst.Row(dy);
        for (int sx = 0; sx < src.Width(); ++sx)
        {
            const int dx = x + sx;
            if (dx >= 0 && dx < dst.Width())
                to[dx] = from[sx];
        }
    }
}

}  // namespace

HeadlessDisplay::HeadlessDisplay(int colorDepth, CSize screenSize) : m_colorDepth(colorDepth), m_screenSize(screenSize)
{
    if (colorDepth != 8 && colorDepth != 32)
        throw std::invalid_argument("headless display: colour depth must be 8 or 32, not " +
                                    std::to_string(colorDepth));
    if (screenSize.cx <= 0 || screenSize.cy <= 0)
        throw std::invalid_argument("headless display: the screen size must be positive");
}

Surface HeadlessDisplay::CaptureWindow(HWND hwnd) const
{
    RECT rect;
    POINT origin;
    Surface* surface = IsWindow(hwnd) ? GetWindowSurface(hwnd, &origin) : nullptr;
    if (!surface || !GetWindowRect(hwnd, &rect))
        throw std::invalid_argument("headless display: not a window");
    const CRect r(rect);
    Surface picture(r.Width(), r.Height());
    // The origin is the window's place on the surface, which need not be (0, 0), so each read is
    // shifted by it.
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            picture.SetPixel(x, y, surface->GetPixel(origin.x + x, origin.y + y));
    return picture;
}

Surface HeadlessDisplay::CaptureScreen() const
{
    std::vector<HWND> fromTop;
    EnumTopLevelWindows([&](HWND hwnd) {
        if (IsWindowVisible(hwnd))
            fromTop.push_back(hwnd);
        return true;
    });
    Surface screen(m_screenSize.cx, m_screenSize.cy, ColorToPixel(GetSysColor(COLOR_DESKTOP)));
    // The windows were collected from the top down, so they are painted in reverse and the upper
    // ones cover the lower. A window without a surface is left out.
    for (auto it = fromTop.rbegin(); it != fromTop.rend(); ++it)
    {
        POINT origin;
        RECT rect;
        const Surface* surface = GetWindowSurface(*it, &origin);
        if (surface && GetWindowRect(*it, &rect))
            Blit(screen, *surface, rect.left, rect.top);
    }
    return screen;
}

void HeadlessDisplay::WriteScreenPng(const std::string& path) const { CaptureScreen().WritePng(path); }

void HeadlessDisplay::WriteWindowPng(HWND hwnd, const std::string& path) const { CaptureWindow(hwnd).WritePng(path); }
