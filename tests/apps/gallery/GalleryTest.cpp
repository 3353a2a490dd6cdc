// The gallery driven as a person tries it: the tabs turn the pages, and one thing on each
// page works with the mouse or the keyboard.
#include <gtest/gtest.h>

#include <vector>

#include "apps/tabrix-gallery/DialogsPage.h"
#include "apps/tabrix-gallery/DropWindow.h"
#include "apps/tabrix-gallery/GalleryIds.h"
#include "apps/tabrix-gallery/GalleryPage.h"
#include "apps/tabrix-gallery/GalleryWindow.h"
#include "platform/ctl/Button.h"
#include "platform/ctl/ComboBox.h"
#include "platform/ctl/ListBox.h"
#include "platform/ctl/ListView.h"
#include "platform/ctl/MenuTesting.h"
#include "platform/ctl/TabControl.h"
#include "platform/dlg/MessageBox.h"
#include "platform/testkit/Robot.h"

namespace
{

// Creates the gallery window for each test and works it with a robot's clicks, keys and drags,
// reading the outcome from the controls, from the last event each page records and, for the drop,
// from a pixel. The values here serve both as tab index and as page index, so their order must
// follow the order of the tabs. A test opens its page before it uses the controls there, and
// registers the answer to a modal window before the click that opens it. TearDown fails the test
// if the robot reports anything unanswered.
enum Page
{
    kCore,
    kButtons,
    kLists,
    kDialogs,
    kDragDrop
};

class GalleryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gallery = CreateGalleryWindow(false);
        ASSERT_NE(gallery, nullptr);
        robot.Pump();
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp failed, and then the handle is null and nothing is
        // destroyed.
        if (IsWindow(gallery))
            DestroyWindow(gallery);
        robot.Pump();
        EXPECT_TRUE(robot.Unanswered().empty());
    }

    HWND Tab() const { return GetDlgItem(gallery, kGalleryTabId); }
    HWND PageWindow(int page) const { return GalleryPageWindow(gallery, page); }
    HWND Control(int page, int id) const { return GetDlgItem(PageWindow(page), id); }
    // The page object is reached through its window and used without a null check, so the index
    // must be that of an existing page.
    std::wstring Status(int page) const { return GalleryPage::FromWindow(PageWindow(page))->LastEvent(); }

    void ClickTab(int page)
    {
        RECT r{};
        // A failed ASSERT returns from this helper only; the calling test goes on with the failure
        // recorded. The same holds in OpenPage.
        ASSERT_TRUE(SendMessage(Tab(), TCM_GETITEMRECT, static_cast<WPARAM>(page), reinterpret_cast<LPARAM>(&r)));
        robot.Click(Tab(), CRect(r).CenterPoint());
    }
    void OpenPage(int page)
    {
        ClickTab(page);
        ASSERT_TRUE(IsWindowVisible(PageWindow(page)));
    }

    Robot robot;
    HWND gallery = nullptr;
};

TEST_F(GalleryTest, ClickingTheTabsShowsEachPageWithItsControls)
{
    // One row for each page in the order of the enum, since the page number is used as the row
    // index below. A new page needs a row here, or the count check stops the test.
    const std::vector<std::vector<int>> controls = {
        {kSwatchPanelId, kTextPanelId, kInputPanelId, kTimerPanelId},
        {kPushButtonId, kDefaultButtonId, kDisabledButtonId, kCheckBoxId, kThreeStateId, kRadioFirstId, kRadioLastId,
         kEllipsisId, kPathEllipsisId, kIconId, kSingleEditId, kPasswordEditId, kReadOnlyEditId, kSpinEditId, kSpinId,
         kScrollBarId, kMultiEditId},
        {kListBoxId, kComboId, kColorComboId, kListViewId, kHeaderId},
        {kModalButtonId, kMessageBoxButtonId, kSaveFileButtonId, kMenuAreaId},
        {kDragListId},
    };
    ASSERT_EQ(GalleryPageCount(), static_cast<int>(controls.size()));
    EXPECT_TRUE(IsWindowVisible(PageWindow(kCore)));
    // The order makes each click turn to a different page: the gallery starts on kCore, and the
    // last click comes back to it.
    for (int page : {kLists, kButtons, kDragDrop, kDialogs, kCore})
    {
        SCOPED_TRACE(testing::Message() << "page " << page);
        ClickTab(page);
        EXPECT_EQ(SendMessage(Tab(), TCM_GETCURSEL, 0, 0), page);
        // Goes through all pages, so an old page left visible under the new one is caught as well.
        for (int other = 0; other < GalleryPageCount(); ++other)
            EXPECT_EQ(IsWindowVisible(PageWindow(other)) != FALSE, other == page) << "page " << other << " shown";
        for (int id : controls[static_cast<size_t>(page)])
            EXPECT_TRUE(IsWindowVisible(Control(page, id))) << "control " << id;
    }
    HWND drop = FindWindowByTitle(kDropWindowTitle);
    ASSERT_NE(drop, nullptr);
    // In Win32 an owned window is destroyed with its owner, so TearDown need only destroy the
    // gallery.
    EXPECT_EQ(GetWindow(drop, GW_OWNER), gallery);
}

TEST_F(GalleryTest, CtrlTabTurnsThePageAndTabMovesTheFocusWithinIt)
{
    OpenPage(kButtons);
    robot.Click(Control(kButtons, kSingleEditId));
    robot.Press(VK_TAB);
    EXPECT_EQ(GetFocus(), Control(kButtons, kPasswordEditId));
    robot.Press(VK_TAB, kShift);
    EXPECT_EQ(GetFocus(), Control(kButtons, kSingleEditId));
    // Ctrl+Tab turns from kButtons to the next tab, kLists, although the focus is inside an edit
    // on the page and not on the tabs.
    robot.Press(VK_TAB, kCtrl);
    EXPECT_EQ(SendMessage(Tab(), TCM_GETCURSEL, 0, 0), kLists);
    EXPECT_TRUE(IsWindowVisible(PageWindow(kLists)));
    EXPECT_FALSE(IsWindowVisible(PageWindow(kButtons)));
    // The focus does not stay on a control that is no longer shown.
    HWND focus = GetFocus();
    // IsChild is false for the page window itself, so that case is compared separately. Where the
    // focus does go is left open.
    EXPECT_FALSE(focus == PageWindow(kButtons) || IsChild(PageWindow(kButtons), focus));
}

TEST_F(GalleryTest, CoreSwatchIsPickedByClick)
{
    HWND swatches = Control(kCore, kSwatchPanelId);
    // The point is in the panel's own client coordinates, so a change to the swatch layout needs a
    // new point here.
    robot.Click(swatches, CPoint(27, 47));  // the first swatch, black
    EXPECT_EQ(GetWindowLongPtr(swatches, GWLP_USERDATA), 0);
}

TEST_F(GalleryTest, ButtonsAndEditsReportWhatTheUserDid)
{
    OpenPage(kButtons);
    robot.Click(Control(kButtons, kPushButtonId));
    // A second click straight after the first must count as another BN_CLICKED, hence "2 times" in
    // the status.
    robot.Click(Control(kButtons, kPushButtonId));
    EXPECT_EQ(Status(kButtons), L"Push me: BN_CLICKED (2 times)");
    robot.Click(Control(kButtons, kCheckBoxId));
    EXPECT_EQ(SendMessage(Control(kButtons, kCheckBoxId), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(Status(kButtons), L"Check box: checked");
    robot.Click(Control(kButtons, kSingleEditId));
    // The click may leave the caret anywhere in the text; End makes the "!" land last. "Type here"
    // has 9 characters, so the status reports 10.
    robot.Press(VK_END);
    robot.Type(L"!");
    EXPECT_EQ(GetWindowTextString(Control(kButtons, kSingleEditId)), L"Type here!");
    EXPECT_EQ(Status(kButtons), L"Single-line edit: EN_CHANGE, 10 characters");
    // Up in the buddy raises the count.
    robot.Click(Control(kButtons, kSpinEditId));
    robot.Press(VK_UP);
    EXPECT_EQ(GetWindowTextString(Control(kButtons, kSpinEditId)), L"26");
}

TEST_F(GalleryTest, DropDownListChoiceIsReported)
{
    OpenPage(kLists);
    HWND combo = Control(kLists, kComboId);
    robot.Click(combo);
    ASSERT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    COMBOBOXINFO info;
    // The open list is a window of its own. Its handle is needed because the item's rectangle is
    // in that window's coordinates and the click must go there.
    ASSERT_TRUE(SendMessage(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)));
    RECT item{};
    // Items count from 0, so 3 is the fourth one, the same index that CB_GETCURSEL returns below.
    SendMessage(info.hwndList, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&item));
    robot.Click(info.hwndList, CRect(item).CenterPoint());
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(Status(kLists), L"Drop-down list: CBN_SELCHANGE to 0.09 mm");
}

TEST_F(GalleryTest, ListViewLabelIsRenamedByClickingTheSelectedItem)
{
    OpenPage(kLists);
    HWND list = Control(kLists, kListViewId);
    RECT label{};
    // LVM_GETITEMRECT reads from the left member which part of the item is wanted, then overwrites
    // the whole rectangle with the answer.
    label.left = LVIR_LABEL;
    SendMessage(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&label));
    robot.Click(list, CRect(label).CenterPoint());
    robot.Advance(600);  // apart from the first, so not a double click
    robot.Click(list, CRect(label).CenterPoint());
    // A list view holds back the label edit until a double click is no longer possible, so the
    // edit control appears only after this wait.
    robot.Advance(600);
    HWND edit = reinterpret_cast<HWND>(SendMessage(list, LVM_GETEDITCONTROL, 0, 0));
    // The message returns null when no label is being edited, and the typing below would then go
    // elsewhere.
    ASSERT_NE(edit, nullptr);
    robot.Type(L"Outlines");
    robot.Press(VK_RETURN);
    wchar_t text[32] = {};
    LVITEM item;
    item.pszText = text;
    item.cchTextMax = 32;
    SendMessage(list, LVM_GETITEMTEXT, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, L"Outlines");
    EXPECT_EQ(Status(kLists), L"List view: LVN_ENDLABELEDIT, renamed to \"Outlines\"");
}

TEST_F(GalleryTest, MessageBoxModalDialogAndPopupMenuAnswersAreShown)
{
    OpenPage(kDialogs);
    robot.OnModal(kGalleryMessageCaption, [](HWND box, Robot& r) { r.ClickControl(box, IDNO); });
    // The message box runs inside this click and its answer closes it, so the status is final when
    // the click returns.
    robot.Click(Control(kDialogs, kMessageBoxButtonId));
    EXPECT_EQ(Status(kDialogs), L"Message box: answered No");

    robot.OnModal(kGalleryDialogTitle, [](HWND dialog, Robot& r) {
        r.Type(L"Walls");  // the name is selected when the dialog opens
        r.ClickControl(dialog, kDialogCopyId);
        r.Press(VK_RETURN);
    });
    robot.Click(Control(kDialogs, kModalButtonId));
    EXPECT_EQ(Status(kDialogs), L"Modal dialog: OK, name \"Walls\", copying the selected style");

    robot.OnModal(kPopupMenuClass, [](HWND, Robot& r) {
        HWND level = nullptr;
        CRect item;
        // Gives the window of the menu level that holds the item, and the item's rectangle in that
        // window. If the item is not found nothing is clicked, and the status check fails.
        if (FindOpenMenuItem(kMenuCopy, &level, &item))
            r.Click(level, item.CenterPoint());
    });
    robot.RightClick(Control(kDialogs, kMenuAreaId));
    EXPECT_EQ(Status(kDialogs), L"Menu: Copy");
    // One answer each for the message box, the dialog and the menu.
    EXPECT_EQ(robot.AnswersRun(), 3);
}

TEST_F(GalleryTest, EmptyNameInTheModalDialogIsRefusedWithAMessage)
{
    OpenPage(kDialogs);
    int warnings = 0;
    bool stayedOpen = false;
    // The warning has the dialog's title, so one answer serves both.
    robot.OnModal(kGalleryDialogTitle, [&](HWND window, Robot& r) {
        // Tells the two windows apart: the message box has a text control with this id. The answer
        // first runs for the dialog; Return on the empty name opens the warning, for which it runs
        // again, counts 1 and closes it. The first run then continues.
        if (GetDlgItem(window, kMessageBoxTextId))
        {
            ++warnings;
            r.Press(VK_RETURN);
            return;
        }
        r.Press(VK_DELETE);  // the selected name goes
        r.Press(VK_RETURN);
        // The warning must be gone and the focus settled before the dialog's state is read.
        r.Pump();
        stayedOpen = IsWindowVisible(window) && GetFocus() == GetDlgItem(window, kDialogNameId);
        // The refused dialog is still open, so it has to be cancelled for the click that opened it
        // to return.
        r.ClickControl(window, IDCANCEL);
    });
    robot.Click(Control(kDialogs, kModalButtonId));
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Status(kDialogs), L"Modal dialog: cancelled");
}

TEST_F(GalleryTest, ColourDraggedOntoTheDropWindowArrives)
{
    OpenPage(kDragDrop);
    HWND list = Control(kDragDrop, kDragListId);
    HWND drop = FindWindowByTitle(kDropWindowTitle);
    ASSERT_NE(drop, nullptr);
    RECT blue{};
    blue.left = LVIR_BOUNDS;
    SendMessage(list, LVM_GETITEMRECT, 4, reinterpret_cast<LPARAM>(&blue));
    RECT target{};
    GetClientRect(drop, &target);
    robot.Drag(list, CRect(blue).CenterPoint(), drop, CPoint(target.right / 2, 60), 8);
    EXPECT_EQ(GetWindowTextString(GetDlgItem(drop, kDropTextId)), L"Arrived: Blue, RGB(0, 0, 255)");
    // Read at the very point of the drop, so the window must have painted itself in the colour it
    // received.
    EXPECT_EQ(robot.PixelAt(drop, CPoint(target.right / 2, 60)), RGB(0, 0, 255));
    // The source side is checked too: the page that started the drag reports that the drop was
    // taken as a copy.
    EXPECT_EQ(Status(kDragDrop), L"Dropped Blue, RGB(0, 0, 255): copied");
}

}  // namespace
