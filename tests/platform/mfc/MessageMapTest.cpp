// Message maps: window messages, commands, notifications and their reflection to the
// control that sent them, and pre-translation from the focus window up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ctl/Button.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/Edit.h"
#include "platform/gdi/Gdi.h"
#include "platform/mfc/Afx.h"
#include "platform/testkit/Robot.h"

namespace
{

// Traces how messages travel through message maps by letting each handler append a line to one
// shared log, which the tests compare as a whole. A parent window owns two subclassed buttons: one
// handles its own click and colour, the other sees its notification first and decides whether the
// parent gets it too. A third, plain button has no object and shows the ordinary way to the
// parent. The last test uses windows of its own to log the order of pre-translation. Since the log
// is global, the fixture and that test clear it before they begin.
std::vector<std::string> g_log;

enum : int
{
    kPlainButton = 100,
    kReflectingButton = 101,
    kNotifier = 102,
    kEdit = 103
};
constexpr UINT kTestCode = static_cast<UINT>(-850);

// Takes reflected messages: its own click and the question for its background brush. An entry here
// is asked before the parent's entry for the same click.
class CReflectingButton : public CWnd
{
public:
    HBRUSH m_brush = reinterpret_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    // The starting value is not CTLCOLOR_BTN, so a change proves that the handler ran.
    UINT m_lastColourKind = 99;

protected:
    // Runs during SubclassWindow, and the log line lets a test see that it ran.
    void PreSubclassWindow() override { g_log.push_back("button subclassed"); }
    void OnReflectedClick() { g_log.push_back("button handles its own click"); }
    // Painting asks too, so the colour calls are not logged.
    HBRUSH CtlColor(CDC*, UINT ctlColor)
    {
        m_lastColourKind = ctlColor;
        return m_brush;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingButton, CWnd)
    ON_CONTROL_REFLECT(BN_CLICKED, &CReflectingButton::OnReflectedClick)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class CNotifier : public CWnd
{
public:
    // Chooses what OnNotifyEx answers, and so whether the notification goes on to the parent.
    BOOL m_letParentSee = FALSE;

protected:
    BOOL OnNotifyEx(NMHDR*, LRESULT* result)
    {
        g_log.push_back("notifier sees its notification");
        *result = 3;
        // TRUE ends the routing, and the sender gets 3. FALSE passes the notification on, and the
        // parent's handler then overwrites the result with 7.
        return m_letParentSee ? FALSE : TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifier, CWnd)
    ON_NOTIFY_REFLECT_EX(kTestCode, &CNotifier::OnNotifyEx)
END_MESSAGE_MAP()

UINT g_registered = 0;

// The two controls are members, so they live as long as the parent object; SetUp attaches their
// windows once the parent window exists.
class CParentWnd : public CWnd
{
public:
    CReflectingButton m_button;
    CNotifier m_notifier;

protected:
    int OnCreate(LPCREATESTRUCT cs)
    {
        // Both the structure and the name are checked, so that a missing title gives a log line
        // and not a null string.
        g_log.push_back(std::string("create ") + (cs && cs->lpszName ? "named" : "unnamed"));
        // The base class's answer is handed back because -1 from WM_CREATE would stop the
        // creation.
        return CWnd::OnCreate(cs);
    }
    void OnPlainClicked() { g_log.push_back("parent: plain button clicked"); }
    // Has an entry in the map, yet must not show up in the log: the button's reflected handler
    // takes the click first.
    void OnReflectingClicked() { g_log.push_back("parent: reflecting button clicked"); }
    void OnNotifyAtParent(NMHDR* header, LRESULT* result)
    {
        g_log.push_back("parent sees notification from " + std::to_string(header->idFrom));
        *result = 7;
    }
    void OnRange(UINT id) { g_log.push_back("command " + std::to_string(id)); }
    LRESULT OnApp(WPARAM wParam, LPARAM)
    {
        g_log.push_back("app message " + std::to_string(wParam));
        return 42;
    }
    LRESULT OnRegistered(WPARAM, LPARAM) { return 99; }
    void OnLButtonDown(UINT, CPoint point)
    {
        g_log.push_back("press at " + std::to_string(point.x) + "," + std::to_string(point.y));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
    ON_WM_CREATE()
    ON_BN_CLICKED(kPlainButton, &CParentWnd::OnPlainClicked)
    ON_BN_CLICKED(kReflectingButton, &CParentWnd::OnReflectingClicked)
    ON_NOTIFY(kTestCode, kNotifier, &CParentWnd::OnNotifyAtParent)
    ON_COMMAND_RANGE(200, 210, &CParentWnd::OnRange)
    ON_MESSAGE(WM_APP + 1, &CParentWnd::OnApp)
    ON_REGISTERED_MESSAGE(g_registered, &CParentWnd::OnRegistered)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

HWND MakeChild(const wchar_t* cls, DWORD style, HWND parent, int id, CRect r)
{
    // For a child window the menu argument carries the control id, hence the cast through an
    // integer of pointer size.
    return CreateWindowEx(0, cls, L"child", WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.Width(), r.Height(), parent,
                          reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
}

class MessageMap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitCommonControls();
        g_log.clear();
        // The map names this variable for its registered message, so the number is fetched before
        // the window is created and messages begin to arrive.
        g_registered = RegisterWindowMessage(L"Message map test");
        ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 10, 10, 400, 300,
                                    nullptr, nullptr));
        plain = MakeChild(WC_BUTTON, BS_PUSHBUTTON, parent, kPlainButton, CRect(10, 10, 90, 34));
        // Subclassing comes after the parent's creation, since the child windows need its handle.
        ASSERT_TRUE(parent.m_button.SubclassWindow(
            MakeChild(WC_BUTTON, BS_PUSHBUTTON, parent, kReflectingButton, CRect(10, 40, 90, 64))));
        ASSERT_TRUE(parent.m_notifier.SubclassWindow(
            MakeChild(WC_BUTTON, BS_PUSHBUTTON, parent, kNotifier, CRect(10, 70, 90, 94))));
        robot.Pump();
        // Keeps only "create named" and drops what subclassing and the first painting logged. That
        // is why each expected log in these tests starts with this entry, unless the test clears
        // the log itself.
        g_log.erase(g_log.begin() + 1, g_log.end());
    }

    // Sends the parent what a control would send. The window in the header tells the class library
    // which control to reflect to, while id and code select the parent's own entry. The return
    // value is the result the handlers left behind.
    LRESULT Notify()
    {
        NMHDR header;
        header.hwndFrom = parent.m_notifier.m_hWnd;
        header.idFrom = kNotifier;
        header.code = kTestCode;
        return ::SendMessage(parent, WM_NOTIFY, kNotifier, reinterpret_cast<LPARAM>(&header));
    }

    Robot robot;
    CParentWnd parent;
    HWND plain = nullptr;
};

TEST_F(MessageMap, CreateExRoutesWmCreateThroughTheMap)
{
    EXPECT_EQ(g_log, std::vector<std::string>{"create named"});
    EXPECT_EQ(CWnd::FromHandlePermanent(parent.m_hWnd), &parent);
    EXPECT_EQ(CWnd::FromHandle(parent.m_hWnd), &parent);
    // Messages without an entry reach the window's own procedure.
    parent.SetWindowText(L"renamed");
    CString title;
    parent.GetWindowText(title);
    EXPECT_EQ(title, L"renamed");
}

TEST_F(MessageMap, ClickReachesTheParentsEntryOrTheReflectingControl)
{
    robot.Click(plain);
    // Both clicks are sent to the parent as commands, but this one is reflected and ends at the
    // button, so the parent logs only the first.
    robot.Click(parent.m_button.m_hWnd);
    EXPECT_EQ(g_log, (std::vector<std::string>{"create named", "parent: plain button clicked",
                                               "button handles its own click"}));
}

TEST_F(MessageMap, ReflectedNotifyExLetsTheParentSeeItWhenItAnswersFalse)
{
    // The button answers TRUE, so the parent logs nothing and the result stays 3.
    EXPECT_EQ(Notify(), 3);
    parent.m_notifier.m_letParentSee = TRUE;
    EXPECT_EQ(Notify(), 7);
    EXPECT_EQ(g_log, (std::vector<std::string>{"create named", "notifier sees its notification",
                                               "notifier sees its notification", "parent sees notification from 102"}));
}

TEST_F(MessageMap, ColourMessagesGoToTheControlFirst)
{
    CDC* dc = parent.GetDC();
    // The question is sent to the parent, as a button does when it paints, and the brush that
    // comes back is the one held by the button's object.
    const LRESULT brush = ::SendMessage(parent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc->m_hDC),
                                        reinterpret_cast<LPARAM>(parent.m_button.m_hWnd));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), parent.m_button.m_brush);
    EXPECT_EQ(parent.m_button.m_lastColourKind, CTLCOLOR_BTN);
    // A control that answers no brush leaves the colours to the parent's default.
    parent.m_button.m_brush = nullptr;
    const LRESULT fallback = ::SendMessage(parent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc->m_hDC),
                                           reinterpret_cast<LPARAM>(parent.m_button.m_hWnd));
    EXPECT_NE(fallback, 0);
    parent.ReleaseDC(dc);
}

TEST_F(MessageMap, CommandRangesMessagesAndRegisteredMessages)
{
    parent.PostMessage(WM_COMMAND, MAKEWPARAM(205, 0), 0);
    parent.PostMessage(WM_COMMAND, MAKEWPARAM(211, 0), 0);  // outside the range: nobody
    robot.Pump();
    // Sent messages give back the handler's result, while the two posted commands above are only
    // seen in the log after the pump.
    EXPECT_EQ(parent.SendMessage(WM_APP + 1, 5, 0), 42);
    EXPECT_EQ(parent.SendMessage(g_registered, 0, 0), 99);
    // The point is clear of the child buttons, which end at x = 90, so the parent itself gets the
    // press.
    robot.Click(parent, CPoint(200, 150));
    EXPECT_EQ(g_log, (std::vector<std::string>{"create named", "command 205", "app message 5", "press at 200,150"}));
}

TEST_F(MessageMap, SubclassingCallsPreSubclassWindowAndUnsubclassGivesTheWindowBack)
{
    CReflectingButton other;
    g_log.clear();
    // The refused call must leave no trace: the expected log has a single "button subclassed",
    // from the call that succeeds.
    EXPECT_FALSE(other.SubclassWindow(parent.m_button.m_hWnd)) << "a window has one permanent object";
    EXPECT_TRUE(other.SubclassWindow(plain));
    robot.Click(plain);
    // The same click is made before and after this call. While subclassed, the button handles it;
    // afterwards it goes to the parent's entry again.
    EXPECT_EQ(other.UnsubclassWindow(), plain);
    robot.Click(plain);
    EXPECT_EQ(g_log, (std::vector<std::string>{"button subclassed", "button handles its own click",
                                               "parent: plain button clicked"}));
}

TEST_F(MessageMap, PostNcDestroyRunsAfterTheWindowIsGone)
{
    // An object that owns itself: PostNcDestroy is the last call it gets, so it can delete itself
    // there. The flag lives outside the object and can still be read afterwards.
    struct CSelfDeleting : CWnd
    {
        bool* deleted;
        explicit CSelfDeleting(bool* d) : deleted(d) {}
        void PostNcDestroy() override
        {
            *deleted = true;
            delete this;
        }
    };
    bool deleted = false;
    auto* wnd = new CSelfDeleting(&deleted);
    ASSERT_TRUE(wnd->CreateEx(0, nullptr, L"temp", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 300));
    // Copied now, because wnd is a dangling pointer once DestroyWindow returns.
    HWND hwnd = wnd->m_hWnd;
    wnd->DestroyWindow();
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}

// Pre-translation: the window a message is for first, then each parent.
class CTraceWnd : public CWnd
{
public:
    CTraceWnd(const char* name, WPARAM swallow) : m_name(name), m_swallow(swallow) {}
    // Logs key presses only. TRUE means the message is used up, and the walk goes no further.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message != WM_KEYDOWN)
            return FALSE;
        g_log.push_back(m_name);
        return pMsg->wParam == m_swallow;
    }

private:
    const char* m_name;
    WPARAM m_swallow;
};

TEST(PreTranslate, WalksFromTheTargetWindowUpThroughItsParents)
{
    Robot robot;
    InitCommonControls();
    g_log.clear();
    // Each window swallows one key of its own, so the key chosen decides where the walk ends.
    CTraceWnd top("top", 'T'), edit("edit", 'E');
    ASSERT_TRUE(top.CreateEx(0, nullptr, L"top", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    ASSERT_TRUE(edit.SubclassWindow(MakeChild(WC_EDIT, WS_BORDER, top, kEdit, CRect(10, 10, 200, 34))));
    // The walk starts at this window, has no object to ask there, and goes on to its parent, the
    // edit.
    HWND plainChild = MakeChild(WC_EDIT, WS_BORDER, edit, 1, CRect(0, 0, 20, 20));  // no object of its own
    MSG msg;
    msg.hwnd = plainChild;
    msg.message = WM_KEYDOWN;
    msg.wParam = 'A';
    // 'A' is swallowed by nobody and logs "edit", "top". 'T' logs the same two but ends with TRUE
    // at the top, and 'E' ends at "edit".
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(nullptr, &msg));
    msg.wParam = 'T';
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(nullptr, &msg));
    msg.wParam = 'E';
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(nullptr, &msg));
    msg.wParam = 'T';
    // The stop window itself is still asked, which gives the last "edit" in the log; the top
    // window, which would have swallowed 'T', is not reached.
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(edit.m_hWnd, &msg)) << "the walk stops at the stop window";
    EXPECT_EQ(g_log, (std::vector<std::string>{"edit", "top", "edit", "top", "edit", "edit"}));
}

}  // namespace
