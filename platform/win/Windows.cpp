// Window creation, destruction, the window tree, geometry, text and long values.
#include <algorithm>
#include <cstring>

#include "platform/gdi/Surface.h"
#include "platform/win/Display.h"
#include "platform/win/Hooks.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/NonClient.h"
#include "platform/win/Painting.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowManager.h"
#include "platform/win/WindowRegistry.h"

namespace
{

// Implements the Win32 window calls on Window records held by WindowRegistry. Handles become
// records through FindWnd, and are looked up again after many messages because a handler may
// destroy the window in between. CreateWindowEx links a record into its parent's list or the
// top-level list before it sends the creation messages; DestroyWindow takes windows down in two
// passes, SendDestroy and then FinishDestroy. Both lists run from the top of the Z order down,
// which hit testing and sibling lookup rely on. Moving and showing go through SetWindowPos, which
// hands the result to WindowManager.
int g_cascade = 0;
int g_finishDepth = 0;  // nesting of FinishDestroy over children being destroyed together

// Only x and cx are tested for CW_USEDEFAULT, and each decides for its partner too: a default x
// overwrites the caller's y, a default cx the caller's cy. Windows that are not children step
// through eight places 24 pixels apart: counter 3 gives 152,132, and counter 8 is back at 80,60.
void ApplyDefaultGeometry(int& x, int& y, int& cx, int& cy, bool child)
{
    if (x == CW_USEDEFAULT)
    {
        x = child ? 0 : 80 + 24 * (g_cascade % 8);
        y = child ? 0 : 60 + 24 * (g_cascade % 8);
        ++g_cascade;
    }
    if (cx == CW_USEDEFAULT)
    {
        cx = child ? 0 : 640;
        cy = child ? 0 : 480;
    }
}

// Asks the window procedure for the client area, measured from the window's own top left corner,
// so moving the window leaves clientRect valid. A rectangle reaching past the window is cut back,
// but not below its own left or top: in a window 100 wide, 3 to 120 becomes 3 to 100, while 110 to
// 120 becomes 110 to 110.
void RecalcClient(Window* w)
{
    NCCALCSIZE_PARAMS params;
    params.rgrc[0] = CRect(0, 0, w->rect.Width(), w->rect.Height());
    SendMessage(w->handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&params));
    CRect client(params.rgrc[0]);
    client.NormalizeRect();
    if (client.right > w->rect.Width())
        client.right = std::max<LONG>(client.left, w->rect.Width());
    if (client.bottom > w->rect.Height())
        client.bottom = std::max<LONG>(client.top, w->rect.Height());
    w->clientRect = client;
}

void ResizeSurface(Window* w)
{
    if (w->IsChild())
        return;
    const int cx = std::max(1, w->rect.Width()), cy = std::max(1, w->rect.Height());
    if (!w->surface)
        w->surface = std::make_unique<Surface>(cx, cy);
    else if (w->surface->Width() != cx || w->surface->Height() != cy)
        w->surface->Resize(cx, cy);
}

// A child joins its parent's list; a top-level window enters its list at the front, and
// RaiseTopLevel then settles its place. An owner given as a child is replaced by that child's
// top-level window.
void LinkIntoTree(Window* w, Window* parent, Window* owner)
{
    if (w->IsChild())
    {
        w->parent = parent;
        parent->children.push_back(w);  // new children go to the bottom of the Z order
        Painting::ChildrenChanged(parent);
    }
    else
    {
        w->owner = owner ? TopLevelOf(owner) : nullptr;
        auto& tops = WindowRegistry::Get().TopLevels();
        tops.insert(tops.begin(), w);
        WindowRegistry::Get().RaiseTopLevel(w);
    }
}

// While FinishDestroy takes down a parent's children together, the list is left alone here and
// cleared once at the end; erasing singly would search it again for each child.
void UnlinkFromTree(Window* w)
{
    if (w->parent && !w->parent->childrenLeaving)
        std::erase(w->parent->children, w);
    Painting::ChildrenChanged(w->parent);
    w->parent = nullptr;
}

}  // namespace

ATOM RegisterClass(const WNDCLASS* wc) { return wc ? WindowRegistry::Get().AddClass(*wc) : 0; }

BOOL UnregisterClass(LPCWSTR className, HINSTANCE)
{
    return className && WindowRegistry::Get().RemoveClass(className) ? TRUE : FALSE;
}

BOOL GetClassInfo(HINSTANCE, LPCWSTR className, WNDCLASS* out)
{
    if (!className || !out)
        return FALSE;
    auto cls = WindowRegistry::Get().FindClass(className);
    if (!cls)
        return FALSE;
    *out = cls->wc;
    return TRUE;
}

std::wstring GetClassNameOf(HWND hwnd)
{
    Window* w = FindWnd(hwnd);
    return w && w->cls ? w->cls->name : std::wstring();
}

// The handle is live before the first message, so the hook and the handlers can use it. A veto
// from the hook, zero from WM_NCCREATE or -1 from WM_CREATE destroys the window again and returns
// null, as does a handler that destroys the window itself. For a window that is not a child,
// parentHandle names the owner.
HWND CreateWindowEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int cx, int cy,
                    HWND parentHandle, HMENU menuOrId, HINSTANCE instance, void* param)
{
    if (!className)
        return nullptr;
    auto cls = WindowRegistry::Get().FindClass(className);
    if (!cls)
        return nullptr;
    Window* parent = FindWnd(parentHandle);
    const bool child = (style & WS_CHILD) != 0;
    if (child && !parent)
        return nullptr;
    if (parentHandle && !parent)
        return nullptr;

    ApplyDefaultGeometry(x, y, cx, cy, child);
    Window* w = WindowRegistry::Get().Create();
    w->cls = cls;
    w->proc = cls->wc.lpfnWndProc;
    // WS_VISIBLE is held back, and ShowWindow is called at the end if the caller's style has it.
    // With the bit already set, ShowWindow would find a child visible and return without doing
    // anything.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->id = child ? reinterpret_cast<UINT_PTR>(menuOrId) : 0;
    w->instance = instance;
    w->text = windowName ? windowName : L"";
    w->rect = CRect(x, y, x + std::max(cx, 0), y + std::max(cy, 0));
    LinkIntoTree(w, parent, child ? nullptr : parent);
    ResizeSurface(w);
    HWND hwnd = w->handle;
    if (!child)
        CurrentDisplay().TopLevelCreated(hwnd);

    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parentHandle;
    cs.x = x;
    cs.y = y;
    cs.cx = cx;
    cs.cy = cy;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    CBT_CREATEWND cbt{&cs, HWND_TOP};
    if (CallCbtHooks(HCBT_CREATEWND, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt)) || !FindWnd(hwnd))
    {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)))
    {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!FindWnd(hwnd))
        return nullptr;
    // Done before WM_CREATE so that its handler can already read the client size.
    RecalcClient(w);
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1)
    {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!FindWnd(hwnd))
        return nullptr;
    w->created = true;
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(w->clientRect.Width()), static_cast<WORD>(w->clientRect.Height())));
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(w->rect.left), static_cast<WORD>(w->rect.top)));
    if (child && parent && !(exStyle & WS_EX_NOPARENTNOTIFY))
        SendMessage(parent->handle, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, static_cast<WORD>(w->id)),
                    reinterpret_cast<LPARAM>(hwnd));
    if ((style & WS_VISIBLE) && FindWnd(hwnd))
        ShowWindow(hwnd, child ? SW_SHOWNA : SW_SHOW);
    return FindWnd(hwnd) ? hwnd : nullptr;
}

namespace
{

// First pass, from the parent down. Handles are copied before the loop because a handler may
// change the list or destroy a sibling; a handle that no longer resolves is skipped.
void SendDestroy(Window* w)
{
    const HWND hwnd = w->handle;
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    // Children are destroyed after their parent has seen WM_DESTROY.
    Window* cur = FindWnd(hwnd);
    if (!cur)
        return;
    std::vector<HWND> kids;
    for (Window* c : cur->children)
        kids.push_back(c->handle);
    for (HWND k : kids)
        if (Window* c = FindWnd(k))
            SendDestroy(c);
}

// Second pass, from the leaves up, so a window gets WM_NCDESTROY after its children are gone. A
// child's record is kept while the parent's list still points at it. ReleaseDeparted waits until
// the nesting counter is back at 0: with a child and a grandchild, both records stay until the
// outermost call has cleared its list.
void FinishDestroy(HWND hwnd)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return;
    std::vector<HWND> kids;
    for (Window* c : w->children)
        kids.push_back(c->handle);
    // The children go as a whole: none needs to leave its siblings' list one by one.
    w->childrenLeaving = true;
    ++g_finishDepth;
    for (HWND k : kids)
        FinishDestroy(k);
    --g_finishDepth;
    if ((w = FindWnd(hwnd)))
    {
        w->children.clear();
        Painting::ChildrenChanged(w);
        w->childrenLeaving = false;
    }
    if (g_finishDepth == 0)
        WindowRegistry::Get().ReleaseDeparted();
    if (!w)
        return;
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    w = FindWnd(hwnd);
    if (!w)
        return;
    // After WM_NCDESTROY, so that timers and messages its handler set up for this window go too.
    MessageQueue::Get().KillTimersOf(hwnd);
    MessageQueue::Get().DropMessagesFor(hwnd);
    WindowManager::Get().Forget(w);
    if (!w->IsChild())
        CurrentDisplay().TopLevelDestroyed(hwnd);
    // Its record outlives the handle while the parent's list still names it.
    const bool keepRecord = w->parent && w->parent->childrenLeaving;
    // keepRecord has to be worked out before this call, which sets w->parent to null.
    UnlinkFromTree(w);
    WindowRegistry::Get().Erase(w, keepRecord);
}

}  // namespace

// Takes the window down with its children and the windows it owns. The destroying flag makes a
// second call from a handler return FALSE instead of starting over. Owned windows are collected as
// handles first, since destroying them changes the top-level list.
BOOL DestroyWindow(HWND hwnd)
{
    Window* w = FindWnd(hwnd);
    if (!w || w->destroying)
        return FALSE;
    w->destroying = true;
    // Owned windows go first.
    if (!w->IsChild())
    {
        std::vector<HWND> owned;
        for (Window* t : WindowRegistry::Get().TopLevels())
            if (t->owner == w)
                owned.push_back(t->handle);
        for (HWND o : owned)
            DestroyWindow(o);
    }
    if (w->IsVisibleFlag())
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    WindowManager::Get().WindowGoingAway(w);
    if (w->IsChild() && w->parent && !(w->exStyle & WS_EX_NOPARENTNOTIFY))
        SendMessage(w->parent->handle, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, static_cast<WORD>(w->id)),
                    reinterpret_cast<LPARAM>(hwnd));
    // The parent's handler may have destroyed the parent and this window with it; the window is
    // gone, so the answer is TRUE.
    if ((w = FindWnd(hwnd)) == nullptr)
        return TRUE;
    SendDestroy(w);
    FinishDestroy(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return FindWnd(hwnd) ? TRUE : FALSE; }

// A result of 0 can be a stored 0, an unknown index or a dead handle. Indexes from 0 up are keys
// in a map, not byte offsets, so values at 0 and 4 do not overlap, and one that was not set reads
// as 0.
LONG_PTR GetWindowLongPtr(HWND hwnd, int index)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return 0;
    switch (index)
    {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(w->IsChild() ? (w->parent ? w->parent->handle : nullptr)
                                                       : (w->owner ? w->owner->handle : nullptr));
    case GWLP_ID:
        return static_cast<LONG_PTR>(w->id);
    case GWL_STYLE:
        return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA:
        return w->userData;
    default: {
        if (index < 0)
            return 0;
        auto it = w->extra.find(index);
        return it == w->extra.end() ? 0 : it->second;
    }
    }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return 0;
    const LONG_PTR old = GetWindowLongPtr(hwnd, index);
    switch (index)
    {
    case GWLP_WNDPROC:
        w->proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWLP_HINSTANCE:
        w->instance = reinterpret_cast<HINSTANCE>(value);
        break;
    case GWLP_ID:
        w->id = static_cast<UINT_PTR>(value);
        break;
    case GWL_STYLE: {
        // Visibility changes only through ShowWindow.
        const DWORD keep = w->style & WS_VISIBLE;
        const DWORD old = w->style;
        w->style = (static_cast<DWORD>(value) & ~WS_VISIBLE) | keep;
        if ((old ^ w->style) & WS_CLIPSIBLINGS)
            Painting::RecheckCovered(w);  // its siblings may no longer hide it
        break;
    }
    case GWL_EXSTYLE:
        w->exStyle = static_cast<DWORD>(value);
        break;
    case GWLP_USERDATA:
        w->userData = value;
        break;
    case GWLP_HWNDPARENT:
        // For a child the value is ignored, though its parent's handle is still returned;
        // SetParent moves children.
        if (!w->IsChild())
            w->owner = FindWnd(reinterpret_cast<HWND>(value));
        break;
    default:
        if (index < 0)
            return 0;
        w->extra[index] = value;
    }
    return old;
}

// Keeps the pointer as it is. A second call with the same name replaces it without handing back or
// freeing the old one.
BOOL SetProp(HWND hwnd, LPCWSTR name, void* data)
{
    Window* w = FindWnd(hwnd);
    if (!w || !name)
        return FALSE;
    w->props[name] = data;
    return TRUE;
}

void* GetProp(HWND hwnd, LPCWSTR name)
{
    Window* w = FindWnd(hwnd);
    if (!w || !name)
        return nullptr;
    auto it = w->props.find(name);
    return it == w->props.end() ? nullptr : it->second;
}

void* RemoveProp(HWND hwnd, LPCWSTR name)
{
    Window* w = FindWnd(hwnd);
    if (!w || !name)
        return nullptr;
    auto it = w->props.find(name);
    if (it == w->props.end())
        return nullptr;
    void* data = it->second;
    w->props.erase(it);
    return data;
}

// An owner counts as parent only for WS_POPUP windows. An owned window without that style gives
// null here, while GetWindow with GW_OWNER still names the owner.
HWND GetParent(HWND hwnd)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return nullptr;
    if (w->IsChild())
        return w->parent ? w->parent->handle : nullptr;
    return w->owner && (w->style & WS_POPUP) ? w->owner->handle : nullptr;
}

// Refuses a new parent inside the window's own subtree, which would close the tree into a ring and
// make IsChild loop for ever. The rectangle is not converted, so the same numbers now count from
// the new parent's client area. The moved child goes to the top of the Z order, unlike a newly
// created one.
HWND SetParent(HWND hwnd, HWND newParent)
{
    Window* w = FindWnd(hwnd);
    Window* p = FindWnd(newParent);
    if (!w || !p || !w->IsChild() || IsChild(hwnd, newParent) || hwnd == newParent)
        return nullptr;
    HWND old = w->parent ? w->parent->handle : nullptr;
    InvalidateRect(old, nullptr, TRUE);
    UnlinkFromTree(w);
    w->parent = p;
    p->children.insert(p->children.begin(), w);
    Painting::ChildrenChanged(p);
    if (w->subtreeWork)
        Painting::NoteWork(w);
    InvalidateRect(hwnd, nullptr, TRUE);
    return old;
}

HWND GetAncestor(HWND hwnd, UINT flags)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return nullptr;
    switch (flags)
    {
    case GA_PARENT:
        return w->IsChild() && w->parent ? w->parent->handle : nullptr;
    case GA_ROOT:
        return TopLevelOf(w)->handle;
    case GA_ROOTOWNER: {
        Window* t = TopLevelOf(w);
        while (t->owner)
            t = t->owner;
        return t->handle;
    }
    default:
        return nullptr;
    }
}

// The commands after GW_OWNER need the window's place among its siblings: next is one lower in the
// Z order, previous one higher, and null marks either end.
HWND GetWindow(HWND hwnd, UINT cmd)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return nullptr;
    if (cmd == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.front()->handle;
    if (cmd == GW_OWNER)
        return !w->IsChild() && w->owner ? w->owner->handle : nullptr;
    const std::vector<Window*>& list = w->IsChild() ? w->parent->children : WindowRegistry::Get().TopLevels();
    auto it = std::find(list.begin(), list.end(), w);
    if (it == list.end())
        return nullptr;
    switch (cmd)
    {
    case GW_HWNDFIRST:
        return list.front()->handle;
    case GW_HWNDLAST:
        return list.back()->handle;
    case GW_HWNDNEXT:
        return it + 1 == list.end() ? nullptr : (*(it + 1))->handle;
    case GW_HWNDPREV:
        return it == list.begin() ? nullptr : (*(it - 1))->handle;
    default:
        return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd)
{
    if (!hwnd)
    {
        auto& tops = WindowRegistry::Get().TopLevels();
        return tops.empty() ? nullptr : tops.front()->handle;
    }
    return GetWindow(hwnd, GW_CHILD);
}

// Searches direct children only; if two share an id, the one higher in the Z order wins.
HWND GetDlgItem(HWND dialog, int id)
{
    Window* w = FindWnd(dialog);
    if (!w)
        return nullptr;
    for (Window* c : w->children)
        if (static_cast<int>(c->id) == id)
            return c->handle;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd)
{
    Window* w = FindWnd(hwnd);
    return w && w->IsChild() ? static_cast<int>(w->id) : 0;
}

// Climbs from hwnd and stops at the first window that is not a child, so owners do not count and a
// window is not its own child.
BOOL IsChild(HWND parent, HWND hwnd)
{
    Window* w = FindWnd(hwnd);
    for (Window* a = w && w->IsChild() ? w->parent : nullptr; a; a = a->IsChild() ? a->parent : nullptr)
        if (a->handle == parent)
            return TRUE;
    return FALSE;
}

// Visits a child before that child's own children, and a false from visit ends the whole walk at
// any depth. Handles are copied at each level because visit may destroy windows or reorder the
// list.
BOOL EnumChildWindows(HWND parent, const std::function<bool(HWND)>& visit)
{
    Window* w = FindWnd(parent);
    if (!w)
        return FALSE;
    std::vector<HWND> kids;
    for (Window* c : w->children)
        kids.push_back(c->handle);
    for (HWND k : kids)
    {
        if (!IsWindow(k))
            continue;
        if (!visit(k))
            return FALSE;
        if (!EnumChildWindows(k, visit))
            return FALSE;
    }
    return TRUE;
}

// The desktop has no record; null stands for it, as in GetTopWindow and MapWindowPoints.
HWND GetDesktopWindow() { return nullptr; }

BOOL EnumTopLevelWindows(const std::function<bool(HWND)>& visit)
{
    std::vector<HWND> tops;
    for (Window* t : WindowRegistry::Get().TopLevels())
        tops.push_back(t->handle);
    for (HWND t : tops)
        if (IsWindow(t) && !visit(t))
            return FALSE;
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    Window* w = FindWnd(hwnd);
    if (!w || !rect)
        return FALSE;
    *rect = CRect(WindowScreenOrigin(w), w->rect.Size());
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    Window* w = FindWnd(hwnd);
    if (!w || !rect)
        return FALSE;
    *rect = CRect(0, 0, w->clientRect.Width(), w->clientRect.Height());
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt)
{
    Window* w = FindWnd(hwnd);
    if (!w || !pt)
        return FALSE;
    const CPoint o = ClientScreenOrigin(w);
    pt->x += o.x;
    pt->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt)
{
    Window* w = FindWnd(hwnd);
    if (!w || !pt)
        return FALSE;
    const CPoint o = ClientScreenOrigin(w);
    pt->x -= o.x;
    pt->y -= o.y;
    return TRUE;
}

// A null handle stands for the screen and adds no offset. With client origins 100,80 for from and
// 30,20 for to, d is 70,60 and the point 5,5 becomes 75,65. A result of 0 means a dead handle or
// no shift.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count)
{
    CPoint a, b;
    if (from)
    {
        Window* w = FindWnd(from);
        if (!w)
            return 0;
        a = ClientScreenOrigin(w);
    }
    if (to)
    {
        Window* w = FindWnd(to);
        if (!w)
            return 0;
        b = ClientScreenOrigin(w);
    }
    const CPoint d = a - b;
    for (UINT i = 0; i < count; ++i)
    {
        points[i].x += d.x;
        points[i].y += d.y;
    }
    return MAKELONG(static_cast<WORD>(d.x), static_cast<WORD>(d.y));
}

BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint)
{
    return SetWindowPos(hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// With SWP_NOMOVE or SWP_NOSIZE the current values replace the arguments, so the handler and
// ApplyWindowPos see a full rectangle. The handler gets pos itself and may change the request
// before it is applied.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return FALSE;
    WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags};
    if (flags & SWP_NOMOVE)
    {
        pos.x = w->rect.left;
        pos.y = w->rect.top;
    }
    if (flags & SWP_NOSIZE)
    {
        pos.cx = w->rect.Width();
        pos.cy = w->rect.Height();
    }
    if (!(flags & SWP_NOSENDCHANGING))
        SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!(w = FindWnd(hwnd)))
        return FALSE;
    // After the message, so that negative sizes written by a handler are raised to 0 too.
    pos.cx = std::max(pos.cx, 0);
    pos.cy = std::max(pos.cy, 0);
    return WindowManager::Get().ApplyWindowPos(w, pos) ? TRUE : FALSE;
}

// Returns whether the window was visible before, not whether the call worked. The default commands
// also raise a top-level window; a child keeps its Z order.
BOOL ShowWindow(HWND hwnd, int cmd)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return FALSE;
    const BOOL wasVisible = w->IsVisibleFlag() ? TRUE : FALSE;
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    switch (cmd)
    {
    case SW_HIDE:
        flags |= SWP_HIDEWINDOW | SWP_NOACTIVATE;
        break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
    case SW_SHOWMINNOACTIVE:
        flags |= SWP_SHOWWINDOW | SWP_NOACTIVATE;
        break;
    default:
        flags |= SWP_SHOWWINDOW;
        if (!w->IsChild())
            flags &= ~SWP_NOZORDER;
        if (w->IsChild())
            flags |= SWP_NOACTIVATE;
    }
    // Hiding a hidden window or showing a visible one needs no work. A command that may activate
    // goes on even so, which lets SW_SHOW bring a visible top-level window forward.
    if (((flags & SWP_HIDEWINDOW) != 0) == !wasVisible && (flags & SWP_NOACTIVATE))
        return wasVisible;
    SendMessage(hwnd, WM_SHOWWINDOW, (flags & SWP_SHOWWINDOW) ? TRUE : FALSE, 0);
    if (!FindWnd(hwnd))
        return wasVisible;
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, flags);
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd)
{
    Window* w = FindWnd(hwnd);
    return w && IsShown(w) ? TRUE : FALSE;
}

// Returns whether the window was disabled before. WM_ENABLE is sent only on a real change and
// after the flag is set, so its handler already sees the new state.
BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return FALSE;
    const BOOL wasDisabled = w->IsDisabledFlag() ? TRUE : FALSE;
    if (enable && wasDisabled)
    {
        w->style &= ~WS_DISABLED;
        SendMessage(hwnd, WM_ENABLE, TRUE, 0);
    }
    else if (!enable && !wasDisabled)
    {
        w->style |= WS_DISABLED;
        WindowManager::Get().WindowDisabled(w);
        SendMessage(hwnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    Window* w = FindWnd(hwnd);
    return w && !w->IsDisabledFlag() ? TRUE : FALSE;
}

namespace
{
// The deepest visible, enabled child under a point given in w's client coordinates.
Window* DeepestChildAt(Window* w, CPoint client)
{
    // The first child in Z order that takes the point decides; siblings below it are not tried,
    // even when it is disabled and w is returned.
    for (Window* c : w->children)
    {
        if (!c->IsVisibleFlag() || !c->rect.PtInRect(client))
            continue;
        if (c->exStyle & WS_EX_TRANSPARENT)
            continue;
        if (c->IsDisabledFlag())
            return w;
        // Moves the point from w's client area into the child's: 50,40 with the child at 20,10 and
        // its client area at 2,2 within it gives 28,28.
        const CPoint inner = client - c->rect.TopLeft() - c->clientRect.TopLeft();
        if (!c->clientRect.PtInRect(client - c->rect.TopLeft()))
            return c;
        return DeepestChildAt(c, inner);
    }
    return w;
}
bool HoldsPoint(const Window* w, CPoint screen)
{
    return w->IsVisibleFlag() && !(w->exStyle & WS_EX_TRANSPARENT) &&
           CRect(WindowScreenOrigin(w), w->rect.Size()).PtInRect(screen);
}

// The deepest window at a screen point inside w (w itself on its frame or where no
// child is); a disabled child stops the search at its parent.
Window* DeepestAt(Window* w, CPoint screen)
{
    if (!CRect(ClientScreenOrigin(w), w->clientRect.Size()).PtInRect(screen))
        return w;
    for (Window* c : w->children)
    {
        if (!HoldsPoint(c, screen))
            continue;
        return c->IsDisabledFlag() ? w : DeepestAt(c, screen);
    }
    return w;
}

// Where the point goes when hwnd answers HTTRANSPARENT: the next sibling below it that
// holds the point, else the parent.
HWND WindowBeneath(HWND hwnd, CPoint screen)
{
    Window* w = FindWnd(hwnd);
    if (!w || !w->IsChild() || !w->parent)
        return nullptr;
    const auto& siblings = w->parent->children;
    bool below = false;
    for (Window* s : siblings)
    {
        if (s == w)
        {
            below = true;
            continue;
        }
        if (below && HoldsPoint(s, screen))
            return s->IsDisabledFlag() ? w->parent->handle : DeepestAt(s, screen)->handle;
    }
    return w->parent->handle;
}

// A top-level rect is already in screen coordinates, so it is tested directly. A disabled
// top-level window is still returned; only disabled children give way to their parent.
HWND TopWindowAt(POINT screen)
{
    for (Window* t : WindowRegistry::Get().TopLevels())
    {
        if (!t->IsVisibleFlag() || !t->rect.PtInRect(screen))
            continue;
        if (t->exStyle & WS_EX_TRANSPARENT)
            continue;
        const CPoint local = CPoint(screen) - t->rect.TopLeft();
        if (!t->clientRect.PtInRect(local))
            return t->handle;
        return DeepestChildAt(t, local - t->clientRect.TopLeft())->handle;
    }
    return nullptr;
}
}  // namespace

// Like the mouse, the point passes windows that answer HTTRANSPARENT (a group box, a tab
// control over its pages) on to the window beneath them.
HWND WindowFromPoint(POINT screen)
{
    HWND found = TopWindowAt(screen);
    // The limit ends the loop even if handlers keep rearranging windows. A top-level window that
    // answers HTTRANSPARENT leads to null, as WindowBeneath goes on only from children.
    for (int step = 0; found && step < 1000; ++step)
    {
        if (SendMessage(found, WM_NCHITTEST, 0, CPoint(screen).ToLParam()) != HTTRANSPARENT)
            break;
        found = WindowBeneath(found, screen);
    }
    return found;
}

// Looks one level down and, unlike WindowFromPoint, also finds hidden, disabled and transparent
// children. A point over no child gives parent itself, one outside the client area null.
HWND ChildWindowFromPoint(HWND parent, POINT client)
{
    Window* w = FindWnd(parent);
    if (!w)
        return nullptr;
    const CRect area(0, 0, w->clientRect.Width(), w->clientRect.Height());
    if (!area.PtInRect(client))
        return nullptr;
    for (Window* c : w->children)
        if (c->rect.PtInRect(client))
            return c->handle;
    return parent;
}

// Grows a client rectangle to the window rectangle around it. If the insets were 3 on three sides
// and 22 on top, 0,0,100,50 would become -3,-22,103,53. The menu flag is not used.
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD exStyle)
{
    if (!rect)
        return FALSE;
    const CRect in = NonClient::Insets(style, exStyle);
    rect->left -= in.left;
    rect->top -= in.top;
    rect->right += in.right;
    rect->bottom += in.bottom;
    return TRUE;
}

BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

BOOL SetWindowText(HWND hwnd, LPCWSTR text)
{
    if (!IsWindow(hwnd))
        return FALSE;
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, LPWSTR buffer, int max)
{
    if (!IsWindow(hwnd) || !buffer || max <= 0)
        return 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(max), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd)
{
    return IsWindow(hwnd) ? static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

// The extra character is for the terminator: length 5 gives a buffer of 6. Cutting to the count
// really copied removes it again and gives an empty string for a dead handle.
std::wstring GetWindowTextString(HWND hwnd)
{
    const int n = GetWindowTextLength(hwnd);
    std::wstring s(static_cast<size_t>(n) + 1, L'\0');
    const int got = GetWindowText(hwnd, s.data(), n + 1);
    s.resize(static_cast<size_t>(std::max(0, got)));
    return s;
}

// Compares the text kept in the record, exactly and without sending WM_GETTEXT; of equal titles
// the topmost window wins.
HWND FindWindowByTitle(LPCWSTR title)
{
    if (!title)
        return nullptr;
    for (Window* t : WindowRegistry::Get().TopLevels())
        if (t->text == title)
            return t->handle;
    return nullptr;
}
