// The colour dialog library through its exports, loaded by name, with the robot working
// the dialog as a user would.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "hostlibs/tintdlg/IndexColors.h"
#include "hostlibs/tintdlg/TintControls.h"
#include "hostlibs/tintdlg/TintDialogIds.h"
#include "hostlibs/tintdlg/TintDlgApi.h"
#include "platform/base/Color.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/Edit.h"
#include "platform/ctl/TabControl.h"
#include "platform/dlg/Dialog.h"
#include "platform/testkit/Robot.h"
#include "platform/win/Module.h"

namespace
{

// The robot picks the answer for a dialog by this title, so it must match the English caption
// exactly.
constexpr const wchar_t* kTitle = L"Select Colour";
// Handed to the dialog as its field colour, and therefore also what a preview without a colour
// shows.
constexpr COLORREF kWhite = 0xFFFFFF;

// The index is passed on unchecked, so that tests can build colours such as 300 that name no cell.
ZrCmDialogColor IndexColor(int index)
{
    ZrCmDialogColor color;
    color.setColorIndex(index);
    return color;
}

ZrCmDialogColor TrueColor(int r, int g, int b)
{
    ZrCmDialogColor color;
    color.setRGB(r, g, b);
    return color;
}

// Inside an answer, input waits for the dialog's loop; this handles it as that loop does,
// through the dialog manager, so that a test can look at the dialog between steps.
void PumpDialog(HWND dialog)
{
    MSG msg;
    // PeekMessage does not wait, so the loop ends as soon as the queue is empty and the answer can
    // go on.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        // IsDialogMessage turns Tab, Return, Escape and the arrows into dialog actions and
        // dispatches what it takes, so such a message must not be dispatched a second time.
        if (IsDialogMessage(dialog, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

std::wstring ItemText(HWND dialog, int id) { return GetWindowTextString(GetDlgItem(dialog, id)); }

// The grid itself is asked where the cell lies, so tests do not depend on its layout. The point is
// relative to the grid, as the robot's Click and PixelAt are given it.
CPoint CellCentre(HWND dialog, int index)
{
    RECT r{};
    EXPECT_TRUE(SendDlgItemMessage(dialog, kTintGridId, TSG_GETCELLRECT, static_cast<WPARAM>(index),
                                   reinterpret_cast<LPARAM>(&r)));
    return CRect(r).CenterPoint();
}

// The middle of a preview's upper left quarter: off the line that crosses out "no colour".
CPoint PreviewPoint(HWND dialog, int id)
{
    CRect r;
    GetClientRect(GetDlgItem(dialog, id), &r);
    // A client rectangle starts at 0,0, so a quarter of its size is already the point: 40 by 20
    // gives 10,5.
    return CPoint(r.Width() / 4, r.Height() / 4);
}

// A test passes Run an answer, which the robot plays once the dialog is up. The library's call
// returns when the answer has closed the dialog, and the test then checks the return value and the
// result. The library is loaded and freed around each test.
class ColorDialogLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog holds a tab control, whose window class must be registered before the dialog
        // can be created.
        InitCommonControls();
        // A failed assertion here skips the test body but not TearDown, which is why TearDown
        // checks the module for null.
        module = LoadLibrary(L"tintdlg.dll");
        ASSERT_NE(module, nullptr);
        doDialog = GetProcAddressAs<DoColorDialogTrueColorFn>(module, "DoColorDialogTrueColor");
        ASSERT_NE(doDialog, nullptr);
        const auto init = GetProcAddressAs<InitColorDLLFn>(module, "InitColorDLL");
        ASSERT_NE(init, nullptr);
        init();
        // A real, visible owner lets a test check that it is enabled again after the modal dialog.
        owner = CreateWindowEx(0, L"Static", L"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 200, nullptr,
                               nullptr, nullptr, nullptr);
        robot.Pump();
    }
    void TearDown() override
    {
        // The function pointers taken from the module are dead once it is freed, so this comes
        // last.
        DestroyWindow(owner);
        if (module)
            FreeLibrary(module);
    }

    // Runs the dialog as the editor does (white field, page by start colour, all pages); the
    // answer works it. `result` starts as a sentinel so that an untouched result shows.
    int Run(const ZrCmDialogColor& start, Robot::Answer answer)
    {
        // The answer must be registered first, because the library's call does not return until
        // the dialog is closed.
        robot.OnModal(kTitle, std::move(answer));
        result = TrueColor(1, 2, 3);
        // Arrow keys start from this cell when nothing is chosen, so one press to the right leads
        // to index 1.
        const ZrCmDialogColor cursor = IndexColor(0);
        return doDialog(nullptr, &result, &start, &cursor, kWhite, kTintPageForStartColor, owner, L"", kTintAllPages);
    }

    // Static, so that answers without a capture can call it. The messages are pumped at the end so
    // that the page has changed before the test looks at it. Tab 0 is the index page, tab 1 the
    // true-colour page.
    static void ClickTab(Robot& r, HWND dialog, int tab)
    {
        HWND tabs = GetDlgItem(dialog, kTintTabsId);
        RECT rect{};
        SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&rect));
        r.Click(tabs, CRect(rect).CenterPoint());
        PumpDialog(dialog);
    }

    Robot robot;
    HMODULE module = nullptr;
    DoColorDialogTrueColorFn doDialog = nullptr;
    HWND owner = nullptr;
    ZrCmDialogColor result;
};

TEST_F(ColorDialogLibrary, ClickingIndexOneChoosesItAndShowsItsNumberAndRgb)
{
    const int answer = Run(TrueColor(10, 20, 30), [](HWND dialog, Robot& r) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kTintGridId))) << "a true colour opens the true-colour page";
        ClickTab(r, dialog, 0);
        HWND grid = GetDlgItem(dialog, kTintGridId);
        ASSERT_TRUE(IsWindowVisible(grid));
        r.Click(grid, CellCentre(dialog, 1));
        PumpDialog(dialog);
        EXPECT_EQ(SendMessage(grid, TSG_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(ItemText(dialog, kTintIndexTextId), L"Index colour: 1");
        EXPECT_EQ(ItemText(dialog, kTintIndexRgbTextId), L"Red, green, blue: 255,0,0");
        // The new preview follows the click at once, while the old one keeps the start colour
        // until the dialog closes.
        EXPECT_EQ(r.PixelAt(GetDlgItem(dialog, kTintNewId), PreviewPoint(dialog, kTintNewId)), RGB(255, 0, 0));
        EXPECT_EQ(r.PixelAt(GetDlgItem(dialog, kTintOldId), PreviewPoint(dialog, kTintOldId)), RGB(10, 20, 30));
        r.ClickControl(dialog, IDOK);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(result.isByIndex());
    EXPECT_EQ(result.colorIndex(), 1);
    // An index answer carries its red, green and blue as well, so callers need no table of their
    // own.
    EXPECT_EQ(RGB(result.red(), result.green(), result.blue()), RGB(255, 0, 0));
    // Shows that the dialog really came up and was worked, so the checks inside the answer did
    // run.
    EXPECT_EQ(robot.AnswersRun(), 1);
}

TEST_F(ColorDialogLibrary, SwatchesShowTheIndexColours)
{
    Run(IndexColor(7), [](HWND dialog, Robot& r) {
        HWND grid = GetDlgItem(dialog, kTintGridId);
        // Both ends of the range and some between. Cell 7 is the chosen one, and its centre must
        // still show its plain colour.
        for (int index : {0, 1, 7, 8, 130, 249, 255})
            EXPECT_EQ(r.PixelAt(grid, CellCentre(dialog, index)), kIndexColors[static_cast<std::size_t>(index)])
                << "index " << index;
        r.Press(VK_ESCAPE);
    });
}

TEST_F(ColorDialogLibrary, TypedRedGreenAndBlueGiveATrueColour)
{
    const int answer = Run(IndexColor(5), [](HWND dialog, Robot& r) {
        EXPECT_EQ(SendDlgItemMessage(dialog, kTintGridId, TSG_GETCURSEL, 0, 0), 5) << "an index colour opens its cell";
        ClickTab(r, dialog, 1);
        // Changing to this page puts the focus in the red field, so typing can start without a
        // click. The fields already hold index 5, which is pure blue: 0, 0, 255.
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kTintRedId));
        EXPECT_EQ(ItemText(dialog, kTintRedId), L"0");
        EXPECT_EQ(ItemText(dialog, kTintBlueId), L"255");
        r.Type(L"12");
        r.Press(VK_TAB);
        r.Type(L"34");
        r.Press(VK_TAB);
        // The blue field held 255, so this gives 56 only if Tab selected the old text and typing
        // replaced it.
        r.Type(L"56");
        // Keys wait in the queue until pumped; before this the previews would still show the start
        // colour.
        PumpDialog(dialog);
        EXPECT_EQ(r.PixelAt(GetDlgItem(dialog, kTintNewId), PreviewPoint(dialog, kTintNewId)), RGB(12, 34, 56));
        EXPECT_EQ(r.PixelAt(GetDlgItem(dialog, kTintOldId), PreviewPoint(dialog, kTintOldId)), RGB(0, 0, 255));
        // Typing numbers drops the chosen cell, so the answer is a true colour and not index 5.
        EXPECT_EQ(SendDlgItemMessage(dialog, kTintGridId, TSG_GETCURSEL, 0, 0), -1) << "a true colour is no cell";
        r.Press(VK_RETURN);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_FALSE(result.isByIndex());
    EXPECT_EQ(RGB(result.red(), result.green(), result.blue()), RGB(12, 34, 56));
}

TEST_F(ColorDialogLibrary, ANumberAbove255IsRefusedUntilCorrected)
{
    const int answer = Run(TrueColor(0, 0, 0), [](HWND dialog, Robot& r) {
        HWND red = GetDlgItem(dialog, kTintRedId);
        EXPECT_EQ(GetFocus(), red);
        r.Type(L"300");
        PumpDialog(dialog);
        EXPECT_EQ(ItemText(dialog, kTintMessageId), L"\"300\" is no value for red. Type a whole number from 0 to 255.");
        // Leaving the field does not correct or discard the number. Return then tries OK, which is
        // refused and takes the focus back to the faulty field.
        r.Press(VK_TAB);
        r.Press(VK_RETURN);
        PumpDialog(dialog);
        EXPECT_TRUE(IsWindowVisible(dialog)) << "OK must not take a value that is none";
        EXPECT_EQ(GetFocus(), red);
        // Typing replaces the refused 300, so its text must be selected when the focus returns.
        r.Type(L"200");
        PumpDialog(dialog);
        EXPECT_EQ(ItemText(dialog, kTintMessageId), L"");
        r.Press(VK_RETURN);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(RGB(result.red(), result.green(), result.blue()), RGB(200, 0, 0));
}

TEST_F(ColorDialogLibrary, ClickInTheHueFieldPicksTheColourUnderThePointer)
{
    // No RGB value equals CLR_INVALID, so the comparison at the end fails if the answer never ran.
    COLORREF shown = CLR_INVALID;
    const int answer = Run(TrueColor(128, 128, 128), [&shown](HWND dialog, Robot& r) {
        HWND field = GetDlgItem(dialog, kTintFieldId);
        // The field is asked for the point of hue 120 at full saturation. The point comes back
        // packed in one value, x in the low word and y in the high word.
        const LRESULT at = SendMessage(field, THS_POINTOF, 120, 1000);
        const CPoint point(LOWORD(static_cast<std::uintptr_t>(at)), HIWORD(static_cast<std::uintptr_t>(at)));
        // Read before the click, so that nothing the click changes in the field can alter the
        // sample.
        shown = r.PixelAt(field, point);
        r.Click(field, point);
        PumpDialog(dialog);
        EXPECT_EQ(ItemText(dialog, kTintGreenId), L"255");
        r.ClickControl(dialog, IDOK);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_FALSE(result.isByIndex());
    EXPECT_EQ(RGB(result.red(), result.green(), result.blue()), shown);
    // The point is a whole pixel and may miss hue 120 by a little, so a trace of red and blue is
    // allowed.
    EXPECT_LT(result.red() + result.blue(), 16) << "full saturation at hue 120 is green";
}

// A start index outside 0..255 names no colour: nothing is chosen and the old colour is
// crossed out. OK without a choice gives the start back as it came; arrows start from
// the cursor cell given.
TEST_F(ColorDialogLibrary, Index300StartsWithNothingChosen)
{
    int answer = Run(IndexColor(300), [](HWND dialog, Robot& r) {
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, kTintGridId)));
        EXPECT_EQ(SendDlgItemMessage(dialog, kTintGridId, TSG_GETCURSEL, 0, 0), -1);
        EXPECT_EQ(ItemText(dialog, kTintIndexTextId), L"Index colour: none");
        EXPECT_EQ(ItemText(dialog, kTintIndexRgbTextId), L"");
        // Both previews show the white field colour, since neither has a colour to paint.
        EXPECT_EQ(r.PixelAt(GetDlgItem(dialog, kTintOldId), PreviewPoint(dialog, kTintOldId)), kWhite);
        EXPECT_EQ(r.PixelAt(GetDlgItem(dialog, kTintNewId), PreviewPoint(dialog, kTintNewId)), kWhite);
        r.ClickControl(dialog, IDOK);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(result.isByIndex());
    // The index comes back as 300, neither clamped to 255 nor turned into a true colour.
    EXPECT_EQ(result.colorIndex(), 300);

    // The same start again, this time with a choice made from the keyboard.
    answer = Run(IndexColor(300), [](HWND dialog, Robot& r) {
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kTintGridId));
        r.Press(VK_RIGHT);
        PumpDialog(dialog);
        EXPECT_EQ(ItemText(dialog, kTintIndexTextId), L"Index colour: 1");
        r.Press(VK_RETURN);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(result.isByIndex());
    EXPECT_EQ(result.colorIndex(), 1);
}

TEST_F(ColorDialogLibrary, DoubleClickOnASwatchChoosesItAndCloses)
{
    // No button is pressed and nothing is pumped: the dialog's own loop handles the double click
    // after the answer returns, and that alone must close it.
    const int answer = Run(IndexColor(0), [](HWND dialog, Robot& r) {
        r.DoubleClick(GetDlgItem(dialog, kTintGridId), CellCentre(dialog, 40));
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(result.colorIndex(), 40);
    EXPECT_EQ(RGB(result.red(), result.green(), result.blue()), kIndexColors[40]);
}

// One way to leave the dialog without a choice. The action is a plain function pointer, so the
// lambdas given for it cannot capture.
struct CancelCase
{
    const char* name;
    void (*cancel)(HWND dialog, Robot& r);
};

class ColorDialogCancel : public ColorDialogLibrary, public ::testing::WithParamInterface<CancelCase>
{};

// Cell 3 is chosen first so that there is a choice to throw away. The result must still hold the
// 1,2,3 that Run put there.
TEST_P(ColorDialogCancel, AnswersZeroAndLeavesTheResultAlone)
{
    const int answer = Run(TrueColor(10, 20, 30), [](HWND dialog, Robot& r) {
        ClickTab(r, dialog, 0);
        r.Click(GetDlgItem(dialog, kTintGridId), CellCentre(dialog, 3));
        PumpDialog(dialog);
        GetParam().cancel(dialog, r);
    });
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(result.isByIndex());
    EXPECT_EQ(RGB(result.red(), result.green(), result.blue()), RGB(1, 2, 3));
    // A modal dialog disables its owner, and leaving it by any of these ways must enable it again.
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// The names become part of the test names, where only letters, digits and underscores may stand.
// WM_CLOSE is posted, not sent, so the dialog closes from its own loop after the answer has
// returned.
INSTANTIATE_TEST_SUITE_P(
    Ways, ColorDialogCancel,
    ::testing::Values(CancelCase{"CancelButton", [](HWND dialog, Robot& r) { r.ClickControl(dialog, IDCANCEL); }},
                      CancelCase{"Escape", [](HWND, Robot& r) { r.Press(VK_ESCAPE); }},
                      CancelCase{"CloseBox", [](HWND dialog, Robot&) { PostMessage(dialog, WM_CLOSE); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The result and the start colour are both required; each is left out in turn. No answer is
// registered, so a dialog that did open would be listed as unanswered.
TEST_F(ColorDialogLibrary, MissingArgumentsAnswerZeroWithoutADialog)
{
    ZrCmDialogColor start = TrueColor(1, 1, 1);
    EXPECT_EQ(doDialog(nullptr, nullptr, &start, nullptr, kWhite, 0, owner, nullptr, kTintAllPages), 0);
    EXPECT_EQ(doDialog(nullptr, &result, nullptr, nullptr, kWhite, 0, owner, nullptr, kTintAllPages), 0);
    EXPECT_EQ(robot.AnswersRun(), 0);
    EXPECT_TRUE(robot.Unanswered().empty());
}

TEST_F(ColorDialogLibrary, OnlyTheAskedPagesAreOffered)
{
    // The start is an index colour but the true-colour page alone is offered, so the dialog has
    // one tab and opens on the page it has.
    robot.OnModal(kTitle, [](HWND dialog, Robot& r) {
        EXPECT_EQ(SendDlgItemMessage(dialog, kTintTabsId, TCM_GETITEMCOUNT, 0, 0), 1);
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, kTintRedId))) << "an index start falls back to the offered page";
        r.Press(VK_ESCAPE);
    });
    const ZrCmDialogColor start = IndexColor(3);
    EXPECT_EQ(doDialog(nullptr, &result, &start, nullptr, kWhite, 0, owner, nullptr, kTintTrueColorPage), 0);
    EXPECT_EQ(robot.AnswersRun(), 1);
}

// The colour dialog speaks the language the editor's resources are chosen in.
TEST_F(ColorDialogLibrary, UnderAGermanLocaleTheDialogIsGerman)
{
    const char* all = getenv("LC_ALL");
    // The text is copied because setenv may invalidate what getenv returned. Later the pointer
    // serves just to tell whether the variable was set.
    const std::string savedAll = all ? all : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    // The German title is itself part of the test: under another caption this answer would not be
    // played.
    robot.OnModal(L"Farbe wählen", [](HWND dialog, Robot& r) {
        HWND tabs = GetDlgItem(dialog, kTintTabsId);
        for (int tab : {0, 1})
        {
            wchar_t text[64] = {};
            TCITEM item;
            // The mask tells the control which members to use, so the ones left unset here do not
            // matter.
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = 64;
            SendMessage(tabs, TCM_GETITEM, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
            EXPECT_EQ(std::wstring(text), tab == 0 ? L"Indexfarbe" : L"Echtfarbe");
        }
        EXPECT_EQ(ItemText(dialog, kTintIndexTextId), L"Indexfarbe: 7");
        EXPECT_EQ(ItemText(dialog, IDCANCEL), L"Abbrechen");
        r.ClickControl(dialog, IDCANCEL);
    });
    const ZrCmDialogColor start = IndexColor(7);
    const ZrCmDialogColor cursor = IndexColor(0);
    EXPECT_EQ(doDialog(nullptr, &result, &start, &cursor, kWhite, kTintPageForStartColor, owner, L"", kTintAllPages),
              0);
    EXPECT_EQ(robot.AnswersRun(), 1);
    // A variable that was unset must be removed again and not left empty, so that later tests find
    // the environment as it was.
    if (all)
        setenv("LC_ALL", savedAll.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

}  // namespace
