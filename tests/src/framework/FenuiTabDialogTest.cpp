// The framework's tab dialog through the robot: percentage resizing when the user drags
// the dialog's corner, pages placed in the tab control and told to resize, switching
// pages by click, by program and by Ctrl+Tab with the page being left allowed to refuse,
// keyboard navigation into a page and context help on F1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "hostlibs/regkit/HelpViewer.h"
#include "platform/ctl/Button.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/Edit.h"
#include "platform/ctl/ListBox.h"
#include "platform/ctl/TabControl.h"
#include "platform/dlg/Dialog.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DataExchange.h"
#include "platform/testkit/Robot.h"
#include "platform/win/Resource.h"
#include "src/framework/FenuiTab.h"
#include "src/framework/FenuiTabChildDialog.h"
#include "src/framework/FenuiTabMainDialog.h"

namespace
{

// Ids under which kEntries offers the resources: 900 to 902 are dialog templates, 21 and 22 the
// strings that AddTab takes as tab titles.
enum : UINT
{
    kMainTemplate = 900,
    kFirstPageTemplate = 901,
    kSecondPageTemplate = 902,
    kFirstTitle = 21,
    kSecondTitle = 22,
};
enum : int
{
    kTab = 1000,
    kName = 1100,
    kApply = 1101,
    kList = 1102,
    kNotes = 1200,
};

// Adds WS_CHILD and WS_VISIBLE to each item, so callers pass just the styles special to the
// control. Positions and sizes are in dialog units, not pixels, so the tests measure the created
// windows instead of computing from these numbers.
DialogItemTemplate Item(const wchar_t* cls, int id, DWORD style, short x, short y, short cx, short cy,
                        const wchar_t* text = L"")
{
    DialogItemTemplate item;
    item.className = cls;
    item.text = text;
    item.id = id;
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    return item;
}

DialogTemplate MainTemplate()
{
    DialogTemplate t;
    // WS_THICKFRAME gives the dialog the sizing border that DragCorner takes hold of; without it
    // the resizing tests would have nothing to drag.
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.cx = 240;
    t.cy = 160;
    t.title = L"Framework dialog";
    t.items = {
        Item(WC_TABCONTROL, kTab, WS_TABSTOP, 4, 4, 232, 130),
        Item(WC_BUTTON, IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 130, 140, 50, 14, L"OK"),
        Item(WC_BUTTON, IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, 186, 140, 50, 14, L"Cancel"),
    };
    return t;
}

// A page template as a resource script would give it: a frame of its own that the
// framework takes away.
DialogTemplate FirstPageTemplate()
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.cx = 220;
    t.cy = 100;
    t.title = L"first page";
    t.items = {
        Item(WC_EDIT, kName, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 6, 6, 100, 12),
        Item(WC_BUTTON, kApply, WS_TABSTOP | BS_AUTOCHECKBOX, 6, 60, 60, 12, L"Apply"),
        Item(WC_LISTBOX, kList, WS_TABSTOP | WS_BORDER | LBS_NOINTEGRALHEIGHT, 120, 6, 90, 40),
    };
    return t;
}

// Already a child without a frame, in contrast to the first page, so both forms of template go
// through AddTab. Its edit is the sole control, which makes the target of the Tab key certain.
DialogTemplate SecondPageTemplate()
{
    DialogTemplate t;
    t.style = WS_CHILD;
    t.cx = 220;
    t.cy = 100;
    t.items = {Item(WC_EDIT, kNotes, WS_TABSTOP | WS_BORDER, 6, 6, 120, 12)};
    return t;
}

// The resource entries keep the addresses of these templates, and the table is in use while a
// test's dialog lives, so they have to stay at namespace scope.
const DialogTemplate kMain = MainTemplate();
const DialogTemplate kFirstPage = FirstPageTemplate();
const DialogTemplate kSecondPage = SecondPageTemplate();
// The string entries leave out the terminating null: "General" takes 8 bytes as an array and is
// entered with a length of 7.
const char kFirstTitleText[] = "General";
const char kSecondTitleText[] = "Details";
const ResourceEntry kEntries[] = {
    {ResourceType::Dialog, kMainTemplate, &kMain, sizeof(kMain)},
    {ResourceType::Dialog, kFirstPageTemplate, &kFirstPage, sizeof(kFirstPage)},
    {ResourceType::Dialog, kSecondPageTemplate, &kSecondPage, sizeof(kSecondPage)},
    {ResourceType::String, kFirstTitle, kFirstTitleText, sizeof(kFirstTitleText) - 1},
    {ResourceType::String, kSecondTitle, kSecondTitleText, sizeof(kSecondTitleText) - 1},
};
const ResourceTable kTable{kEntries, sizeof(kEntries) / sizeof(kEntries[0])};

// Page that writes the framework's calls into a log. Both pages share the fixture's log, so the
// order of calls across pages can be compared as one list. The log is held by reference and has to
// outlive the page.
class CTestPage : public CFenuiTabChildDialog
{
public:
    CTestPage(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}

    BOOL m_bRefuseLeaving = FALSE;
    int m_nResizeMessages = 0;
    BOOL m_bHasHelp = FALSE;

    void OnTabActivation(BOOL bActivate) override { m_log.push_back(m_name + (bActivate ? " on" : " off")); }
    // Logs before it answers, so a refused change leaves its trace too. Returning FALSE keeps this
    // page active.
    BOOL OnTabChanging() override
    {
        m_log.push_back(m_name + " leaving");
        return !m_bRefuseLeaving;
    }
    // With m_bHasHelp off the lookup is skipped and strPath stays untouched, as for a page that
    // has no help file.
    BOOL FindHelpFile(CString& strPath) override
    {
        return m_bHasHelp && FindHelpPathname(L"PlotStyleTableEditorDialog", strPath);
    }

protected:
    // This class's map entry is found before one in a base class, so the message is passed on to
    // OnResizePage after counting; otherwise the page's controls would not follow its size.
    LRESULT OnResizeMessage(WPARAM wParam, LPARAM lParam)
    {
        ++m_nResizeMessages;
        return OnResizePage(wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

BEGIN_MESSAGE_MAP(CTestPage, CFenuiTabChildDialog)
    ON_MESSAGE(WM_FENUI_RESIZEPAGE, &CTestPage::OnResizeMessage)
END_MESSAGE_MAP()

const FENUI_CONTROL_PROPERTY kFirstPageLayout[] = {
    {kName, FENUI_WIDEN, 50},
    {kApply, FENUI_MOVE_RIGHT, 100},
    {kApply, FENUI_MOVE_DOWN, 50},
    {kList, FENUI_MOVE_RIGHT + FENUI_HEIGHTEN, 25},
};

class CTestMainDialog : public CFenuiTabMainDialog
{
public:
    explicit CTestMainDialog(std::vector<std::string>& log)
        : CFenuiTabMainDialog(kMainTemplate),
          m_first(log, "first"),
          m_second(log, "second")
    {}

    CFenuiTab m_tab;
    CTestPage m_first;
    CTestPage m_second;
    BOOL m_bHasHelp = FALSE;

    BOOL FindHelpFile(CString& strPath) override
    {
        return m_bHasHelp && FindHelpPathname(L"PlotStyleTableEditorDialog", strPath);
    }

protected:
    // Attaches m_tab to the tab control's window. The pages need no entry, as their windows come
    // from the templates given to AddTab.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kTab, m_tab); }
    BOOL OnInitDialog() override
    {
        // Has to come first: the base class's initialisation runs the data exchange that attaches
        // m_tab, and the AddTab calls need the control.
        CFenuiTabMainDialog::OnInitDialog();
        // A topic is the prefix, an underscore and the control's id, so kApply on a page with this
        // prefix leads to PSTY_1101.
        SetContextHelpPrefix(L"PSTY");
        m_tab.AddTab(0, kFirstTitle, kFirstPageTemplate, &m_first);
        m_tab.AddTab(1, kSecondTitle, kSecondPageTemplate, &m_second);
        m_tab.SetActiveTab(0);
        // The numbers are percentages of the dialog's growth across and down. Grown by 80 and 41,
        // the buttons move by 80 and 41, while the tab control keeps its top left corner and gets
        // larger by as much.
        MoveControlXY(IDOK, 100, 100);
        MoveControlXY(IDCANCEL, 100, 100);
        StretchControlXY(kTab, 100, 100);
        // The count has to match the entries of kFirstPageLayout. kApply has two entries because
        // its directions use different percentages; kList joins two flags in one entry, as 25
        // holds for both.
        m_first.SetControlProperty(kFirstPageLayout, 4);
        m_first.SetContextHelpPrefix(L"PSTY");
        return TRUE;
    }
};

// Window rectangles come in screen coordinates. Mapping from a null window converts from the
// screen, and the rectangle is passed as its two corner points, hence the count of 2.
CRect RectIn(HWND parent, HWND child)
{
    CRect r;
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

CSize ClientSize(HWND hwnd)
{
    CRect r;
    ::GetClientRect(hwnd, &r);
    return r.Size();
}

// The host's loop offers key messages to the window they are for, as the editor's
// message hook does.
HHOOK g_hook = nullptr;
// Runs for messages fetched on this thread. Keys such as Ctrl+Tab and F1 get their chance in
// AfxPreTranslateMessage here, before the loop dispatches them.
LRESULT PreTranslateHook(int code, WPARAM wParam, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    // A negative code must be passed on unhandled. Messages merely peeked at are left alone too,
    // since they come by again when removed and would be translated twice.
    if (code >= 0 && wParam == PM_REMOVE && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST &&
        AfxPreTranslateMessage(msg))
    {
        // A key that was used up becomes WM_NULL, so the loop's dispatch does nothing with it and
        // no control acts on the same key again.
        msg->message = WM_NULL;
        msg->wParam = 0;
        msg->lParam = 0;
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

class FenuiTabDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hook, the resource table and the common controls have to be in place before Create,
        // which looks up the template and makes the controls in it.
        g_hook = SetWindowsHookEx(WH_GETMESSAGE, &PreTranslateHook, nullptr, GetCurrentThreadId());
        setenv("TABRIX_TEST", "1", 1);
        // The last request outlives a test, and F1WithoutAnyHelpFileOpensNothing needs to start
        // from an empty one.
        ClearLastHelpRequest();
        InitCommonControls();
        SetProgramResourceTable(&kTable);
        ASSERT_TRUE(m_dialog.Create(kMainTemplate));
        m_dialog.ShowWindow(SW_SHOW);
        m_robot.Pump();
        // Cleared last, so that calls logged while the tabs were added and the first page was
        // activated do not show up in a test's expected list.
        m_log.clear();
    }
    void TearDown() override
    {
        // TearDown also runs when the creation in SetUp failed, so there may be no window. The
        // dialog goes before the resource table and the hook it works with.
        if (m_dialog.m_hWnd)
            m_dialog.DestroyWindow();
        SetProgramResourceTable(nullptr);
        UnhookWindowsHookEx(g_hook);
        g_hook = nullptr;
    }

    HWND Main() const { return m_dialog.m_hWnd; }
    HWND Page(CTestPage& page) const { return page.m_hWnd; }
    // Inside the fixture this hides the free function Item that builds templates; here it looks up
    // a control's window on a page.
    HWND Item(CTestPage& page, int id) const { return ::GetDlgItem(page.m_hWnd, id); }

    // Drags the bottom-right corner of the frame by (dx, dy).
    void DragCorner(int dx, int dy)
    {
        // The starting point is in client coordinates and lies two pixels outside the client area,
        // on the sizing border of the bottom right corner.
        const CSize client = ClientSize(Main());
        const CPoint corner(client.cx + 2, client.cy + 2);
        m_robot.Drag(Main(), corner, Main(), CPoint(corner.x + dx, corner.y + dy));
    }

    // Where a click selects tab i.
    CPoint TabPoint(int i) const
    {
        // The rectangle is in the tab control's client coordinates, so the point has to be clicked
        // with the tab control as the window.
        CRect r;
        ::SendMessage(m_dialog.m_tab.m_hWnd, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
        return r.CenterPoint();
    }

    Robot m_robot;
    // Has to be declared before m_dialog, whose pages keep a reference to it: members are
    // destroyed in reverse order, so the dialog goes first.
    std::vector<std::string> m_log;
    CTestMainDialog m_dialog{m_log};
};

TEST_F(FenuiTabDialog, PagesAreBorderlessChildrenInTheTabsDisplayArea)
{
    const HWND first = Page(m_dialog.m_first);
    EXPECT_EQ(::GetParent(first), Main());
    const auto style = static_cast<DWORD>(::GetWindowLongPtr(first, GWL_STYLE));
    EXPECT_TRUE(style & WS_CHILD);
    // The template asked for WS_POPUP and WS_CAPTION. WS_CAPTION consists of two bits, the border
    // and the dialog frame, and this demands that neither is left.
    EXPECT_FALSE(style & (WS_POPUP | WS_CAPTION));
    // With this style the dialog's Tab navigation goes down into the page's controls instead of
    // treating the page as a single stop.
    EXPECT_TRUE(::GetWindowLongPtr(first, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);

    EXPECT_EQ(RectIn(Main(), first), m_dialog.m_tab.GetPageRect());
    // The hidden page is placed as well, so it has the right size before it is first shown.
    EXPECT_EQ(RectIn(Main(), Page(m_dialog.m_second)), m_dialog.m_tab.GetPageRect());
    EXPECT_TRUE(::IsWindowVisible(first));
    EXPECT_FALSE(::IsWindowVisible(Page(m_dialog.m_second)));

    EXPECT_EQ(m_dialog.GetTabControl(), &m_dialog.m_tab);
    EXPECT_EQ(m_dialog.m_tab.GetMainDialog(), &m_dialog);
    EXPECT_EQ(m_dialog.m_second.GetOrvexTabPointer(), &m_dialog.m_tab);
    EXPECT_EQ(::SendMessage(m_dialog.m_tab.m_hWnd, TCM_GETITEMCOUNT, 0, 0), 2);
    wchar_t text[32] = {};
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 32;
    ::SendMessage(m_dialog.m_tab.m_hWnd, TCM_GETITEM, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, L"Details");

    // The page is drawn over the tab control's display area.
    const CRect name = RectIn(Main(), Item(m_dialog.m_first, kName));
    // One pixel in from the corner lies past the edit's border, on its background. If the tab
    // control painted over the page, another colour would be found here.
    EXPECT_EQ(m_robot.PixelAt(Main(), CPoint(name.left + 1, name.top + 1)), GetSysColor(COLOR_WINDOW));
}

TEST_F(FenuiTabDialog, ControlsFollowTheDialogGrownByTheUserByTheirPercentages)
{
    const HWND ok = ::GetDlgItem(Main(), IDOK);
    const HWND tab = m_dialog.m_tab.m_hWnd;
    const HWND name = Item(m_dialog.m_first, kName);
    const HWND apply = Item(m_dialog.m_first, kApply);
    const HWND list = Item(m_dialog.m_first, kList);
    const CSize client = ClientSize(Main());
    const CRect okBefore = RectIn(Main(), ok), tabBefore = RectIn(Main(), tab);
    // Controls on the page are measured against the page, so a shift of the page itself cannot be
    // mistaken for one of theirs.
    const CRect nameBefore = RectIn(Page(m_dialog.m_first), name);
    const CRect applyBefore = RectIn(Page(m_dialog.m_first), apply);
    const CRect listBefore = RectIn(Page(m_dialog.m_first), list);
    const CSize pageBefore = ClientSize(Page(m_dialog.m_first));

    // 41 is odd on purpose: half of it is 20.5, which tells rounding from cutting off.
    DragCorner(80, 41);

    ASSERT_EQ(ClientSize(Main()), CSize(client.cx + 80, client.cy + 41));
    EXPECT_EQ(RectIn(Main(), ok), okBefore + CPoint(80, 41));
    CRect tabGrown = tabBefore;
    tabGrown.right += 80;
    tabGrown.bottom += 41;
    EXPECT_EQ(RectIn(Main(), tab), tabGrown);

    // Both pages fill the grown display area and were told so.
    EXPECT_EQ(RectIn(Main(), Page(m_dialog.m_first)), m_dialog.m_tab.GetPageRect());
    EXPECT_EQ(RectIn(Main(), Page(m_dialog.m_second)), m_dialog.m_tab.GetPageRect());
    EXPECT_EQ(ClientSize(Page(m_dialog.m_first)), CSize(pageBefore.cx + 80, pageBefore.cy + 41));
    // At least one and not an exact number, since a single drag may resize the dialog in several
    // steps.
    EXPECT_GE(m_dialog.m_first.m_nResizeMessages, 1);
    EXPECT_GE(m_dialog.m_second.m_nResizeMessages, 1);

    // The page's controls follow the page's growth: 50 % of 80 is 40, 50 % of 41 rounds
    // to 21, 25 % of 80 and 41 to 20 and 10.
    CRect nameGrown = nameBefore;
    nameGrown.right += 40;
    EXPECT_EQ(RectIn(Page(m_dialog.m_first), name), nameGrown);
    // The two entries for kApply add up: 100 % of 80 to the right and 50 % of 41 down.
    EXPECT_EQ(RectIn(Page(m_dialog.m_first), apply), applyBefore + CPoint(80, 21));
    CRect listGrown = listBefore + CPoint(20, 0);
    listGrown.bottom += 10;
    EXPECT_EQ(RectIn(Page(m_dialog.m_first), list), listGrown);

    // Back to the designed size: everything is where it started.
    DragCorner(-80, -41);
    EXPECT_EQ(ClientSize(Main()), client);
    EXPECT_EQ(RectIn(Main(), ok), okBefore);
    // The 21 pixels gained by rounding have to come off again in full; an error of one pixel a
    // drag would let controls wander over time.
    EXPECT_EQ(RectIn(Page(m_dialog.m_first), apply), applyBefore);
    EXPECT_EQ(RectIn(Page(m_dialog.m_first), list), listBefore);
}

TEST_F(FenuiTabDialog, TheDialogCannotBeMadeSmallerThanDesigned)
{
    CRect before;
    ::GetWindowRect(Main(), &before);
    const CRect okBefore = RectIn(Main(), ::GetDlgItem(Main(), IDOK));

    DragCorner(-60, -50);

    CRect after;
    ::GetWindowRect(Main(), &after);
    // The drag inwards is refused as a whole: neither the width reduced by 60 nor the height
    // reduced by 50 takes effect.
    EXPECT_EQ(after.Size(), before.Size());
    EXPECT_EQ(RectIn(Main(), ::GetDlgItem(Main(), IDOK)), okBefore);
}

TEST_F(FenuiTabDialog, AClickOnATabAsksTheOldPageThenSwitches)
{
    m_robot.Click(m_dialog.m_tab.m_hWnd, TabPoint(1));

    // Only the page being left is asked. It is told that it is off before the new page hears that
    // it is on.
    EXPECT_EQ(m_log, (std::vector<std::string>{"first leaving", "first off", "second on"}));
    EXPECT_EQ(m_dialog.m_tab.GetActiveTab(), 1);
    EXPECT_FALSE(::IsWindowVisible(Page(m_dialog.m_first)));
    EXPECT_TRUE(::IsWindowVisible(Page(m_dialog.m_second)));
}

TEST_F(FenuiTabDialog, APageThatRefusesToBeLeftStaysActive)
{
    m_dialog.m_first.m_bRefuseLeaving = TRUE;

    m_robot.Click(m_dialog.m_tab.m_hWnd, TabPoint(1));
    EXPECT_EQ(m_log, (std::vector<std::string>{"first leaving"}));
    // The tab control keeps a selection of its own, apart from GetActiveTab. After a refusal it
    // must still mark the old tab, or the header and the visible page would disagree.
    EXPECT_EQ(::SendMessage(m_dialog.m_tab.m_hWnd, TCM_GETCURSEL, 0, 0), 0);

    m_log.clear();
    EXPECT_FALSE(m_dialog.m_tab.SetActiveTab(1));
    EXPECT_EQ(m_log, (std::vector<std::string>{"first leaving"}));
    EXPECT_EQ(m_dialog.m_tab.GetActiveTab(), 0);
    EXPECT_EQ(::SendMessage(m_dialog.m_tab.m_hWnd, TCM_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(::IsWindowVisible(Page(m_dialog.m_first)));
    EXPECT_FALSE(::IsWindowVisible(Page(m_dialog.m_second)));

    m_dialog.m_first.m_bRefuseLeaving = FALSE;
    m_log.clear();
    // The same call now succeeds with the full sequence of calls, so the earlier refusals left
    // nothing behind that blocks a later change.
    EXPECT_TRUE(m_dialog.m_tab.SetActiveTab(1));
    EXPECT_EQ(m_log, (std::vector<std::string>{"first leaving", "first off", "second on"}));
    EXPECT_EQ(::SendMessage(m_dialog.m_tab.m_hWnd, TCM_GETCURSEL, 0, 0), 1);
}

TEST_F(FenuiTabDialog, SetActiveTabRefusesIndexesOutOfRangeAndKeepsTheActiveTab)
{
    // With two tabs the valid indexes are 0 and 1, so 2 is the first one too high.
    for (int index : {-1, 2, 99})
        EXPECT_FALSE(m_dialog.m_tab.SetActiveTab(index)) << index;
    // Choosing the tab that is active already succeeds without asking or telling any page, which
    // the empty log shows.
    EXPECT_TRUE(m_dialog.m_tab.SetActiveTab(0));
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(m_dialog.m_tab.GetActiveTab(), 0);
}

TEST_F(FenuiTabDialog, CtrlTabInsideAPageSwitchesPagesAndTheFocusLeavesTheHiddenPage)
{
    m_robot.Click(Item(m_dialog.m_first, kName));
    ASSERT_EQ(::GetFocus(), Item(m_dialog.m_first, kName));

    m_robot.Press(VK_TAB, kCtrl);

    EXPECT_EQ(m_dialog.m_tab.GetActiveTab(), 1);
    EXPECT_EQ(m_log, (std::vector<std::string>{"first leaving", "first off", "second on"}));
    const HWND focus = ::GetFocus();
    // Focus left on a hidden page would send keys to a control nobody sees. IsChild is false for
    // the page itself, so the page is compared separately. Where the focus goes instead is left
    // open.
    EXPECT_FALSE(focus == Page(m_dialog.m_first) || ::IsChild(Page(m_dialog.m_first), focus));
}

TEST_F(FenuiTabDialog, TabMovesFromTheTabControlIntoTheActivePage)
{
    ::SetFocus(m_dialog.m_tab.m_hWnd);
    m_robot.Press(VK_TAB);
    EXPECT_EQ(::GetFocus(), Item(m_dialog.m_first, kName));

    // Repeated on the second page, because the Tab key must enter the page that is active now and
    // pass over the hidden one.
    m_dialog.m_tab.SetActiveTab(1);
    ::SetFocus(m_dialog.m_tab.m_hWnd);
    m_robot.Press(VK_TAB);
    EXPECT_EQ(::GetFocus(), Item(m_dialog.m_second, kNotes));
}

TEST_F(FenuiTabDialog, F1OnAPageControlOpensTheHelpAtTheControlsTopic)
{
    m_dialog.m_first.m_bHasHelp = TRUE;
    // The click is there to give the check box the focus, as F1 goes to the control that has it.
    m_robot.Click(Item(m_dialog.m_first, kApply));
    m_robot.Press(VK_F1);

    const std::vector<std::string> request = GetLastHelpRequest();
    // Asserted, because the next check reads the second element.
    ASSERT_EQ(request.size(), 2u);
    EXPECT_NE(request[1].find("PlotStyleTableEditorDialog.html#PSTY_1101"), std::string::npos) << request[1];
}

TEST_F(FenuiTabDialog, F1GoesOnToTheMainDialogWhenThePageHasNoHelp)
{
    // The page's own switch stays off, so its FindHelpFile fails and the main dialog's answer
    // decides.
    m_dialog.m_bHasHelp = TRUE;
    m_robot.Click(Item(m_dialog.m_first, kApply));
    m_robot.Press(VK_F1);

    const std::vector<std::string> request = GetLastHelpRequest();
    ASSERT_EQ(request.size(), 2u);
    // The main dialog knows the page only as one of its children.
    EXPECT_NE(request[1].find("PlotStyleTableEditorDialog.html"), std::string::npos) << request[1];
}

TEST_F(FenuiTabDialog, F1WithoutAnyHelpFileOpensNothing)
{
    // Both help switches are at their default FALSE here, so the page and then the main dialog
    // find no file.
    m_robot.Click(Item(m_dialog.m_first, kApply));
    m_robot.Press(VK_F1);
    EXPECT_TRUE(GetLastHelpRequest().empty());
}

}  // namespace
