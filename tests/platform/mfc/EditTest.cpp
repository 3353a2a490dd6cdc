// CEdit over a real edit control: lines, selection, undo and character positions as a
// user leaves them.
#include <gtest/gtest.h>

#include "ControlTestParent.h"
#include "platform/mfc/Edit.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

namespace
{

constexpr int kId = 50;

class EditTest : public ::testing::Test
{
protected:
    Robot robot;
    CControlTestParent parent;
    CEdit edit;
};

TEST_F(EditTest, LinesOfAMultiLineEdit)
{
    ASSERT_TRUE(
        edit.Create(WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, CRect(10, 10, 300, 200), &parent, kId));
    edit.SetFocus();
    // Each \r is typed as the Enter key and starts a new line.
    robot.Type(L"first line\rsecond\rthird one");
    EXPECT_EQ(edit.GetLineCount(), 3);
    EXPECT_EQ(edit.GetLine(1), L"second");
    EXPECT_EQ(edit.GetLine(2), L"third one");
    EXPECT_TRUE(edit.GetLine(3).IsEmpty());
    // The position of the line's first character. LineLength takes such a position, not a line
    // number.
    const int second = edit.LineIndex(1);
    EXPECT_EQ(edit.LineLength(second), 6);
    EXPECT_EQ(edit.LineFromChar(second + 2), 1);
    EXPECT_EQ(edit.LineIndex(7), -1);

    TCHAR shortBuffer[4] = {};
    EXPECT_EQ(edit.GetLine(0, shortBuffer, 4), 4);  // as much as fits, no terminator
    // The length is given because the four characters fill the buffer and leave no room for a
    // terminator.
    EXPECT_EQ(CString(shortBuffer, 4), L"firs");

    const CPoint at = edit.PosFromChar(static_cast<UINT>(second + 3));
    // The result packs the character index into the low word and the line into the high word.
    EXPECT_EQ(LOWORD(static_cast<DWORD>(edit.CharFromPos(at))), second + 3);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(edit.CharFromPos(at))), 1);
    EXPECT_EQ(edit.PosFromChar(999), CPoint(-1, -1));
}

TEST_F(EditTest, SelectionReplacementUndoAndModifiedFlag)
{
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 300, 34), &parent, kId));
    edit.SetWindowText(L"Solid line");
    // Cleared so that the flag checked later can only come from ReplaceSel.
    edit.SetModify(FALSE);
    MessageRecorder recorder(parent);

    edit.SetSel(0, 5);
    int start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    // The form without arguments packs start and end into one value.
    EXPECT_EQ(edit.GetSel(), MAKELONG(0, 5));
    edit.ReplaceSel(L"Dashed", TRUE);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, L"Dashed line");
    EXPECT_TRUE(edit.GetModify());
    EXPECT_EQ(recorder.NotificationCodes().back(), EN_CHANGE);
    ASSERT_TRUE(edit.CanUndo());
    EXPECT_TRUE(edit.Undo());
    edit.GetWindowText(text);
    EXPECT_EQ(text, L"Solid line");
    edit.EmptyUndoBuffer();
    EXPECT_FALSE(edit.CanUndo());

    edit.SetLimitText(12);
    EXPECT_EQ(edit.GetLimitText(), 12u);
    edit.SetSel(-1, 0);
    // Puts the caret behind the 10 characters of "Solid line". With a limit of 12, just two more
    // fit, the space and the "a".
    edit.SetSel(static_cast<DWORD>(MAKELONG(10, 10)));
    edit.ReplaceSel(L" and more");
    edit.GetWindowText(text);
    EXPECT_EQ(text, L"Solid line a");  // cut at the limit

    // Typing is refused from here on, so the "x" below must not appear.
    EXPECT_TRUE(edit.SetReadOnly());
    EXPECT_NE(edit.GetStyle() & ES_READONLY, 0u);
    edit.SetFocus();
    robot.Type(L"x");
    edit.GetWindowText(text);
    EXPECT_EQ(text, L"Solid line a");
}

}  // namespace
