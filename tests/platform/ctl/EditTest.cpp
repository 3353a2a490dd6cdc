// Edit controls as a user types and clicks, and as their parent and a subclass see them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParentWindow.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/ctl/Edit.h"
#include "platform/ctl/ScrollBar.h"
#include "platform/gdi/SysColors.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

namespace
{

// Codes filters on this id, so sibling edits take kEditId + 1 or + 2 to keep their notifications
// out of its result.
constexpr int kEditId = 21;

// Holds one edit under test and the helpers that read it back. Members are built in declaration
// order, so the robot is there before the parent window and still there when the parent is
// destroyed.
class EditTest : public ::testing::Test
{
protected:
    // The edit's window class has to be registered before Make can create one. Repeating this for
    // each test is harmless, because registration runs once.
    void SetUp() override { InitCommonControls(); }
    // Remembers the new window in edit, which Text, Sel and CharPos read. A second call would
    // redirect them, so tests needing more edits add those through parent and keep the handles
    // themselves.
    HWND Make(DWORD style = ES_AUTOHSCROLL, const CRect& rect = CRect(10, 10, 210, 32), LPCWSTR text = L"")
    {
        edit = parent.Add(WC_EDIT, style | WS_TABSTOP, rect, kEditId, text);
        return edit;
    }
    // A null handle stands for the fixture's own edit.
    std::wstring Text(HWND h = nullptr) const { return GetWindowTextString(h ? h : edit); }
    std::pair<int, int> Sel() const
    {
        // The bounds are read through the two pointers because the message's return value has only
        // 16 bits for each of them.
        DWORD s = 0, e = 0;
        SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
        return {static_cast<int>(s), static_cast<int>(e)};
    }
    // Keeps the order of arrival and drops commands from other controls, so a test can compare the
    // whole sequence at once.
    std::vector<UINT> Codes(const MessageRecorder& rec) const
    {
        std::vector<UINT> out;
        for (const auto& m : rec.Messages())
            if (m.message == WM_COMMAND && m.from == kEditId)
                out.push_back(m.code);
        return out;
    }
    int Count(const MessageRecorder& rec, UINT code) const
    {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (UINT c : Codes(rec))
            n += c == code;
        return n;
    }
    CPoint CharPos(int index) const
    {
        // Both coordinates come packed as 16-bit halves. Going through short keeps the sign: a
        // character scrolled out to the left at 0xFFF6 reads as -10, not 65526.
        const LRESULT r = SendMessage(edit, EM_POSFROMCHAR, static_cast<WPARAM>(index));
        return CPoint(static_cast<short>(LOWORD(r)), static_cast<short>(HIWORD(r)));
    }
    Robot robot;
    ParentWindow parent;
    HWND edit = nullptr;
};

TEST_F(EditTest, TypingReportsEveryChangeAndSetTextOnlyForASingleLine)
{
    Make();
    MessageRecorder rec(parent);
    // The click is what gives the edit the focus, so typing afterwards reaches it.
    robot.Click(edit);
    EXPECT_EQ(Codes(rec), std::vector<UINT>{EN_SETFOCUS});
    rec.Clear();
    robot.Type(L"ab");
    EXPECT_EQ(Text(), L"ab");
    // Two characters give two pairs: each one is reported before and after it shows, not once for
    // the whole string.
    EXPECT_EQ(Codes(rec), (std::vector<UINT>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY));
    rec.Clear();
    SetWindowText(edit, L"set");
    // Setting the text notifies like typing does, but it clears the modified flag and puts the
    // caret back at the start.
    EXPECT_EQ(Codes(rec), (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));
    EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY));
    EXPECT_EQ(Sel(), std::make_pair(0, 0));

    HWND multi = parent.Add(WC_EDIT, ES_MULTILINE, CRect(10, 50, 210, 150), kEditId + 1);
    rec.Clear();
    SetWindowText(multi, L"one\r\ntwo");
    // Looks at every WM_COMMAND rather than at Codes, which would be empty here anyway because
    // this edit has a different id.
    EXPECT_TRUE(rec.MessagesOf({WM_COMMAND}).empty());
    EXPECT_EQ(Text(multi), L"one\r\ntwo");
    rec.Clear();
    SetFocus(multi);
    // The multi-line edit's own focus notification is filtered out by its id, leaving just the
    // loss of focus of the first edit.
    EXPECT_EQ(Codes(rec), std::vector<UINT>{EN_KILLFOCUS});
}

// A subclass that keeps digits out and the Delete key away from the edit.
WNDPROC g_editProc = nullptr;
// Returning 0 without forwarding is what swallows a message. Digits are caught as characters and
// Delete as a key press, since Delete produces no character; the rest goes on to the saved
// procedure.
LRESULT NoDigitsProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CHAR && wParam >= L'0' && wParam <= L'9')
        return 0;
    if (msg == WM_KEYDOWN && wParam == VK_DELETE)
        return 0;
    return CallWindowProc(g_editProc, hwnd, msg, wParam, lParam);
}

TEST_F(EditTest, SubclassSeesCharactersAndKeysFirstAndMaySwallowThem)
{
    Make();
    // The call returns the procedure it replaces, and NoDigitsProc forwards to it, so it must be
    // stored before the next message reaches the edit.
    g_editProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NoDigitsProc)));
    SetFocus(edit);
    robot.Type(L"a1b2c");
    EXPECT_EQ(Text(), L"abc");
    robot.Press(VK_HOME);
    robot.Press(VK_DELETE);
    EXPECT_EQ(Text(), L"abc");
    // Home left the caret at 0, where Backspace has nothing to remove. One step right puts it
    // behind the "a", which Backspace then deletes.
    robot.Press(VK_RIGHT);
    robot.Press(VK_BACK);  // not swallowed
    EXPECT_EQ(Text(), L"bc");
    // The edit gets its own procedure back before the fixture is torn down.
    SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_editProc));
}

TEST_F(EditTest, KeysTheEditDoesNotUseGetTheDefaultHandling)
{
    Make();
    MessageRecorder rec(parent);
    SetFocus(edit);
    // The parent hears of these keys only because the edit hands them to the default procedure. F1
    // becomes a help request, while Shift+F10 and the menu key each ask for a context menu, hence
    // two of those.
    robot.Press(VK_F1);
    robot.Press(VK_F10, kShift);
    robot.Press(VK_APPS);
    EXPECT_EQ(rec.MessagesOf({WM_HELP, WM_CONTEXTMENU}), (std::vector<UINT>{WM_HELP, WM_CONTEXTMENU, WM_CONTEXTMENU}));
}

TEST_F(EditTest, TypingPastTheLimitIsRefusedWithMaxText)
{
    Make();
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT), 30000);
    SendMessage(edit, EM_LIMITTEXT, 5);
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT), 5);
    SetFocus(edit);
    MessageRecorder rec(parent);
    // With a limit of 5, "a" to "e" are accepted with one change each, and "f" and "g" are refused
    // with one EN_MAXTEXT each.
    robot.Type(L"abcdefg");
    EXPECT_EQ(Text(), L"abcde");
    EXPECT_EQ(Count(rec, EN_MAXTEXT), 2);
    EXPECT_EQ(Count(rec, EN_CHANGE), 5);
    // A replacement is cut to what fits.
    SendMessage(edit, EM_SETSEL, 1, 3);
    // Removing "bc" from "abcde" leaves three characters, so two of the four new ones fit: "WX"
    // goes in, "YZ" is dropped, and the cut counts as the third EN_MAXTEXT.
    SendMessage(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"WXYZ"));
    EXPECT_EQ(Text(), L"aWXde");
    EXPECT_EQ(Count(rec, EN_MAXTEXT), 3);
    // Selected text can still be replaced by typing.
    SendMessage(edit, EM_SETSEL, 0, -1);
    // The text is shorter than the limit here, but the whole of it is selected, so the typed
    // letter takes its place instead of joining it.
    robot.Type(L"q");
    EXPECT_EQ(Text(), L"q");
}

TEST_F(EditTest, SelectionReplaceAndUndo)
{
    Make(ES_AUTOHSCROLL, CRect(10, 10, 210, 32), L"hello world");
    SendMessage(edit, EM_SETSEL, 0, -1);
    EXPECT_EQ(Sel(), std::make_pair(0, 11));
    // Without pointers the bounds come back in the return value alone, start in the low word and
    // end in the high word.
    EXPECT_EQ(SendMessage(edit, EM_GETSEL), MAKELRESULT(0, 11));
    SendMessage(edit, EM_SETSEL, 8, 2);  // reversed: reported in order
    EXPECT_EQ(Sel(), std::make_pair(2, 8));
    // A start of -1 drops the selection. The test checks only that both ends meet, not where the
    // caret lands.
    SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(Sel().first, Sel().second);
    // An end beyond the text is cut to its length, so 99 becomes 11.
    SendMessage(edit, EM_SETSEL, 6, 99);
    EXPECT_EQ(Sel(), std::make_pair(6, 11));

    MessageRecorder rec(parent);
    EXPECT_FALSE(SendMessage(edit, EM_CANUNDO));
    // Replaces the selected "world" at 6 to 11. The undo below must bring back that selection as
    // well as the text.
    SendMessage(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"there"));
    EXPECT_EQ(Text(), L"hello there");
    EXPECT_EQ(Codes(rec), (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));
    EXPECT_TRUE(SendMessage(edit, EM_CANUNDO));
    EXPECT_TRUE(SendMessage(edit, EM_UNDO));
    EXPECT_EQ(Text(), L"hello world");
    EXPECT_EQ(Sel(), std::make_pair(6, 11));
    EXPECT_TRUE(SendMessage(edit, WM_UNDO));  // undoing the undo
    EXPECT_EQ(Text(), L"hello there");

    // The caret stands behind "there" after the second undo, so the mark is appended. FALSE asks
    // for a change that can't be undone.
    SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"!"));
    EXPECT_FALSE(SendMessage(edit, EM_CANUNDO));  // not undoable, and the old undo is gone

    // Typing is undone as a whole, through Ctrl+Z.
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, 0);
    robot.Type(L"Oh, ");
    EXPECT_EQ(Text(), L"Oh, hello there!");
    // Four typed characters make one undo step, so a single Ctrl+Z removes all of "Oh, ".
    robot.Press('Z', kCtrl);
    EXPECT_EQ(Text(), L"hello there!");
    // Undoing again would otherwise put "Oh, " back, as undo works in both directions. With the
    // buffer emptied the request fails and the text stays.
    SendMessage(edit, EM_EMPTYUNDOBUFFER);
    EXPECT_FALSE(SendMessage(edit, EM_UNDO));
    EXPECT_EQ(Text(), L"hello there!");
}

TEST_F(EditTest, KeyboardMovesSelectsAndDeletes)
{
    Make(ES_AUTOHSCROLL, CRect(10, 10, 210, 32), L"alpha beta gamma");
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 16, 16);
    // Words start at 0, 6 and 11 in this text of 16 characters, so Ctrl+Left goes from the end to
    // 11, and with Shift it extends the selection to 6.
    robot.Press(VK_LEFT, kCtrl);
    EXPECT_EQ(Sel(), std::make_pair(11, 11));
    robot.Press(VK_LEFT, kCtrl | kShift);
    EXPECT_EQ(Sel(), std::make_pair(6, 11));
    // Deletes the selected "beta " with its trailing space and leaves the caret at 6, where the
    // next selection starts.
    robot.Press(VK_BACK);
    EXPECT_EQ(Text(), L"alpha gamma");
    robot.Press(VK_HOME, kShift);
    EXPECT_EQ(Sel(), std::make_pair(0, 6));
    robot.Press(VK_RIGHT);  // collapses to the selection's end
    EXPECT_EQ(Sel(), std::make_pair(6, 6));
    // With nothing selected, Ctrl+Delete removes from the caret at 6 to the end, taking "gamma".
    robot.Press(VK_DELETE, kCtrl);
    EXPECT_EQ(Text(), L"alpha ");
    robot.Press(VK_HOME);
    robot.Press(VK_DELETE);
    EXPECT_EQ(Text(), L"lpha ");
    robot.Press('A', kCtrl);
    EXPECT_EQ(Sel(), std::make_pair(0, 5));
    robot.Press(VK_END);
    EXPECT_EQ(Sel(), std::make_pair(5, 5));
    EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE), DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
}

TEST_F(EditTest, CopyCutAndPasteGoThroughTheClipboard)
{
    Make(ES_AUTOHSCROLL, CRect(10, 10, 210, 32), L"copy me");
    HWND other = parent.Add(WC_EDIT, ES_AUTOHSCROLL, CRect(10, 40, 210, 62), kEditId + 1, L"<>");
    HWND secret = parent.Add(WC_EDIT, ES_AUTOHSCROLL | ES_PASSWORD, CRect(10, 70, 210, 92), kEditId + 2, L"hidden");
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 5, 7);
    robot.Press('C', kCtrl);
    SetFocus(other);
    // The caret goes between the two brackets, so the pasted "me" lands inside them.
    SendMessage(other, EM_SETSEL, 1, 1);
    robot.Press('V', kCtrl);
    EXPECT_EQ(Text(other), L"<me>");
    SendMessage(other, EM_SETSEL, 0, 1);
    robot.Press('X', kCtrl);
    EXPECT_EQ(Text(other), L"me>");
    SendMessage(other, EM_SETSEL, 3, 3);
    robot.Press(VK_INSERT, kShift);
    EXPECT_EQ(Text(other), L"me><");
    // A password is never copied out.
    SendMessage(secret, EM_SETSEL, 0, -1);
    // The clipboard still holds the "<" from the cut above. Pasting over everything in the other
    // edit shows it: had the copy worked, the text would be "hidden".
    SendMessage(secret, WM_COPY);
    SendMessage(other, EM_SETSEL, 0, -1);
    SendMessage(other, WM_PASTE);
    EXPECT_EQ(Text(other), L"<");
    EXPECT_EQ(SendMessage(secret, EM_GETPASSWORDCHAR), L'*');
}

TEST_F(EditTest, StylesFilterWhatIsTyped)
{
    // These edits are made without Make, so the fixture's edit stays null and Text needs a handle
    // each time.
    HWND number = parent.Add(WC_EDIT, ES_NUMBER, CRect(10, 10, 210, 32), 1);
    HWND upper = parent.Add(WC_EDIT, ES_UPPERCASE, CRect(10, 40, 210, 62), 2);
    HWND readOnly = parent.Add(WC_EDIT, ES_READONLY, CRect(10, 70, 210, 92), 3, L"fixed");
    SetFocus(number);
    robot.Type(L"1a2-3");
    EXPECT_EQ(Text(number), L"123");
    SetFocus(upper);
    robot.Type(L"Mixed");
    EXPECT_EQ(Text(upper), L"MIXED");
    SetFocus(readOnly);
    robot.Type(L"x");
    robot.Press(VK_BACK);
    EXPECT_EQ(Text(readOnly), L"fixed");
    SendMessage(readOnly, EM_SETREADONLY, FALSE);
    // The refused keys never moved the caret from the start, which is why the mark goes in front
    // of "fixed".
    robot.Type(L"!");
    EXPECT_EQ(Text(readOnly), L"!fixed");
}

TEST_F(EditTest, MouseClickPlacesTheCaretDragSelectsAndDoubleClickTakesAWord)
{
    Make(ES_AUTOHSCROLL, CRect(10, 10, 210, 32), L"one two three");
    const CPoint p4 = CharPos(4), p7 = CharPos(7);
    EXPECT_LT(p4.x, p7.x);
    EXPECT_EQ(LOWORD(SendMessage(edit, EM_CHARFROMPOS, 0, p4.ToLParam())), 4);
    // One pixel right of the character's left edge is still nearer to that edge than to the next
    // one, so the caret goes to 4.
    robot.Click(edit, CPoint(p4.x + 1, p4.y + 3));
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(Sel(), std::make_pair(4, 4));
    robot.Drag(edit, CPoint(p4.x + 1, p4.y + 3), edit, CPoint(p7.x + 1, p7.y + 3));
    EXPECT_EQ(Sel(), std::make_pair(4, 7));
    // Moves the clock on so that the drag's button press isn't taken as part of the double click
    // that follows.
    robot.Advance(1000);
    const CPoint p9 = CharPos(9);
    // Index 9 is the "h" of "three", inside the word, and the selection grows both ways to 8 and
    // 13.
    robot.DoubleClick(edit, CPoint(p9.x + 1, p9.y + 3));
    EXPECT_EQ(Sel(), std::make_pair(8, 13));
    EXPECT_EQ(SendMessage(edit, EM_POSFROMCHAR, 13), -1);  // past the last character
}

TEST_F(EditTest, SingleLineScrollsToTheCaretOrRefusesWhatDoesNotFit)
{
    Make(ES_AUTOHSCROLL, CRect(10, 10, 70, 32));
    HWND fixed = parent.Add(WC_EDIT, 0, CRect(10, 40, 70, 62), kEditId + 1);
    SetFocus(edit);
    robot.Type(L"a rather long line of text");
    EXPECT_EQ(Text(), L"a rather long line of text");
    CRect client;
    GetClientRect(edit, client);
    // The text has 26 characters, so 25 is the last one; asking for 26 would give no position.
    const CPoint last = CharPos(25);
    EXPECT_TRUE(client.PtInRect(last));
    EXPECT_LT(CharPos(0).x, 0);  // scrolled out on the left
    robot.Press(VK_HOME);
    EXPECT_GE(CharPos(0).x, 0);

    MessageRecorder rec(parent);
    SetFocus(fixed);
    // Twenty wide letters can't fit in 60 pixels. How many do depends on the font, so the test
    // derives the number of refusals from what was kept.
    const std::wstring wide(20, L'W');
    robot.Type(wide);
    const std::wstring kept = Text(fixed);
    ASSERT_GT(kept.size(), 0u);
    ASSERT_LT(kept.size(), wide.size());
    int maxText = 0;
    // Counted by hand because Count looks only at the fixture's edit, and this is the second one.
    for (const auto& m : rec.Messages())
        maxText += m.message == WM_COMMAND && m.code == EN_MAXTEXT;
    EXPECT_EQ(maxText, static_cast<int>(wide.size() - kept.size()));  // one for each refused character
}

TEST_F(EditTest, MultiLineLinesWrapReturnAndScrolling)
{
    Make(ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL, CRect(10, 10, 130, 70), L"first line\r\nsecond");
    // In a dialog it claims Return only; Tab, Shift+Tab and Escape stay with the dialog manager.
    const auto codeFor = [&](UINT vk) {
        // A dialog passes the pending key message along with its question, and the answer depends
        // on that key. Without a message only the plain flags come back.
        MSG key{edit, WM_KEYDOWN, vk, 0, 0, {}};
        return SendMessage(edit, WM_GETDLGCODE, vk, reinterpret_cast<LPARAM>(&key));
    };
    const LRESULT plain = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE), plain);
    EXPECT_EQ(codeFor(VK_RETURN), plain | DLGC_WANTMESSAGE);
    for (UINT vk : {VK_TAB, VK_ESCAPE})
        EXPECT_EQ(codeFor(vk), plain) << vk;
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT), 2);
    // The first line has 10 characters and its line break takes 2 more, so the second starts at
    // 12.
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 1), 12);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 5), -1);
    // This message takes a character index, not a line number: 13 lies in "second", which has 6
    // characters.
    EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 13), 6);
    wchar_t buffer[16] = {};
    // The first element tells the control how many characters fit. The copied line need not be
    // terminated, so the string below is built from the returned length.
    buffer[0] = 16;
    EXPECT_EQ(SendMessage(edit, EM_GETLINE, 0, reinterpret_cast<LPARAM>(buffer)), 10);
    EXPECT_EQ(std::wstring(buffer, 10), L"first line");

    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 5, 5);
    robot.Type(L"\r");
    EXPECT_EQ(Text(), L"first\r\n line\r\nsecond");
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1)), 1);
    robot.Press(VK_DOWN);
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1)), 2);

    // Without horizontal scrolling, long lines wrap at word boundaries.
    SetWindowText(edit, L"one two three four five six seven eight nine ten");
    // The exact number of wrapped lines depends on the font, so the checks ask only for more than
    // two and for a break after a space.
    const LRESULT lines = SendMessage(edit, EM_GETLINECOUNT);
    EXPECT_GT(lines, 2);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 1) > 0, true);
    const int second = static_cast<int>(SendMessage(edit, EM_LINEINDEX, 1));
    EXPECT_EQ(Text()[static_cast<std::size_t>(second - 1)], L' ');  // broken after a space

    // Typing below the last visible line scrolls, and the bar follows.
    SendMessage(edit, EM_SETSEL, 0, -1);
    // Replaces everything with eight one-digit lines, more than the 60-pixel height can show.
    robot.Type(L"1\r2\r3\r4\r5\r6\r7\r8");
    const LRESULT top = SendMessage(edit, EM_GETFIRSTVISIBLELINE);
    EXPECT_GT(top, 0);
    EXPECT_EQ(GetScrollPos(edit, SB_VERT), top);
    MessageRecorder rec(parent);
    // Sent as the scroll bar would send it. The view, the bar and the notification must all agree
    // on one line up.
    SendMessage(edit, WM_VSCROLL, SB_LINEUP);
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE), top - 1);
    EXPECT_EQ(GetScrollPos(edit, SB_VERT), top - 1);
    EXPECT_EQ(Codes(rec), std::vector<UINT>{EN_VSCROLL});
}

TEST_F(EditTest, MultiLineWithHorizontalScrollingKeepsLongLinesAndReportsBarScrolls)
{
    Make(ES_MULTILINE | ES_AUTOHSCROLL | WS_HSCROLL, CRect(10, 10, 130, 90));
    SetFocus(edit);
    robot.Type(L"a line much longer than the control is wide\rshort");
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT), 2);  // no wrapping
    // Typing ended on the short second line, so the caret goes up first and then to the far end of
    // the long line.
    robot.Press(VK_UP);
    robot.Press(VK_END);
    EXPECT_GT(GetScrollPos(edit, SB_HORZ), 0);  // scrolled to the caret
    MessageRecorder rec(parent);
    robot.Press(VK_HOME, kCtrl);
    EXPECT_EQ(GetScrollPos(edit, SB_HORZ), 0);
    EXPECT_TRUE(Codes(rec).empty());         // keyboard scrolling is not reported
    // The control is 80 pixels high, so the bar takes the lower 17 and an offset of 8 hits its
    // middle.
    robot.Click(edit, CPoint(110, 63 + 8));  // the bar's right arrow, below the 63-pixel client area
    EXPECT_EQ(Codes(rec), std::vector<UINT>{EN_HSCROLL});
    EXPECT_GT(GetScrollPos(edit, SB_HORZ), 0);
}

TEST_F(EditTest, CaretBlinksOnTheClockWhileFocused)
{
    Make(ES_AUTOHSCROLL, CRect(10, 10, 210, 32), L"x");
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, 0);
    robot.Pump();
    const CPoint at = CharPos(0);
    // Four pixels down from the top of the character cell, well within the caret's height.
    const CPoint caretPixel(at.x, at.y + 4);
    const COLORREF on = robot.PixelAt(edit, caretPixel);
    EXPECT_EQ(on, GetSysColor(COLOR_WINDOWTEXT));
    // The extra 5 ms put the sample just after the blink, and the next full period lands equally
    // far behind the following one.
    robot.Advance(kCaretBlinkMs + 5);
    EXPECT_EQ(robot.PixelAt(edit, caretPixel), GetSysColor(COLOR_WINDOW));
    robot.Advance(kCaretBlinkMs);
    EXPECT_EQ(robot.PixelAt(edit, caretPixel), on);
    // The caret is in its visible phase now, so the background colour afterwards can come only
    // from losing the focus.
    SetFocus(parent);
    robot.Pump();
    EXPECT_EQ(robot.PixelAt(edit, caretPixel), GetSysColor(COLOR_WINDOW));
}

// What a blink asks to repaint, seen as the edit's WM_PAINT is taken from the queue.
std::vector<CRect> g_blinkUpdates;
// A hook procedure gets no context of its own, so the test hands it the window and takes the
// results through globals.
HWND g_blinkEdit = nullptr;

// Runs as a message leaves the queue, before the edit paints, while the area to repaint can still
// be asked for. FALSE leaves the background alone, and each message is passed on to the next hook.
LRESULT RecordEditUpdate(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg->message == WM_PAINT && msg->hwnd == g_blinkEdit)
    {
        RECT r{};
        GetUpdateRect(g_blinkEdit, &r, FALSE);
        g_blinkUpdates.push_back(CRect(r));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(EditTest, ABlinkRepaintsOnlyTheCaret)
{
    Make(ES_AUTOHSCROLL, CRect(10, 10, 210, 32), L"xyz");
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 1, 1);
    // Finishes the painting caused by focus and selection, so that only the blink is recorded.
    robot.Pump();
    g_blinkEdit = edit;
    g_blinkUpdates.clear();
    HHOOK hook = SetWindowsHookEx(WH_GETMESSAGE, &RecordEditUpdate, nullptr, GetCurrentThreadId());
    // Long enough for one blink and too short for a second, so exactly one repaint is expected.
    robot.Advance(kCaretBlinkMs + 5);
    UnhookWindowsHookEx(hook);
    ASSERT_EQ(g_blinkUpdates.size(), 1u);
    const CPoint at = CharPos(1);
    EXPECT_EQ(g_blinkUpdates[0].TopLeft(), at);
    EXPECT_EQ(g_blinkUpdates[0].Width(), 1);
    // The caret's height follows the font, so a range is checked, while its place and its width of
    // one pixel are exact.
    EXPECT_GT(g_blinkUpdates[0].Height(), 8);
    EXPECT_LT(g_blinkUpdates[0].Height(), 20);
}

}  // namespace
