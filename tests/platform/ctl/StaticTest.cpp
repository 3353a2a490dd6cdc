// Static controls: mouse transparency and notifications, colours from the parent,
// icons, wrapping and ellipses, etched lines.
#include <gtest/gtest.h>

#include <vector>

#include "ParentWindow.h"
#include "platform/base/Color.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/Static.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"
#include "platform/win/Icon.h"

namespace
{

// Each test puts its controls on a fresh parent, acts on them through messages or the robot, then
// judges them by the notifications the parent got or by the pixels on the screen.
class StaticTest : public ::testing::Test
{
protected:
    void SetUp() override { InitCommonControls(); }
    // Keeps the WM_COMMAND codes in the order they arrived and drops all other messages, so a test
    // can compare the whole sequence at once.
    std::vector<UINT> Codes(const MessageRecorder& rec) const
    {
        std::vector<UINT> out;
        for (const auto& m : rec.Messages())
            if (m.message == WM_COMMAND)
                out.push_back(m.code);
        return out;
    }
    // Pixels in rows [top, bottom) that differ from the control's background.
    int InkIn(HWND hwnd, int top, int bottom, COLORREF background)
    {
        CRect r;
        GetClientRect(hwnd, r);
        int ink = 0;
        // Each comparison adds 0 or 1. A client rectangle starts at 0, so r.right is the width.
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < r.right; ++x)
                ink += robot.PixelAt(hwnd, CPoint(x, y)) != background;
        return ink;
    }
    Robot robot;
    ParentWindow parent;
};

TEST_F(StaticTest, TransparentToTheMouseUnlessItNotifies)
{
    HWND label = parent.Add(WC_STATIC, SS_LEFT, CRect(10, 10, 110, 30), 1, L"Label");
    HWND link = parent.Add(WC_STATIC, SS_LEFT | SS_NOTIFY, CRect(10, 40, 110, 60), 2, L"Link");
    // Made after both controls, so that creating them adds nothing to the counts below.
    MessageRecorder rec(parent);
    robot.Click(label);
    EXPECT_EQ(rec.MessagesOf({WM_LBUTTONDOWN}).size(), 1u);  // the parent had the click
    EXPECT_TRUE(Codes(rec).empty());
    rec.Clear();
    robot.Click(link);
    // Without the gap, the first press below could pair with the click before it and count as a
    // double click.
    robot.Advance(1000);  // well apart from the click
    robot.DoubleClick(link);
    EnableWindow(link, FALSE);
    EXPECT_TRUE(rec.MessagesOf({WM_LBUTTONDOWN}).empty());
    // Click gives one STN_CLICKED. DoubleClick gives another for its first press and STN_DBLCLK
    // for its second. Disabling the control comes last.
    EXPECT_EQ(Codes(rec), (std::vector<UINT>{STN_CLICKED, STN_CLICKED, STN_DBLCLK, STN_DISABLE}));
    EXPECT_EQ(rec.Messages().back().lParam, reinterpret_cast<LPARAM>(link));
}

TEST_F(StaticTest, ParentChoosesTheColoursAndDisabledTextIsGrey)
{
    HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    // The handler sets the text colour on the control's DC and returns the brush for the
    // background. Answering nullopt leaves other messages to the usual handling.
    parent.SetHandler([&](UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_CTLCOLORSTATIC)
            return std::nullopt;
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 0, 0));
        return reinterpret_cast<LRESULT>(yellow);
    });
    HWND label = parent.Add(WC_STATIC, SS_LEFT, CRect(10, 10, 110, 30), 1, L"MMMM");
    // The control is 100 by 20, so this point lies near its bottom right corner, past the end of
    // the text, where the parent's brush shows.
    EXPECT_EQ(robot.PixelAt(label, CPoint(98, 18)), RGB(255, 255, 0));
    EXPECT_GT(InkIn(label, 0, 20, RGB(255, 255, 0)), 0);
    auto countOf = [&](COLORREF c) {
        int n = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x)
                n += robot.PixelAt(label, CPoint(x, y)) == c;
        return n;
    };
    EXPECT_GT(countOf(RGB(255, 0, 0)), 0);
    EnableWindow(label, FALSE);
    // The handler still asks for red, so grey here means that the disabled state overrides the
    // parent's text colour.
    EXPECT_EQ(countOf(RGB(255, 0, 0)), 0);
    EXPECT_GT(countOf(GetSysColor(COLOR_GRAYTEXT)), 0);
    // The handler refers to the local brush, so it goes first, then the label that paints with it,
    // and the brush last.
    parent.SetHandler({});
    DestroyWindow(label);
    DeleteObject(yellow);
}

TEST_F(StaticTest, IconIsKeptAndDrawnAndTheControlTakesItsSize)
{
    HWND icon = parent.Add(WC_STATIC, SS_ICON, CRect(10, 10, 100, 100), 1);
    HICON warning = LoadIcon(nullptr, IDI_WARNING);
    HICON error = LoadIcon(nullptr, IDI_ERROR);
    ASSERT_NE(warning, nullptr);
    // STM_SETICON answers the icon held before: none the first time, then the warning icon when
    // the error icon replaces it.
    EXPECT_EQ(SendMessage(icon, STM_SETICON, reinterpret_cast<WPARAM>(warning)), 0);
    EXPECT_EQ(SendMessage(icon, STM_SETICON, reinterpret_cast<WPARAM>(error)), reinterpret_cast<LRESULT>(warning));
    EXPECT_EQ(SendMessage(icon, STM_GETICON), reinterpret_cast<LRESULT>(error));
    EXPECT_EQ(SendMessage(icon, STM_GETIMAGE, IMAGE_ICON), reinterpret_cast<LRESULT>(error));
    int cx = 0, cy = 0;
    ASSERT_TRUE(GetIconSize(error, &cx, &cy));
    CRect r;
    GetClientRect(icon, r);
    // The control was created 90 by 90, so an equal size shows that setting the icon resized it.
    EXPECT_EQ(r.Size(), CSize(cx, cy));
    // At least a quarter of the area must be drawn: for a 32 by 32 icon, more than 256 of 1024
    // pixels.
    EXPECT_GT(InkIn(icon, 0, cy, GetSysColor(COLOR_BTNFACE)), cx * cy / 4);
    EXPECT_EQ(SendMessage(icon, STM_SETIMAGE, 99, 0), 0);  // unknown image type
    EXPECT_EQ(SendMessage(icon, STM_GETICON), reinterpret_cast<LRESULT>(error));
}

TEST_F(StaticTest, LongTextWrapsUnlessItEndsInAnEllipsis)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The three boxes are 70 wide and 40 high, with the same text, so the style alone decides
    // whether a second line appears.
    HWND wraps = parent.Add(WC_STATIC, SS_LEFT, CRect(10, 10, 80, 50), 1, L"alpha beta gamma delta");
    HWND ellipsis =
        parent.Add(WC_STATIC, SS_LEFT | SS_ENDELLIPSIS, CRect(10, 60, 80, 100), 2, L"alpha beta gamma delta");
    HWND noWrap = parent.Add(WC_STATIC, SS_LEFTNOWORDWRAP, CRect(10, 110, 80, 150), 3, L"alpha beta gamma delta");
    TEXTMETRICW tm;
    HDC hdc = GetDC(wraps);
    // A DC from GetDC starts with the system font, so the GUI font must be selected before
    // measuring, or the rows below would be cut at the wrong height.
    SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    CDC::FromHandle(hdc)->GetTextMetrics(&tm);
    ReleaseDC(wraps, hdc);
    const int line = tm.tmHeight;
    // Rows from line to 2 * line are where a second line of text would be. With a height of 13
    // these are rows 13 to 25.
    EXPECT_GT(InkIn(wraps, line, 2 * line, face), 0);
    EXPECT_GT(InkIn(ellipsis, 0, line, face), 0);
    EXPECT_EQ(InkIn(ellipsis, line, 2 * line, face), 0);
    EXPECT_EQ(InkIn(noWrap, line, 2 * line, face), 0);
    // The ellipsis ends inside the control; clipped text runs up to its edge.
    EXPECT_GT(InkIn(noWrap, 0, line, face), 0);
}

TEST_F(StaticTest, EtchedLineIsShadowOverHighlight)
{
    // The control is two pixels high, one row for each colour.
    HWND etched = parent.Add(WC_STATIC, SS_ETCHEDHORZ, CRect(10, 10, 210, 12), 1);
    EXPECT_EQ(robot.PixelAt(etched, CPoint(100, 0)), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(robot.PixelAt(etched, CPoint(100, 1)), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(SendMessage(etched, WM_GETDLGCODE), 0x0100);  // DLGC_STATIC
}

}  // namespace
