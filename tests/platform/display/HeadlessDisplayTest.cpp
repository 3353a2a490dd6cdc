// The headless display's pictures: windows at their places, frames included, the Z order
// respected, on the desktop colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <map>

#include "platform/base/Color.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/testkit/Robot.h"

namespace
{

// The tests here create windows that paint known colours, let the headless display compose them
// and compare single pixels of the picture with what the geometry predicts. MakeWindow hands a
// colour through g_nextFill to PaintingProc, which files it under the new handle and looks it up
// at each paint. Painting is deferred, so the window tests call UpdateAllWindows before they
// capture. Some pictures are read straight from a Surface, others go through a PNG file and back,
// which also covers the encoder.
constexpr COLORREF kRed = RGB(220, 30, 30), kBlue = RGB(20, 40, 200), kGreen = RGB(10, 170, 60),
                   kYellow = RGB(240, 220, 0);

// Each window fills its client area with its colour and marks a 4 x 4 square at client
// (10, 10) in yellow, so that a picture shows where the client area landed.
std::map<HWND, COLORREF>& Fills()
{
    // Entries live from WM_NCCREATE to WM_NCDESTROY, so a handle value used again later cannot
    // find an old colour.
    static std::map<HWND, COLORREF> fills;
    return fills;
}
// WM_NCCREATE arrives while CreateWindowEx is still running, before the caller knows the handle,
// so the colour has to wait here.
COLORREF g_nextFill = 0;

LRESULT PaintingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE)
        Fills()[hwnd] = g_nextFill;
    if (msg == WM_NCDESTROY)
        Fills().erase(hwnd);
    // The two bookkeeping messages above go on to DefWindowProc as well; its answer to WM_NCCREATE
    // is what lets the creation continue.
    if (msg != WM_PAINT)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH fill = CreateSolidBrush(Fills()[hwnd]);
    HBRUSH mark = CreateSolidBrush(kYellow);
    FillRect(dc, &client, fill);
    // Right and bottom are exclusive: the square covers 10 to 13 in both directions, and pixel 14
    // is fill colour again.
    const RECT square{10, 10, 14, 14};
    FillRect(dc, &square, mark);
    DeleteObject(reinterpret_cast<HGDIOBJ>(fill));
    DeleteObject(reinterpret_cast<HGDIOBJ>(mark));
    EndPaint(hwnd, &ps);
    return 0;
}

HWND MakeWindow(DWORD style, const CRect& r, COLORREF fill, HWND parent = nullptr)
{
    // A static initialiser runs once, so the first call registers the class and later calls reuse
    // the result.
    static const ATOM registered = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = &PaintingProc;
        wc.lpszClassName = L"HeadlessDisplayTestWindow";
        return RegisterClass(&wc);
    }();
    EXPECT_NE(registered, 0);
    g_nextFill = fill;
    // The rectangle's edges become a position and a size: CRect(300, 200, 500, 350) is a 200 x 150
    // window. For a child the menu argument is its control id, here 1.
    return CreateWindowEx(0, L"HeadlessDisplayTestWindow", L"picture", style | WS_VISIBLE, r.left, r.top, r.Width(),
                          r.Height(), parent, parent ? reinterpret_cast<HMENU>(1) : nullptr, nullptr, nullptr);
}

CPoint ClientOriginOnScreen(HWND hwnd)
{
    POINT p{0, 0};
    ClientToScreen(hwnd, &p);
    return p;
}

COLORREF At(const Surface& s, CPoint p) { return PixelToColor(s.GetPixel(p.x, p.y)); }

class HeadlessDisplayTest : public ::testing::Test
{
protected:
    std::string TempPng(const char* name)
    {
        // The process id keeps test processes that run side by side from writing the same file.
        const auto path = std::filesystem::temp_directory_path() /
                          (std::string("tabrix-display-") + std::to_string(::getpid()) + "-" + name + ".png");
        m_files.push_back(path);
        return path.string();
    }
    // Runs after a failed ASSERT too, so the pictures do not pile up in the temporary folder.
    void TearDown() override
    {
        for (const auto& f : m_files)
            std::filesystem::remove(f);
    }
    Robot robot;
    std::vector<std::filesystem::path> m_files;
};

TEST_F(HeadlessDisplayTest, WindowPngHoldsTheFrameAndTheClientAtItsOffset)
{
    HWND top = MakeWindow(WS_OVERLAPPEDWINDOW, CRect(300, 200, 500, 350), kRed);
    ASSERT_NE(top, nullptr);
    UpdateAllWindows();
    const std::string path = TempPng("window");
    robot.Display().WriteWindowPng(top, path);

    const Surface png = Surface::ReadPng(path);
    RECT wr;
    GetWindowRect(top, &wr);
    ASSERT_EQ(png.Width(), 200);
    ASSERT_EQ(png.Height(), 150);
    // The picture starts at the window's corner, not the screen's, so the client origin is made
    // relative to the window.
    const CPoint client = ClientOriginOnScreen(top) - CPoint(wr.left, wr.top);
    ASSERT_GT(client.y, 0) << "a caption is drawn above the client area";
    EXPECT_EQ(At(png, client + CPoint(10, 10)), kYellow);
    EXPECT_EQ(At(png, client + CPoint(13, 13)), kYellow);
    EXPECT_EQ(At(png, client + CPoint(14, 14)), kRed);
    EXPECT_EQ(At(png, client + CPoint(9, 9)), kRed);
    // One row above the client area, where a picture of the client alone would have nothing to
    // show.
    EXPECT_NE(At(png, CPoint(client.x + 20, client.y - 1)), kRed) << "the frame is in the picture";
}

TEST_F(HeadlessDisplayTest, ChildCaptureIsCutFromItsTopLevelWindow)
{
    // A popup without a border has its client area at its corner, so the child's rectangle is the
    // cut: 60 x 40 pixels from (50, 60).
    HWND top = MakeWindow(WS_POPUP, CRect(40, 30, 240, 180), kRed);
    HWND child = MakeWindow(WS_CHILD, CRect(50, 60, 110, 100), kBlue, top);
    ASSERT_NE(child, nullptr);
    UpdateAllWindows();
    const Surface picture = robot.Display().CaptureWindow(child);
    ASSERT_EQ(picture.Width(), 60);
    ASSERT_EQ(picture.Height(), 40);
    EXPECT_EQ(At(picture, CPoint(0, 0)), kBlue);
    EXPECT_EQ(At(picture, CPoint(11, 11)), kYellow);
    EXPECT_EQ(At(picture, CPoint(59, 39)), kBlue);
    EXPECT_THROW(robot.Display().CaptureWindow(reinterpret_cast<HWND>(0x7777)), std::invalid_argument);
}

TEST_F(HeadlessDisplayTest, ScreenPngPlacesVisibleWindowsInZOrderOnTheDesktop)
{
    HWND below = MakeWindow(WS_POPUP, CRect(100, 100, 300, 250), kRed);
    HWND above = MakeWindow(WS_POPUP, CRect(200, 150, 400, 300), kGreen);
    HWND hidden = MakeWindow(WS_POPUP, CRect(600, 400, 700, 500), kBlue);
    // MakeWindow adds WS_VISIBLE to each style, so hiding takes a second step.
    ShowWindow(hidden, SW_HIDE);
    // With SWP_NOMOVE and SWP_NOSIZE the four zeros are ignored and just the Z order changes.
    SetWindowPos(above, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_TRUE(below && above && hidden);
    UpdateAllWindows();
    const std::string path = TempPng("screen");
    robot.Display().WriteScreenPng(path);

    const Surface screen = Surface::ReadPng(path);
    ASSERT_EQ(screen.Width(), 1280);
    ASSERT_EQ(screen.Height(), 800);
    const COLORREF desktop = GetSysColor(COLOR_DESKTOP);
    EXPECT_EQ(At(screen, CPoint(5, 5)), desktop);
    EXPECT_EQ(At(screen, CPoint(150, 120)), kRed);
    EXPECT_EQ(At(screen, CPoint(110, 110)), kYellow);
    // (250, 200) lies in both windows: the lower spans 100 to 300 by 100 to 250, the upper 200 to
    // 400 by 150 to 300.
    EXPECT_EQ(At(screen, CPoint(250, 200)), kGreen) << "the upper window covers the lower";
    EXPECT_EQ(At(screen, CPoint(210, 160)), kYellow);
    EXPECT_EQ(At(screen, CPoint(650, 450)), desktop) << "hidden windows are not on the screen";
    EXPECT_EQ(At(screen, CPoint(399, 299)), kGreen);
    EXPECT_EQ(At(screen, CPoint(400, 300)), desktop);
}

TEST_F(HeadlessDisplayTest, WindowsReachingPastTheScreenEdgeAreCut)
{
    // On the 1280 x 800 screen 80 x 40 pixels of this window remain, so the screen's last pixel is
    // its client point (79, 39).
    MakeWindow(WS_POPUP, CRect(1200, 760, 1400, 900), kBlue);
    UpdateAllWindows();
    const Surface screen = robot.Display().CaptureScreen();
    EXPECT_EQ(At(screen, CPoint(1279, 799)), kBlue);
    EXPECT_EQ(At(screen, CPoint(1210, 770)), kYellow);
}

TEST(HeadlessDisplay, RefusesAColourDepthItCannotShow)
{
    EXPECT_THROW(HeadlessDisplay(15), std::invalid_argument);
    // The depth is accepted elsewhere as the default case of a valid one; here the empty width
    // alone has to be refused.
    EXPECT_THROW(HeadlessDisplay(32, CSize(0, 600)), std::invalid_argument);
    EXPECT_EQ(HeadlessDisplay(8).ColorDepth(), 8);
}

}  // namespace
