// Message boxes as a user answers them: button sets, default button, Escape, the text
// and the icon.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ctl/ControlRegistry.h"
#include "platform/dlg/Dialog.h"
#include "platform/dlg/MessageBox.h"
#include "platform/gdi/SysColors.h"
#include "platform/testkit/Robot.h"

namespace
{

// Children are walked in z-order and their ids come back in that order, so comparing the result
// with an expected list checks the sequence of the buttons as well as the set. Children of another
// class are skipped.
std::vector<int> ButtonIds(HWND box)
{
    std::vector<int> ids;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (GetClassNameOf(c) == L"Button")
            ids.push_back(GetDlgCtrlID(c));
    return ids;
}

struct ButtonSet
{
    UINT type;
    std::vector<int> buttons;
    int returnAnswer;  // what Return gives: the default button
};

class MessageBoxSets : public ::testing::TestWithParam<ButtonSet>
{};

// MessageBox does not return until the box is answered, so the handler has to be in place first
// and does its work while the box is open. It reads the buttons and the focus before pressing
// Return, because that press ends the box. The focused button must also be the one Return answers
// with, so returnAnswer serves both checks.
TEST_P(MessageBoxSets, ShowsTheSetAndReturnPressesTheDefaultButton)
{
    Robot robot;
    InitCommonControls();
    const ButtonSet set = GetParam();
    std::vector<int> shown;
    int focused = 0;
    robot.OnModal(L"Question", [&](HWND box, Robot& r) {
        shown = ButtonIds(box);
        focused = GetDlgCtrlID(GetFocus());
        r.Press(VK_RETURN);
    });
    EXPECT_EQ(MessageBox(nullptr, L"Go on?", L"Question", set.type), set.returnAnswer);
    EXPECT_EQ(shown, set.buttons);
    EXPECT_EQ(focused, set.returnAnswer);
}

// The last row asks for the fourth button of a set of two and expects the last one, IDNO.
INSTANTIATE_TEST_SUITE_P(
    Types, MessageBoxSets,
    ::testing::Values(ButtonSet{MB_OK, {IDOK}, IDOK}, ButtonSet{MB_OKCANCEL, {IDOK, IDCANCEL}, IDOK},
                      ButtonSet{MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL},
                      ButtonSet{MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
                      ButtonSet{0x134, {IDYES, IDNO}, IDNO},  // Yes/No, warning, No default
                      ButtonSet{MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDRETRY},
                      ButtonSet{MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, {IDABORT, IDRETRY, IDIGNORE}, IDRETRY},
                      ButtonSet{MB_YESNO | MB_DEFBUTTON4, {IDYES, IDNO}, IDNO}));

TEST(MessageBox, EscapeCancelsOrAnswersOkAndIsIgnoredWithoutEither)
{
    Robot robot;
    InitCommonControls();
    // One handler answers both of the next boxes, as they share its title.
    robot.OnModal(L"Box", [](HWND, Robot& r) { r.Press(VK_ESCAPE); });
    EXPECT_EQ(MessageBox(nullptr, L"text", L"Box", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, L"text", L"Box", MB_OK), IDOK);
    // With neither Cancel nor OK, Escape must leave the box open so that the click on Yes still
    // finds it. Had Escape closed it, the answer would not be IDYES.
    robot.OnModal(L"Box", [](HWND box, Robot& r) {
        r.Press(VK_ESCAPE);
        r.ClickControl(box, IDYES);
    });
    EXPECT_EQ(MessageBox(nullptr, L"text", L"Box", MB_YESNO), IDYES);
    robot.OnModal(L"Box", [](HWND box, Robot& r) { r.ClickControl(box, IDNO); });
    EXPECT_EQ(MessageBox(nullptr, L"text", L"Box", MB_YESNO | MB_ICONQUESTION), IDNO);
}

TEST(MessageBox, TitleTextWrapIconAndOwner)
{
    Robot robot;
    InitCommonControls();
    HWND owner = CreateWindowEx(0, L"Button", L"owner", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 50, 50, 500, 400,
                                nullptr, nullptr, nullptr, nullptr);
    const std::wstring longText(60, L'w');
    // The two spaces are the places to break, so each long word can take a line of its own.
    const std::wstring words = longText + L" " + longText + L" " + longText;
    bool ownerDisabled = false;
    int textHeight = 0, shortHeight = 0;
    COLORREF iconPixel = 0, plainPixel = 0;
    std::wstring text;
    robot.OnModal(L"Careful", [&](HWND box, Robot& r) {
        // This can only be seen while the box is up; after the call the owner must be enabled and
        // active again.
        ownerDisabled = !IsWindowEnabled(owner);
        HWND label = GetDlgItem(box, kMessageBoxTextId);
        text = GetWindowTextString(label);
        RECT rc{};
        GetClientRect(label, &rc);
        textHeight = rc.bottom;
        iconPixel = r.PixelAt(box, CPoint(12 + 16, 12 + 16));
        r.Press(VK_RETURN);
    });
    EXPECT_EQ(MessageBox(owner, words.c_str(), L"Careful", MB_OK | MB_ICONERROR), IDOK);
    // The one-line box gives the height of a single line, against which the three words are
    // measured, and the colour of the same point when no icon is there.
    robot.OnModal(L"Plain", [&](HWND box, Robot& r) {
        RECT rc{};
        GetClientRect(GetDlgItem(box, kMessageBoxTextId), &rc);
        shortHeight = rc.bottom;
        plainPixel = r.PixelAt(box, CPoint(12 + 16, 12 + 16));
        r.Press(VK_RETURN);
    });
    EXPECT_EQ(MessageBox(owner, L"One line", L"Plain", MB_OK), IDOK);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(text, words);
    EXPECT_GE(textHeight, 3 * shortHeight) << "a long text wraps to several lines";
    EXPECT_NE(iconPixel, GetSysColor(COLOR_BTNFACE)) << "the error icon is drawn";
    EXPECT_EQ(plainPixel, GetSysColor(COLOR_BTNFACE)) << "no icon, no glyph";
}

}  // namespace
