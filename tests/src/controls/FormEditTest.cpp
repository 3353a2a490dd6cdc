// The number edits and their spin buttons, driven as a user types, clicks and presses keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ctl/ControlRegistry.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/SysColors.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"
#include "platform/win/Resource.h"
#include "src/controls/FormEdit.h"
#include "src/controls/FormSpinButtonCtrl.h"

namespace
{

// A class background of a system colour, in the form window classes take it.
HBRUSH SysColorBrush(int nIndex) { return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(nIndex + 1)); }

constexpr int kGridId = 100, kPenId = 1360, kPenSpinId = 1361, kScreeningId = 1358, kScreeningSpinId = 1359,
              kPlainId = 1400;
constexpr wchar_t kHostTitle[] = L"Number edits";
constexpr wchar_t kZeroText[] = L"Automatic";

// The same text as kZeroText, in the bytes the string resource holds. The two must be changed
// together, since the tests compare what the edit loads from the resource with kZeroText.
const char kZeroTextUtf8[] = "Automatic";
// The size leaves out the terminating null, so the entry covers the characters alone.
const ResourceEntry kEntries[] = {
    {ResourceType::String, CFormEdit::kZeroTextStringID, kZeroTextUtf8, sizeof(kZeroTextUtf8) - 1}};
const ResourceTable kTable{kEntries, 1};

// A plain window used twice: as the titled top-level host and, through CreateChild, as the grid
// that is the parent of the edits. Two levels are needed to tell which of them a message reaches.
class CHostWnd : public CWnd
{
public:
    BOOL CreateHost(const wchar_t* pszTitle, const CRect& rect)
    {
        return CreateEx(0, AfxRegisterWndClass(0, nullptr, SysColorBrush(COLOR_BTNFACE)), pszTitle,
                        WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, rect, nullptr, 0);
    }
    BOOL CreateChild(CWnd* pParent, const CRect& rect, UINT nID)
    {
        return CreateEx(0, AfxRegisterWndClass(0, nullptr, SysColorBrush(COLOR_WINDOW)), L"", WS_CHILD | WS_VISIBLE,
                        rect, pParent, nID);
    }
};

class FormEditTest : public ::testing::Test
{
protected:
    // The order matters. The string table is registered before an edit needs its zero text, and
    // the grid has its font before the fields are created, because the edits are expected to use
    // their parent's font. The two number edits then get different limits and steps, so that tests
    // can tell a setting from a constant.
    void SetUp() override
    {
        InitCommonControls();
        SetProgramResourceTable(&kTable);
        ASSERT_TRUE(m_gridFont.CreatePointFont(100, L"DejaVu Sans"));
        ASSERT_TRUE(m_host.CreateHost(kHostTitle, CRect(100, 100, 420, 260)));
        // The grid is the edits' parent, as in the Table View.
        ASSERT_TRUE(m_grid.CreateChild(&m_host, CRect(10, 10, 300, 120), kGridId));
        m_grid.SetFont(&m_gridFont, FALSE);
        CreateField(m_pen, m_penSpin, CRect(10, 10, 110, 32), kPenId, kPenSpinId);
        // With the default steps this edit moves by 1 and by 10 within 0 to 32. The other one
        // keeps its default maximum of 100, moves by 5 and 20, and shows 0 as a digit.
        m_pen.m_nMax = 32;
        CreateField(m_screening, m_screeningSpin, CRect(10, 40, 110, 62), kScreeningId, kScreeningSpinId);
        m_screening.m_nLineStep = 5;
        m_screening.m_nPageStep = 20;
        m_screening.m_bZeroText = FALSE;
        m_plain.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 70, 110, 92), &m_grid, kPlainId);
        m_robot.Pump();
    }
    // Destroying the host also destroys the grid and the controls in it, so they need no calls of
    // their own. It happens before the members are destructed, so the font outlives the windows
    // that use it.
    void TearDown() override
    {
        m_host.DestroyWindow();
        SetProgramResourceTable(nullptr);
    }

    void CreateField(CFormEdit& edit, CFormSpinButtonCtrl& spin, const CRect& rect, UINT nEditID, UINT nSpinID)
    {
        ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, WC_EDIT, L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rect, &m_grid,
                                  nEditID));
        // Right after its edit, so that it takes the edit as its buddy and sits at its right.
        ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_AUTOBUDDY,
                                CRect(rect.right, rect.top, rect.right + 20, rect.bottom), &m_grid, nSpinID));
    }

    static CString TextOf(const CWnd& wnd)
    {
        CString strText;
        wnd.GetWindowText(strText);
        return strText;
    }
    // Start and end of the selection. Equal numbers mean a bare caret: (2, 2) is the caret behind
    // two characters, (0, 2) both characters selected.
    static std::pair<int, int> SelectionOf(const CEdit& edit)
    {
        int nStart = 0, nEnd = 0;
        edit.GetSel(nStart, nEnd);
        return {nStart, nEnd};
    }
    // Focus by a click, which selects the whole text.
    void Focus(CFormEdit& edit) { m_robot.Click(edit.m_hWnd, CPoint(5, 5)); }

    // Runs steps inside a modal loop of the host that pre-translates messages, as the
    // editor's dialog loop does.
    void RunInModalLoop(const std::function<void()>& steps)
    {
        bool bDone = false;
        // The handler is registered before the loop starts, because RunModalLoop does not return
        // until bDone is set. It is matched by the host's title and runs the steps from inside the
        // loop.
        m_robot.OnModal(kHostTitle, [&](HWND, Robot&) {
            steps();
            bDone = true;
            // An empty message that gives the loop something to wake for, so that it tests bDone
            // again instead of waiting for input.
            m_host.PostMessage(WM_NULL);
        });
        RunModalLoop(
            m_host.m_hWnd, nullptr, [&] { return bDone; },
            [](MSG& msg) { return AfxPreTranslateMessage(&msg) != FALSE; });
        // Expectations inside the steps count only if the steps ran, so this catches a handler
        // that was never called.
        EXPECT_TRUE(bDone);
    }

    // The middle of the upper half of the button, as DownArrow gives the middle of the lower half.
    // For a client area of 20 by 22 they return (10, 5) and (10, 16).
    CPoint UpArrow(const CWnd& spin) const
    {
        CRect rc;
        spin.GetClientRect(&rc);
        return CPoint(rc.Width() / 2, rc.Height() / 4);
    }
    CPoint DownArrow(const CWnd& spin) const
    {
        CRect rc;
        spin.GetClientRect(&rc);
        return CPoint(rc.Width() / 2, rc.Height() * 3 / 4);
    }

    Robot m_robot;
    CFont m_gridFont;
    CHostWnd m_host;
    CHostWnd m_grid;
    CFormEdit m_pen;
    CFormSpinButtonCtrl m_penSpin;
    CFormEdit m_screening;
    CFormSpinButtonCtrl m_screeningSpin;
    CEdit m_plain;
};

TEST_F(FormEditTest, ValuesAreShownNormalisedAndRefusedOutsideTheRange)
{
    EXPECT_EQ(m_pen.GetFont()->m_hObject, m_gridFont.m_hObject);  // the parent's font

    EXPECT_TRUE(m_pen.SetValue(0));
    EXPECT_EQ(TextOf(m_pen), CString(kZeroText));
    EXPECT_EQ(m_pen.GetValue(), 0);
    EXPECT_TRUE(m_screening.SetValue(0));
    // Both edits hold 0, but with m_bZeroText off the digit is shown instead of the resource text.
    EXPECT_EQ(TextOf(m_screening), CString(L"0"));

    EXPECT_TRUE(m_pen.SetValue(32));
    EXPECT_EQ(SelectionOf(m_pen), std::make_pair(2, 2));  // the caret at the end
    // A refused value leaves the field as it was: after 33 and -1 the text is still 32, not the
    // nearest limit.
    EXPECT_FALSE(m_pen.SetValue(33));
    EXPECT_FALSE(m_pen.SetValue(-1));
    EXPECT_EQ(TextOf(m_pen), CString(L"32"));

    // Reading: blanks trimmed, leading digits only, -1 for empty only while varies are allowed.
    m_pen.SetWindowText(L"  17abc ");
    EXPECT_EQ(m_pen.GetValue(), 17);
    m_pen.SetWindowText(L"99999999999999");
    // The number does not fit a 32-bit int. The step has to fail rather than wrap round to
    // something that happens to lie in the range.
    EXPECT_FALSE(m_pen.StepValue(1, 1));
    m_pen.SetWindowText(L"");
    EXPECT_EQ(m_pen.GetValue(), 0);
    m_pen.m_bAllowVaries = TRUE;
    EXPECT_EQ(m_pen.GetValue(), -1);

    // An edit without a window reads as 0 and refuses a value, even one within the range.
    CFormEdit noWindow;
    EXPECT_EQ(noWindow.GetValue(), 0);
    EXPECT_FALSE(noWindow.SetValue(5));
}

TEST_F(FormEditTest, DigitsAreAppendedWithinTheRangeAndEachChangeIsNotified)
{
    // An edit sends WM_COMMAND to its parent, hence the recorder on the grid. The value is read
    // while the notification is being handled, which also shows that the text has already changed
    // by then.
    MessageRecorder recorder(m_grid.m_hWnd);
    std::vector<int> seen;
    recorder.OnMessage([&](const MSG& msg) {
        if (msg.message == WM_COMMAND && HIWORD(msg.wParam) == EN_CHANGE && LOWORD(msg.wParam) == kPenId)
            seen.push_back(m_pen.GetValue());
    });
    Focus(m_pen);
    m_robot.Type(L"0");  // nothing to add a 0 to
    EXPECT_EQ(TextOf(m_pen), CString(L""));
    m_robot.Type(L"4");
    EXPECT_EQ(TextOf(m_pen), CString(L"4"));
    m_robot.Type(L"5");  // 45 > 32
    EXPECT_EQ(TextOf(m_pen), CString(L"4"));
    m_robot.Press(VK_HOME);
    EXPECT_EQ(TextOf(m_pen), CString(kZeroText));
    // The zero text counts as no digits, so the 2 replaces it instead of being appended to it.
    m_robot.Type(L"2");
    EXPECT_EQ(TextOf(m_pen), CString(L"2"));
    m_pen.SetValue(3);
    m_pen.SetSel(0, 0);  // the caret does not matter: digits go to the end
    m_robot.Type(L"1");
    EXPECT_EQ(TextOf(m_pen), CString(L"31"));
    // One entry for each change, in order: 4 typed, 0 by Home, 2 typed, 3 from SetValue and 31
    // typed. The refused 0 and 5 add none, so a notification means that the value really changed.
    EXPECT_EQ(seen, (std::vector<int>{4, 0, 2, 3, 31}));
}

TEST_F(FormEditTest, ADigitReplacesASelectionOnlyWhenTheResultIsInRange)
{
    m_pen.SetValue(12);
    Focus(m_pen);
    // The click has selected both digits, so the 7 replaces 12. Appended, it would have made 127,
    // which is over 32.
    EXPECT_EQ(SelectionOf(m_pen), std::make_pair(0, 2));
    m_robot.Type(L"7");
    EXPECT_EQ(TextOf(m_pen), CString(L"7"));

    m_pen.SetValue(0);
    m_pen.SetSel(0, -1);
    m_robot.Type(L"5");  // replaces the zero text
    EXPECT_EQ(TextOf(m_pen), CString(L"5"));

    m_pen.SetSel(0, -1);
    m_robot.Type(L"0");  // 0 is not typed; the old value comes back
    EXPECT_EQ(TextOf(m_pen), CString(L"5"));
    // Neither the replaced text nor the refused digit may stay in the undo buffer, or an undo
    // could bring back a text that bypasses the range check.
    EXPECT_FALSE(m_pen.CanUndo());
}

TEST_F(FormEditTest, KeysStepSetAndDropDigits)
{
    struct Case
    {
        CFormEdit* pEdit;
        int nStart;
        UINT nKey;
        const wchar_t* pszExpected;
    };
    // Steps treat the two ends differently. One that would pass the maximum is refused whole, so
    // 98 + 5 = 103 leaves 98 and not 100, while one that would pass 0 stops there, so 3 - 5 gives
    // 0. Backspace drops the last digit, 40 becoming 4, and when none is left the field shows its
    // form of 0.
    const Case cases[] = {
        {&m_pen, 7, VK_HOME, kZeroText},
        {&m_screening, 40, VK_HOME, L"0"},
        {&m_pen, 7, VK_END, L"32"},
        {&m_screening, 40, VK_END, L"100"},
        {&m_pen, 7, VK_UP, L"8"},
        {&m_pen, 7, VK_RIGHT, L"8"},
        {&m_pen, 7, VK_DOWN, L"6"},
        {&m_pen, 7, VK_LEFT, L"6"},
        {&m_pen, 1, VK_DOWN, kZeroText},
        {&m_pen, 32, VK_UP, L"32"},
        {&m_pen, 7, VK_PRIOR, L"17"},
        {&m_pen, 25, VK_PRIOR, L"25"},  // 35 > 32
        {&m_pen, 25, VK_NEXT, L"15"},
        {&m_screening, 70, VK_PRIOR, L"90"},
        {&m_screening, 90, VK_PRIOR, L"90"},  // 110 > 100
        {&m_screening, 98, VK_UP, L"98"},     // 103 > 100
        {&m_screening, 3, VK_DOWN, L"0"},
        {&m_screening, 40, VK_BACK, L"4"},
        {&m_screening, 5, VK_BACK, L"0"},
        {&m_pen, 7, VK_BACK, kZeroText},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(c.pEdit->SetValue(c.nStart));
        // The focus comes before the selection is cleared, because taking the focus selects the
        // whole text. In the other order Backspace would meet a selection instead of dropping one
        // digit.
        c.pEdit->SetFocus();
        c.pEdit->SetSel(-1, 0);  // no selection
        m_robot.Press(c.nKey);
        EXPECT_EQ(TextOf(*c.pEdit), CString(c.pszExpected)) << "key " << c.nKey << " on " << c.nStart;
    }
}

TEST_F(FormEditTest, BackspaceAndDeleteRemoveASelectionAndNormaliseWhatIsLeft)
{
    // Puts 123 in the field with the caret at its end. The maximum is raised first, since SetValue
    // would refuse 123 at 32, and SetSel follows SetFocus to undo the selection made by the focus.
    auto virtualPen = [&] {
        m_pen.m_nMax = 255;
        m_pen.SetValue(123);
        m_pen.SetFocus();  // selects everything
        m_pen.SetSel(3, 3);
    };
    virtualPen();
    m_robot.Press(VK_BACK);
    EXPECT_EQ(TextOf(m_pen), CString(L"12"));

    virtualPen();
    m_pen.SetSel(2, 3);  // the 3
    m_robot.Press(VK_BACK);
    // With the 3 selected, Backspace leaves 1 and not 12: the selection goes and so does one more
    // digit. Delete, below, removes the selection alone, so 123 without its 1 is 23.
    EXPECT_EQ(TextOf(m_pen), CString(L"1"));

    virtualPen();
    m_pen.SetSel(0, 1);
    m_robot.Press(VK_DELETE);
    EXPECT_EQ(TextOf(m_pen), CString(L"23"));
    EXPECT_FALSE(m_pen.CanUndo());

    virtualPen();
    m_pen.SetSel(0, 3);
    m_robot.Press(VK_DELETE);  // nothing left reads as 0
    EXPECT_EQ(TextOf(m_pen), CString(kZeroText));

    virtualPen();
    m_pen.SetSel(-1, 0);
    m_robot.Press(VK_DELETE);  // without a selection nothing happens
    EXPECT_EQ(TextOf(m_pen), CString(L"123"));
}

TEST_F(FormEditTest, BlanksAndLettersSetZeroOnlyWhereZeroHasAText)
{
    m_pen.SetValue(7);
    Focus(m_pen);
    m_robot.Type(L"x");
    EXPECT_EQ(TextOf(m_pen), CString(kZeroText));
    m_pen.SetValue(7);
    m_robot.Type(L" ");
    EXPECT_EQ(TextOf(m_pen), CString(kZeroText));

    m_screening.SetValue(40);
    Focus(m_screening);
    // This edit shows 0 as a digit, so a blank, a letter or a sign has no zero text to choose and
    // the 40 stays.
    m_robot.Type(L"x -+");
    EXPECT_EQ(TextOf(m_screening), CString(L"40"));
}

TEST_F(FormEditTest, WhileStylesDifferABlankOrDownFromZeroEmptiesTheField)
{
    // The Form View's settings while the selected styles disagree.
    m_pen.m_bAllowVaries = TRUE;
    // A minimum of -1 brings the value of the empty field into the range, which makes it one step
    // below 0. The steps then run 7, blank to -1 (empty), Up to 0 (the zero text), Down to -1
    // again, and a typed 3 fills the empty field.
    m_pen.m_nMin = -1;
    m_pen.SetValue(7);
    Focus(m_pen);
    m_robot.Type(L" ");
    EXPECT_EQ(TextOf(m_pen), CString(L""));
    EXPECT_EQ(m_pen.GetValue(), CFormEdit::kVariesValue);
    m_robot.Press(VK_UP);
    EXPECT_EQ(TextOf(m_pen), CString(kZeroText));
    m_robot.Press(VK_DOWN);
    EXPECT_EQ(TextOf(m_pen), CString(L""));
    m_robot.Type(L"3");
    EXPECT_EQ(TextOf(m_pen), CString(L"3"));

    // Varies allowed but not within the range: a blank does nothing.
    m_pen.m_nMin = 0;
    m_robot.Type(L" ");
    EXPECT_EQ(TextOf(m_pen), CString(L"3"));
    // From 1, Down still reaches 0. The next Down would give -1, which is now outside the range
    // although varies are still allowed, so both settings are needed to empty the field by a key.
    m_pen.SetValue(1);
    m_robot.Press(VK_DOWN);
    EXPECT_EQ(TextOf(m_pen), CString(kZeroText));
    m_robot.Press(VK_DOWN);  // -1 is below the minimum
    EXPECT_EQ(TextOf(m_pen), CString(kZeroText));
}

TEST_F(FormEditTest, PastingChangesNothing)
{
    // The plain edit serves as the source: copying from it puts 12 on the clipboard, a number the
    // pen edit would accept if it were typed. A refusal is thus due to pasting itself and not to
    // the range.
    m_plain.SetWindowText(L"12");
    m_plain.SetFocus();
    m_plain.SetSel(0, -1);
    m_robot.Press('C', kCtrl);

    m_pen.SetValue(5);
    Focus(m_pen);
    // Three routes to a paste are tried, the two key combinations and a direct call, because
    // blocking the keys alone would leave the last one open.
    m_robot.Press('V', kCtrl);
    m_robot.Press(VK_INSERT, kShift);
    m_pen.Paste();
    EXPECT_EQ(TextOf(m_pen), CString(L"5"));

    m_plain.SetFocus();
    m_plain.SetSel(0, -1);
    m_robot.Press(VK_INSERT, kShift);  // the clipboard did hold the text
    EXPECT_EQ(TextOf(m_plain), CString(L"12"));
}

TEST_F(FormEditTest, TheMouseOnlyGivesTheFocusAndTheContextMenuGoesToTheGridsParent)
{
    m_pen.SetValue(12);
    // The point lies near the first digit, where an ordinary edit would place the caret. Here the
    // click that gives the focus selects the whole text, and the later click, double click and
    // drag leave that selection alone.
    m_robot.Click(m_pen.m_hWnd, CPoint(2, 5));
    EXPECT_EQ(::GetFocus(), m_pen.m_hWnd);
    EXPECT_EQ(SelectionOf(m_pen), std::make_pair(0, 2));
    m_robot.Click(m_pen.m_hWnd, CPoint(2, 5));
    m_robot.DoubleClick(m_pen.m_hWnd, CPoint(2, 5));
    m_robot.Drag(m_pen.m_hWnd, CPoint(60, 5), m_pen.m_hWnd, CPoint(2, 5));
    EXPECT_EQ(SelectionOf(m_pen), std::make_pair(0, 2));

    // By default an unhandled WM_CONTEXTMENU climbs from a child window to its parent. Recording
    // both levels shows that the host gets it exactly once without the grid seeing it.
    MessageRecorder hostRecorder(m_host.m_hWnd);
    MessageRecorder gridRecorder(m_grid.m_hWnd);
    m_robot.RightClick(m_pen.m_hWnd, CPoint(8, 6));
    const auto menus = hostRecorder.MessagesOf({WM_CONTEXTMENU});
    ASSERT_EQ(menus.size(), 1u);
    const RecordedMessage& menu = *std::find_if(hostRecorder.Messages().begin(), hostRecorder.Messages().end(),
                                                [](const RecordedMessage& m) { return m.message == WM_CONTEXTMENU; });
    // The message names the edit as the window clicked, although the host receives it, so the host
    // can tell which field the menu is for.
    EXPECT_EQ(reinterpret_cast<HWND>(menu.wParam), m_pen.m_hWnd);
    // The message carries screen coordinates, so the clicked client point is converted before the
    // comparison.
    CPoint screen(8, 6);
    m_pen.ClientToScreen(&screen);
    EXPECT_EQ(CPoint(GET_X_LPARAM(menu.lParam), GET_Y_LPARAM(menu.lParam)), screen);
    EXPECT_TRUE(gridRecorder.MessagesOf({WM_CONTEXTMENU}).empty());
}

// Runs in the modal loop because the first Escape is taken during pre-translation, before it is
// dispatched to the edit. The value goes from 5 to 7 by two steps, back to 5 by the first Escape,
// and the second finds nothing to restore.
TEST_F(FormEditTest, EscapeInTheGridRestoresTheOpeningValueOnceAndThenGoesOn)
{
    m_pen.SetValue(5);
    m_pen.m_nOpeningValue = 5;
    m_pen.m_bInGrid = TRUE;
    MessageRecorder editRecorder(m_pen.m_hWnd);
    RunInModalLoop([&] {
        Focus(m_pen);
        m_robot.Pump();
        m_robot.Press(VK_UP);
        m_robot.Pump();
        m_robot.Press(VK_UP);
        m_robot.Pump();
        EXPECT_EQ(TextOf(m_pen), CString(L"7"));
        // The two Up keys were recorded as WM_KEYDOWN as well, so without this the check for a
        // swallowed Escape would find them.
        editRecorder.Clear();
        m_robot.Press(VK_ESCAPE);
        m_robot.Pump();
        EXPECT_EQ(TextOf(m_pen), CString(L"5"));
        EXPECT_TRUE(editRecorder.MessagesOf({WM_KEYDOWN}).empty());  // swallowed
        m_robot.Press(VK_ESCAPE);
        m_robot.Pump();
        EXPECT_EQ(TextOf(m_pen), CString(L"5"));
        EXPECT_EQ(editRecorder.MessagesOf({WM_KEYDOWN}).size(), 1u);  // unchanged: it goes on
    });
}

TEST_F(FormEditTest, EscapeOutsideTheGridLeavesTheValueAndGoesOn)
{
    m_pen.SetValue(5);  // no opening value: the Form View never sets one
    MessageRecorder editRecorder(m_pen.m_hWnd);
    RunInModalLoop([&] {
        Focus(m_pen);
        m_robot.Pump();
        // Drops what the click and the focus change left in the recorder, so that the single key
        // message counted below is the Escape.
        editRecorder.Clear();
        m_robot.Press(VK_ESCAPE);
        m_robot.Pump();
        EXPECT_EQ(TextOf(m_pen), CString(L"5"));
        EXPECT_EQ(editRecorder.MessagesOf({WM_KEYDOWN}).size(), 1u);
    });
}

TEST_F(FormEditTest, TheSpinButtonStepsItsBuddyByTheLineStep)
{
    EXPECT_EQ(m_penSpin.GetBuddy(), &m_pen);
    CRect rcEdit, rcSpin;
    m_pen.GetWindowRect(&rcEdit);
    m_penSpin.GetWindowRect(&rcSpin);
    EXPECT_EQ(rcSpin.left, rcEdit.right);
    int nLower = 0, nUpper = 0;
    m_penSpin.GetRange32(nLower, nUpper);
    ASSERT_GT(nLower, nUpper);  // the default range: the up arrow reports a negative delta

    m_pen.SetValue(4);
    // The position starts away from both ends of the range, so it can move either way. It is only
    // a counter of its own: it goes from 50 to 49 while the edit goes from 4 to 5.
    m_penSpin.SetPos(50);
    m_robot.Click(m_penSpin.m_hWnd, UpArrow(m_penSpin));
    EXPECT_EQ(m_penSpin.GetPos(), 49);  // a step that was made lets the position change
    EXPECT_EQ(TextOf(m_pen), CString(L"5"));
    m_robot.Click(m_penSpin.m_hWnd, DownArrow(m_penSpin));
    m_robot.Click(m_penSpin.m_hWnd, DownArrow(m_penSpin));
    EXPECT_EQ(TextOf(m_pen), CString(L"3"));

    m_screening.SetValue(90);
    m_screeningSpin.SetPos(50);
    // The step is the edit's own m_nLineStep and not the button's delta of one: 90, 95, 100, and
    // then a refusal.
    m_robot.Click(m_screeningSpin.m_hWnd, UpArrow(m_screeningSpin));
    EXPECT_EQ(TextOf(m_screening), CString(L"95"));
    m_robot.Click(m_screeningSpin.m_hWnd, UpArrow(m_screeningSpin));
    EXPECT_EQ(TextOf(m_screening), CString(L"100"));
    // Taken after the two accepted steps, so the comparison isolates the refused third one.
    const int nPos = m_screeningSpin.GetPos();
    m_robot.Click(m_screeningSpin.m_hWnd, UpArrow(m_screeningSpin));  // 105 is refused
    EXPECT_EQ(m_screeningSpin.GetPos(), nPos);                        // and so is the position's change
    EXPECT_EQ(TextOf(m_screening), CString(L"100"));
}

TEST_F(FormEditTest, ASpinButtonWithoutANumberEditBuddyPreventsEveryChange)
{
    CFormSpinButtonCtrl lonely;
    // Created without UDS_AUTOBUDDY, so it has no buddy even though other controls stand before it
    // in the grid.
    ASSERT_TRUE(lonely.Create(WS_CHILD | WS_VISIBLE, CRect(200, 10, 220, 32), &m_grid, 1500));
    const int nPos = 50;
    lonely.SetPos(nPos);
    m_robot.Click(lonely.m_hWnd, UpArrow(lonely));
    EXPECT_EQ(lonely.GetPos(), nPos);

    // A buddy that is an ordinary edit changes nothing: the button steps only a number edit, and
    // with no step made its own position must stay at 50.
    lonely.SetBuddy(&m_plain);
    m_robot.Click(lonely.m_hWnd, UpArrow(lonely));
    EXPECT_EQ(lonely.GetPos(), nPos);
}

}  // namespace
