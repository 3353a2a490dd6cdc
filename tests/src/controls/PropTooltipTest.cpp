// The description editor and its tooltip over a grid, as a user rests the pointer on
// cells, clicks the tip and presses Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/ListView.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/SysColors.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"
#include "src/controls/TableDescriptionEdit.h"

namespace
{

// A class background of a system colour, in the form window classes take it.
HBRUSH SysColorBrush(int nIndex) { return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(nIndex + 1)); }

constexpr int kGridId = 100, kDescriptionId = 1364;
constexpr wchar_t kHostTitle[] = L"Table view";
// Both long texts must be too wide for a 120-pixel cell and kShort must fit, because the tip is
// armed only for a text that does not fit.
constexpr wchar_t kLong[] = L"Screened pen for the hatching of every section in the site plans";
constexpr wchar_t kOtherLong[] = L"Heavy outline for the title block frames of all drawing sheets";
constexpr wchar_t kShort[] = L"Pen";

// Stands in for the grid: description cells that ask the editor for the tip on mouse
// moves, and a click on a cell opens the editor there.
class CTestGrid : public CWnd
{
public:
    struct Cell
    {
        CRect rect;
        const wchar_t* pszText;
    };
    // The cells touch without a gap. PtInRect leaves out the right and bottom edges, so a point at
    // y = 30 belongs to the second cell only.
    const Cell m_cells[3] = {
        {CRect(10, 10, 130, 30), kLong}, {CRect(10, 30, 130, 50), kOtherLong}, {CRect(10, 50, 130, 70), kShort}};
    CTableDescriptionEdit m_editor;
    std::vector<CPoint> m_presses;

    const Cell* CellAt(CPoint point) const
    {
        for (const Cell& cell : m_cells)
        {
            if (cell.rect.PtInRect(point))
                return &cell;
        }
        return nullptr;
    }

protected:
    void OnMouseMove(UINT nFlags, CPoint point)
    {
        CWnd::OnMouseMove(nFlags, point);
        // Each move over a cell asks for the tip again, even while one is pending; whether that
        // arms it, changes its text or does nothing is left to the editor.
        if (const Cell* pCell = CellAt(point))
            m_editor.ShowTip(pCell->pszText, pCell->rect);
    }
    void OnLButtonDown(UINT /*nFlags*/, CPoint point)
    {
        // Presses are recorded before the cell lookup, so a click beside the cells counts as well.
        // The base class is not called, which keeps the list view's own click handling out of the
        // tests.
        m_presses.push_back(point);
        const Cell* pCell = CellAt(point);
        if (!pCell)
            return;
        m_editor.m_wndTip.HideTip();
        m_editor.SetWindowText(pCell->pszText);
        // This is the text that Escape brings back, so it has to match what was just put into the
        // window.
        m_editor.m_strOpening = pCell->pszText;
        m_editor.MoveWindow(&pCell->rect);
        m_editor.ShowWindow(SW_SHOW);
        m_editor.SetFocus();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestGrid, CWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class CHostWnd : public CWnd
{};

class PropTooltipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list view window class must be registered before the grid is created from it.
        InitCommonControls();
        ASSERT_TRUE(m_font.CreatePointFont(90, L"DejaVu Sans"));
        ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0, nullptr, SysColorBrush(COLOR_BTNFACE)), kHostTitle,
                                    WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, CRect(100, 100, 500, 300), nullptr, 0));
        m_host.SetFont(&m_font, FALSE);
        ASSERT_TRUE(m_grid.CreateEx(0, WC_LISTVIEW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER,
                                    CRect(10, 10, 380, 170), &m_host, kGridId));
        // The grid gets its font before the editor is created, and a test expects the editor to
        // use that same font.
        m_grid.SetFont(&m_font, FALSE);
        // Created without WS_VISIBLE: the editor stays hidden until a click on a cell opens it.
        ASSERT_TRUE(m_grid.m_editor.CreateEx(WS_EX_CLIENTEDGE, WC_EDIT, L"",
                                             WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, CRect(0, 0, 10, 10),
                                             &m_grid, kDescriptionId));
        m_robot.Pump();
    }
    // Destroying the host takes the grid and the editor with it while their C++ objects still
    // exist.
    void TearDown() override { m_host.DestroyWindow(); }

    CPropTooltip& Tip() { return m_grid.m_editor.m_wndTip; }
    bool TipShown() { return ::IsWindowVisible(Tip().m_hWnd) != FALSE; }
    // The point is 20 pixels in and 8 down from the cell's corner, so cell 0 gives (30, 18). dx
    // shifts it sideways to make a distinct move within the same cell.
    CPoint InCell(int nCell, int dx = 0) const { return m_grid.m_cells[nCell].rect.TopLeft() + CPoint(20 + dx, 8); }
    CRect CellOnScreen(int nCell) const
    {
        CRect rc = m_grid.m_cells[nCell].rect;
        m_grid.ClientToScreen(&rc);
        return rc;
    }
    // The whole window including its border, in screen coordinates, so it compares directly with
    // CellOnScreen.
    CRect TipRect() const
    {
        CRect rc;
        ::GetWindowRect(m_grid.m_editor.m_wndTip.m_hWnd, &rc);
        return rc;
    }
    CString TipText() const
    {
        CString strText;
        m_grid.m_editor.m_wndTip.GetWindowText(strText);
        return strText;
    }
    // Shows the tip over cell 0, as a user resting the pointer there.
    void RestOnFirstCell()
    {
        m_robot.MoveTo(m_grid.m_hWnd, InCell(0));
        // The extra 10 ms carry the clock safely past the timer.
        m_robot.Advance(CPropTooltip::kTipDelayMs + 10);
        ASSERT_TRUE(TipShown());
    }
    // Runs the steps inside a message loop that passes its messages through
    // AfxPreTranslateMessage. The Escape test needs this, since it expects the key to be taken
    // before the editor window receives WM_KEYDOWN.
    void RunInModalLoop(const std::function<void()>& steps)
    {
        bool bDone = false;
        m_robot.OnModal(kHostTitle, [&](HWND, Robot&) {
            // An ASSERT that fails in the steps returns only from their own lambda, so bDone is
            // still set and the loop ends.
            steps();
            bDone = true;
            // An empty message wakes the loop so that it checks bDone again and does not wait for
            // further input.
            m_host.PostMessage(WM_NULL);
        });
        RunModalLoop(
            m_host.m_hWnd, nullptr, [&] { return bDone; },
            [](MSG& msg) { return AfxPreTranslateMessage(&msg) != FALSE; });
        EXPECT_TRUE(bDone);
    }

    Robot m_robot;
    CFont m_font;
    CHostWnd m_host;
    CTestGrid m_grid;
};

TEST_F(PropTooltipTest, TheTipIsAHiddenPopupOwnedByTheGridAndGoesWithItsEditor)
{
    ASSERT_TRUE(::IsWindow(Tip().m_hWnd));
    EXPECT_EQ(Tip().GetOwner(), &m_grid);
    EXPECT_EQ(Tip().m_pHotOwner, &m_grid);
    EXPECT_TRUE(Tip().GetStyle() & WS_POPUP);
    EXPECT_TRUE(Tip().GetExStyle() & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(m_grid.m_editor.GetFont()->m_hObject, m_font.m_hObject);

    // The handle is kept because the tip object may no longer hold it once the window is
    // destroyed.
    const HWND hTip = Tip().m_hWnd;
    m_grid.m_editor.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hTip));
}

TEST_F(PropTooltipTest, ATextThatFitsNeverArmsTheTip)
{
    m_robot.MoveTo(m_grid.m_hWnd, InCell(2));
    EXPECT_FALSE(Tip().m_bArmed);
    m_robot.Advance(2 * CPropTooltip::kTipDelayMs);
    EXPECT_FALSE(TipShown());

    // An empty text must not arm the tip either, even over a cell whose own text is too long.
    m_grid.m_editor.ShowTip(L"", m_grid.m_cells[0].rect);
    EXPECT_FALSE(Tip().m_bArmed);
}

TEST_F(PropTooltipTest, RestingOnALongDescriptionShowsItWrappedOverTheCellUntilThePointerLeaves)
{
    m_robot.MoveTo(m_grid.m_hWnd, InCell(0));
    EXPECT_TRUE(Tip().m_bArmed);
    EXPECT_NE(Tip().m_nTipTimer, 0u);
    EXPECT_EQ(TipText(), CString(kLong));
    // The two steps bracket the delay: 20 ms before it the tip is still hidden, and 30 ms later,
    // 10 ms past it, the tip is shown.
    m_robot.Advance(CPropTooltip::kTipDelayMs - 20);
    EXPECT_FALSE(TipShown());
    m_robot.Advance(30);
    ASSERT_TRUE(TipShown());

    const CRect cell = CellOnScreen(0), tip = TipRect();
    EXPECT_EQ(tip.TopLeft(), cell.TopLeft());
    EXPECT_EQ(tip.Width(), cell.Width());
    // A cell is 20 pixels high, so the tip must be taller than 40.
    EXPECT_GT(tip.Height(), 2 * cell.Height());  // wrapped onto several lines

    // It stays while the pointer rests in the cell, and goes within a tick after it left.
    m_robot.Advance(3 * CPropTooltip::kTipDelayMs);
    EXPECT_TRUE(TipShown());
    // This point lies in none of the cells, so the move itself does not ask for a tip. The hiding
    // comes from the timer, which keeps running while the tip is shown and stops afterwards.
    m_robot.MoveTo(m_grid.m_hWnd, CPoint(300, 140));
    m_robot.Advance(CPropTooltip::kTipDelayMs);
    EXPECT_FALSE(TipShown());
    EXPECT_FALSE(Tip().m_bArmed);
    EXPECT_EQ(Tip().m_nTipTimer, 0u);
}

TEST_F(PropTooltipTest, WhileArmedTheTextFollowsThePointerButThePlaceStays)
{
    m_robot.MoveTo(m_grid.m_hWnd, InCell(0));
    m_robot.Advance(100);
    m_robot.MoveTo(m_grid.m_hWnd, InCell(1));
    EXPECT_EQ(TipText(), CString(kOtherLong));
    // Only the text was replaced; the tip's rectangle is still that of the cell where it was
    // armed.
    EXPECT_EQ(TipRect().TopLeft(), CellOnScreen(0).TopLeft());

    // The next tick finds the pointer outside the first cell; the next move arms it anew.
    m_robot.Advance(CPropTooltip::kTipDelayMs);
    EXPECT_FALSE(TipShown());
    EXPECT_FALSE(Tip().m_bArmed);
    // Five pixels to the side, so that the pointer really moves and the grid asks for the tip
    // again, now with the second cell's rectangle.
    m_robot.MoveTo(m_grid.m_hWnd, InCell(1, 5));
    EXPECT_EQ(TipRect().TopLeft(), CellOnScreen(1).TopLeft());
    m_robot.Advance(CPropTooltip::kTipDelayMs + 10);
    EXPECT_TRUE(TipShown());
}

TEST_F(PropTooltipTest, AClickOnTheTipHidesItAndReachesTheCellBeneath)
{
    RestOnFirstCell();
    m_robot.Click(Tip().m_hWnd, CPoint(20, 8));
    EXPECT_FALSE(TipShown());
    EXPECT_FALSE(Tip().m_bArmed);
    ASSERT_EQ(m_grid.m_presses.size(), 1u);
    // In grid coordinates this is (30, 18) + (1, 1) = (31, 19).
    EXPECT_EQ(m_grid.m_presses[0], InCell(0) + CPoint(1, 1));  // the tip's client starts inside its border
    EXPECT_TRUE(m_grid.m_editor.IsWindowVisible());
    EXPECT_EQ(::GetFocus(), m_grid.m_editor.m_hWnd);
    // The click must not activate the popup, so the host stays the active window.
    EXPECT_EQ(::GetActiveWindow(), m_host.m_hWnd);

    m_robot.MoveTo(m_grid.m_hWnd, InCell(2));  // off the editor
    m_robot.MoveTo(m_grid.m_hWnd, InCell(1));
    m_robot.Advance(CPropTooltip::kTipDelayMs + 10);
    ASSERT_TRUE(TipShown());
    m_robot.RightClick(Tip().m_hWnd, CPoint(20, 8));
    EXPECT_FALSE(TipShown());
    // A right click hides the tip as well but does not reach the grid as a left press, so the
    // count stays at 1.
    EXPECT_EQ(m_grid.m_presses.size(), 1u);
}

TEST_F(PropTooltipTest, TheTipIsPaleYellowWithTheWholeTextInside)
{
    RestOnFirstCell();
    CRect rcClient;
    Tip().GetClientRect(&rcClient);
    EXPECT_EQ(m_robot.PixelAt(Tip().m_hWnd, CPoint(rcClient.right - 2, rcClient.bottom - 2)), CPropTooltip::kTipColor);
    int nWhite = 0, nDark = 0;
    for (int y = 0; y < rcClient.bottom; ++y)
    {
        for (int x = 0; x < rcClient.right; ++x)
        {
            const COLORREF cr = m_robot.PixelAt(Tip().m_hWnd, CPoint(x, y));
            nWhite += cr == RGB(255, 255, 255);
            // A limit on each channel rather than pure black, so that smoothed glyph edges count
            // too.
            nDark += GetRValue(cr) < 100 && GetGValue(cr) < 100 && GetBValue(cr) < 100;
        }
    }
    EXPECT_EQ(nWhite, 0);  // no background bands behind the text
    EXPECT_GT(nDark, 0);

    // Every wrapped line fits into the client area.
    CDC* pDC = Tip().GetDC();
    pDC->SelectObject(&m_font);
    // DT_CALCRECT with DT_WORDBREAK keeps the given width and extends the bottom, which yields the
    // height the wrapped text needs.
    CRect rcText(0, 0, rcClient.Width(), 0);
    pDC->DrawText(kLong, &rcText, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    Tip().ReleaseDC(pDC);
    EXPECT_LE(rcText.Height(), rcClient.Height());
}

TEST_F(PropTooltipTest, EscapeInTheEditorRestoresTheOpeningTextAndNotifiesTheGrid)
{
    MessageRecorder gridRecorder(m_grid.m_hWnd);
    MessageRecorder editRecorder(m_grid.m_editor.m_hWnd);
    RunInModalLoop([&] {
        m_robot.Click(m_grid.m_hWnd, InCell(2));
        m_robot.Pump();
        m_robot.Type(L"s and more");
        m_robot.Pump();
        CString strText;
        m_grid.m_editor.GetWindowText(strText);
        // Makes sure the typing changed the text; otherwise the restored text would prove nothing.
        ASSERT_NE(strText, CString(kShort));

        // Both recorders are emptied so that the checks below see only what Escape causes.
        gridRecorder.Clear();
        editRecorder.Clear();
        m_robot.Press(VK_ESCAPE);
        m_robot.Pump();
        m_grid.m_editor.GetWindowText(strText);
        EXPECT_EQ(strText, CString(kShort));
        const std::vector<UINT> codes = gridRecorder.NotificationCodes();
        EXPECT_EQ(std::count(codes.begin(), codes.end(), UINT{EN_CHANGE}), 1);
        // When there is a text to restore, Escape is used up and the editor window does not see
        // the key.
        EXPECT_TRUE(editRecorder.MessagesOf({WM_KEYDOWN}).empty());

        // Case counts as a change.
        m_grid.m_editor.SetWindowText(L"PEN");
        m_robot.Press(VK_ESCAPE);
        m_robot.Pump();
        m_grid.m_editor.GetWindowText(strText);
        EXPECT_EQ(strText, CString(kShort));

        editRecorder.Clear();
        m_robot.Press(VK_ESCAPE);
        m_robot.Pump();  // nothing to restore: the key goes on
        EXPECT_EQ(editRecorder.MessagesOf({WM_KEYDOWN}).size(), 1u);
    });
}

TEST_F(PropTooltipTest, TheEditorsContextMenuGoesToTheGridsParent)
{
    m_robot.Click(m_grid.m_hWnd, InCell(2));
    // Installed after the opening click, so that only messages from then on are recorded.
    MessageRecorder hostRecorder(m_host.m_hWnd);
    m_robot.RightClick(m_grid.m_editor.m_hWnd, CPoint(6, 6));
    ASSERT_EQ(hostRecorder.MessagesOf({WM_CONTEXTMENU}).size(), 1u);
    for (const RecordedMessage& m : hostRecorder.Messages())
    {
        if (m.message == WM_CONTEXTMENU)
        {
            // The message arrives at the host, but its wParam still names the editor as the window
            // that was clicked.
            EXPECT_EQ(reinterpret_cast<HWND>(m.wParam), m_grid.m_editor.m_hWnd);
        }
    }
}

}  // namespace
