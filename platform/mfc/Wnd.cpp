/*
 * Ties C++ objects to window handles and routes each message of a permanently attached window to
 * its object. Creation arms a CBT hook that attaches the pending object and swaps in AfxWndProc
 * while the window is still being made. From then on AfxWndProc finds the object by handle,
 * records the message in g_current and calls WindowProc. That tries the message map through
 * OnWndMsg and falls back to the window's former procedure. Messages about a child control can be
 * reflected to the child's own object, using the recorded message. WM_NCDESTROY ends the tie: the
 * object is detached first and only then told through PostNcDestroy, where it may delete itself.
 */
#include "platform/mfc/Wnd.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/dlg/Dialog.h"
#include "platform/dlg/MessageBox.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/UserException.h"
#include "platform/mfc/WaitCursor.h"
#include "platform/mfc/WinApp.h"
#include "platform/win/Display.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace
{

// The two maps differ in ownership: permanent entries point at objects owned elsewhere, while
// temporary entries own wrappers made by FromHandle. A handle may be in both if it was wrapped
// before it was attached; lookups try the permanent map first.
struct HandleMaps
{
    std::unordered_map<HWND, CWnd*> permanent;
    std::unordered_map<HWND, std::unique_ptr<CWnd>> temporary;
};
HandleMaps& Maps()
{
    // A function-local static is built on first use, so a lookup made while other static objects
    // are still being constructed finds working maps.
    static HandleMaps maps;
    return maps;
}

// The message each AfxWndProc call is handling, for Default() and ReflectLastMsg.
struct CurrentMessage
{
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
// Describes the innermost message being handled. AfxWndProc saves and restores it around each
// call, so it acts as a stack kept in the callers' frames.
CurrentMessage g_current;

// The object waiting for its window: set by AfxHookWindowCreate, taken by the first window
// creation the hook sees.
CWnd* g_pWndInit = nullptr;
HHOOK g_cbtHook = nullptr;

// Relies on the WM_CTLCOLOR* messages being numbered consecutively from MSGBOX to STATIC.
bool IsColorMessage(UINT message) { return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC; }

// Only a permanent object can take a reflected message; a null handle or a window without one
// answers FALSE, and the caller goes on with its own handling. A null pResult is replaced by a
// local, so OnChildNotify overrides can write through the pointer.
BOOL ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd* wnd = CWnd::FromHandlePermanent(child);
    if (!wnd)
        return FALSE;
    LRESULT ignored = 0;
    return wnd->OnChildNotify(message, wParam, lParam, pResult ? pResult : &ignored);
}

}  // namespace

// Runs inside CreateWindowEx, once the handle exists but before the window receives its first
// message. Attaching here is what lets the object see creation messages such as WM_NCCREATE and
// WM_CREATE.
LRESULT AfxCbtHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && g_pWndInit)
    {
        CWnd* wnd = g_pWndInit;
        // Cleared before subclassing, because PreSubclassWindow may create further windows and
        // those must not be attached to the same object.
        g_pWndInit = nullptr;
        wnd->SubclassForCreation(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(g_cbtHook, code, wParam, lParam);
}

void AfxHookWindowCreate(CWnd* pWnd)
{
    // The hook is installed once and then stays; with no object pending it only passes calls
    // along.
    if (!g_cbtHook)
        g_cbtHook = SetWindowsHookEx(WH_CBT, &AfxCbtHook, nullptr, GetCurrentThreadId());
    g_pWndInit = pWnd;
}

// Answers true when no object was left waiting, which after a creation means the hook took it.
// Clearing the pointer matters when creation failed before the hook ran: otherwise the next
// unrelated window would be attached to this object.
bool AfxUnhookWindowCreate()
{
    const bool unused = g_pWndInit != nullptr;
    g_pWndInit = nullptr;
    return !unused;
}

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (!wnd)
        return DefWindowProc(hwnd, message, wParam, lParam);
    // Handlers run with the state recorded by Attach, so resource and instance lookups use the
    // module that attached the window even when another module sent the message.
    ScopedModuleState state(wnd->m_pModuleState ? wnd->m_pModuleState : &CurrentModuleState());
    // Handlers often send messages that re-enter this procedure. If WM_SIZE handling sends
    // WM_SETFONT to a child, g_current describes WM_SETFONT during the inner call and WM_SIZE
    // again afterwards, so a later Default() still forwards the right message.
    const CurrentMessage previous = g_current;
    g_current = CurrentMessage{hwnd, message, wParam, lParam};
    LRESULT result = 0;
    // While a wait cursor is active the object never sees WM_SETCURSOR. Answering TRUE stops
    // further processing, which would otherwise put the window's normal cursor back.
    if (message == WM_SETCURSOR && AfxWaitCursorCount() > 0)
    {
        AfxRestoreWaitCursor();
        result = TRUE;
    }
    else
    {
        result = wnd->WindowProc(message, wParam, lParam);
    }
    // The map is asked again because the handler may have detached or deleted the object. The test
    // compares pointers without dereferencing wnd, so it also holds when the object is already
    // gone.
    if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(hwnd) == wnd)
    {
        // Detaching comes before PostNcDestroy so that a `delete this` there runs the destructor
        // with m_hWnd null and does not destroy the window a second time. Nothing after
        // PostNcDestroy may touch wnd.
        wnd->Detach();
        wnd->m_pfnSuper = nullptr;
        wnd->PostNcDestroy();  // may delete the object
    }
    g_current = previous;
    return result;
}

BOOL AfxPreTranslateMessage(MSG* pMsg)
{
    if (CWinApp* app = AfxGetApp())
        return app->PreTranslateMessage(pMsg);
    return CWnd::WalkPreTranslateTree(nullptr, pMsg);
}

// Builds a name from all four attributes, so equal requests share one class and different ones
// never collide. For example, style 8 with background 6 and no icon gives "Afx:8:<cursor in
// hex>:6:0". The class is registered only when GetClassInfo does not find it.
LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    // The returned pointer refers to a string in this set. Set elements do not move when others
    // are inserted, so the name stays valid after the call.
    static std::set<std::wstring> names;
    wchar_t buffer[96];
    std::swprintf(buffer, 96, L"Afx:%x:%zx:%zx:%zx", classStyle, reinterpret_cast<std::uintptr_t>(cursor),
                  reinterpret_cast<std::uintptr_t>(background), reinterpret_cast<std::uintptr_t>(icon));
    const std::wstring& name = *names.insert(buffer).first;
    WNDCLASS existing;
    if (!GetClassInfo(nullptr, name.c_str(), &existing))
    {
        WNDCLASS wc;
        wc.style = classStyle;
        // A plain procedure is enough here: a window created through CreateEx gets AfxWndProc from
        // the hook, and this one becomes its m_pfnSuper.
        wc.lpfnWndProc = &::DefWindowProc;
        wc.hCursor = cursor;
        wc.hbrBackground = background;
        wc.hIcon = icon;
        wc.lpszClassName = name.c_str();
        RegisterClass(&wc);
    }
    return name.c_str();
}

// --- Handle map --------------------------------------------------------------------

CWnd::CWnd() = default;

// Destroys the window only if this is its permanent object, so a temporary wrapper can die without
// harming the window. By this point derived parts are gone and virtual calls resolve to CWnd's
// versions: derived handlers do not see these last messages, and the empty PostNcDestroy cannot
// delete the object again.
CWnd::~CWnd()
{
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
    {
        if (::IsWindow(m_hWnd))
            ::DestroyWindow(m_hWnd);
        // Normally WM_NCDESTROY has already cleared m_hWnd; this removes the map entry when it has
        // not, for instance because the window no longer existed.
        if (m_hWnd)
            Detach();
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    auto& map = Maps().permanent;
    auto it = map.find(hwnd);
    return it == map.end() ? nullptr : it->second;
}

// Answers null for a null handle, otherwise the permanent object or a temporary one made on
// demand. Repeated calls for the same handle give the same temporary object until it is swept, so
// callers should not store the pointer beyond the window's life.
CWnd* CWnd::FromHandle(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    if (CWnd* wnd = FromHandlePermanent(hwnd))
        return wnd;
    auto& temps = Maps().temporary;
    auto it = temps.find(hwnd);
    if (it != temps.end())
        return it->second.get();
    // The limit only triggers a sweep of wrappers whose windows are gone. If all 256 windows still
    // live, nothing is dropped and the map grows further.
    if (temps.size() >= 256)
        DeleteTempMap(false);
    auto wnd = std::make_unique<CWnd>();
    // Set directly rather than through Attach, which would enter the wrapper in the permanent map
    // and make its destructor destroy the window.
    wnd->m_hWnd = hwnd;
    CWnd* raw = wnd.get();
    temps.emplace(hwnd, std::move(wnd));
    return raw;
}

void CWnd::DeleteTempMap(bool all)
{
    auto& temps = Maps().temporary;
    for (auto it = temps.begin(); it != temps.end();)
    {
        if (all || !::IsWindow(it->first))
        {
            it->second->m_hWnd = nullptr;  // a temporary object never owns its window
            // erase answers the next element, which keeps the loop valid while entries are
            // removed.
            it = temps.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

// Keeps the relation one to one: it refuses a null handle, an object that already has a window and
// a window that already has a permanent object. It does not change the window procedure, so
// messages reach the object only after subclassing.
BOOL CWnd::Attach(HWND hwnd)
{
    if (!hwnd || m_hWnd || FromHandlePermanent(hwnd))
        return FALSE;
    Maps().permanent[hwnd] = this;
    m_hWnd = hwnd;
    m_pModuleState = &CurrentModuleState();
    return TRUE;
}

// Releases the window without destroying it and answers its handle, or null if there was none. The
// entry is erased only if it names this object, so detaching a temporary wrapper leaves another
// object's permanent entry alone.
HWND CWnd::Detach()
{
    const HWND hwnd = m_hWnd;
    if (hwnd)
    {
        auto& map = Maps().permanent;
        auto it = map.find(hwnd);
        if (it != map.end() && it->second == this)
            map.erase(it);
    }
    m_hWnd = nullptr;
    return hwnd;
}

// --- Creation --------------------------------------------------------------------

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Fills in a class only when the caller named none. COLOR_WINDOW + 1 is the Win32 convention
    // for passing a system colour in place of a brush.
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1)));
    return TRUE;
}

// Gathers the arguments in a CREATESTRUCT so that PreCreateWindow can change any of them before
// the window is made. Fails at once if the object already has a window.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, void* lpParam)
{
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs))
    {
        // A heap object that frees itself in PostNcDestroy gets that chance although no window
        // ever existed. It may be gone afterwards, so only a constant is returned.
        PostNcDestroy();
        return FALSE;
    }
    AfxHookWindowCreate(this);
    const HWND hwnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                                       cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // Disarms the hook whether or not creation succeeded, since a failed call may never have
    // reached it.
    AfxUnhookWindowCreate();
    // Judged by the local handle, not m_hWnd: a creation that fails after the hook ran can destroy
    // the window, and PostNcDestroy may then have deleted the object.
    return hwnd ? TRUE : FALSE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, void* lpParam)
{
    // Turns the rectangle's edges into a size: left 10 and right 110 give a width of 100. A
    // child's control ID travels in the menu parameter, as CreateWindowEx expects.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(nID)), lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    const HWND hwnd = m_hWnd;
    // Both facts are read before the window is destroyed, because neither the window nor possibly
    // this object can be asked afterwards.
    const bool permanent = FromHandlePermanent(hwnd) == this;
    const bool seesNcDestroy =
        permanent && reinterpret_cast<WNDPROC>(GetWindowLongPtr(hwnd, GWLP_WNDPROC)) == &AfxWndProc;
    const BOOL result = ::DestroyWindow(hwnd);
    // A subclassed object was detached (and may be gone) with WM_NCDESTROY.
    if (!seesNcDestroy && m_hWnd == hwnd)
    {
        if (permanent)
            Detach();
        else
            m_hWnd = nullptr;
    }
    return result;
}

// Called by the CBT hook. PreSubclassWindow runs with m_hWnd already usable but before the
// procedure is swapped, so messages it sends to the window still go to the original procedure.
void CWnd::SubclassForCreation(HWND hwnd)
{
    Attach(hwnd);
    PreSubclassWindow();
    const auto old = reinterpret_cast<WNDPROC>(GetWindowLongPtr(hwnd, GWLP_WNDPROC));
    // AfxWndProc must never become its own m_pfnSuper: default handling would call it again and
    // recurse without end.
    if (old != &AfxWndProc)
    {
        SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
        m_pfnSuper = old;
    }
}

// Takes over an existing window. It fails before changing anything if the handle is dead or Attach
// refuses it; afterwards the former procedure is kept for DefWindowProc to call.
BOOL CWnd::SubclassWindow(HWND hwnd)
{
    if (!::IsWindow(hwnd) || !Attach(hwnd))
        return FALSE;
    PreSubclassWindow();
    const auto old =
        reinterpret_cast<WNDPROC>(SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    if (old != &AfxWndProc)
        m_pfnSuper = old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (!pParent)
        return FALSE;
    HWND control = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    return control ? SubclassWindow(control) : FALSE;
}

// Gives the window back its former procedure and answers its handle, leaving the window alive. The
// procedure is restored before Detach because Detach clears m_hWnd.
HWND CWnd::UnsubclassWindow()
{
    if (!m_hWnd)
        return nullptr;
    if (m_pfnSuper)
        SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}

// --- Messages ----------------------------------------------------------------------

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// Answers TRUE with *pResult set when something handled the message, FALSE to let WindowProc run
// the default. Commands and notifications take their own routes, as they are matched by control ID
// and code rather than by message alone.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND)
    {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY)
    {
        if (!lParam)
            return FALSE;
        LRESULT r = 0;
        if (!OnNotify(wParam, lParam, &r))
            return FALSE;
        *pResult = r;
        return TRUE;
    }
    if ((message == WM_COMPAREITEM || message == WM_DELETEITEM) && lParam)
    {
        // Sorting and deleting owner-drawn items is the control's business first.
        const HWND item = message == WM_COMPAREITEM ? reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)->hwndItem
                                                    : reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->hwndItem;
        LRESULT r = 0;
        if (item && item != m_hWnd && ReflectToChild(item, message, wParam, lParam, &r))
        {
            *pResult = r;
            return TRUE;
        }
    }
    AfxMsgCall call;
    call.message = message;
    call.wParam = wParam;
    call.lParam = lParam;
    bool handled = false;
    // Colour messages are looked up under their own entry kind, so one handler can serve the whole
    // range.
    if (IsColorMessage(message))
        handled = DispatchToMap(AfxEntryKind::CtlColor, message, call);
    else
        handled = DispatchToMap(AfxEntryKind::Message, message, call) ||
                  (message >= 0xC000 && DispatchToMap(AfxEntryKind::RegisteredMessage, message, call));
    if (!handled)
        return FALSE;
    *pResult = call.result;
    return TRUE;
}

// Calling the former procedure keeps a subclassed control's built-in behaviour. An object without
// one uses the system default.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper)
        return CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // A handler called directly, outside a message to this window, has nothing to forward, and a
    // message recorded for another window must not be replayed here.
    if (g_current.hwnd != m_hWnd)
        return 0;
    return DefWindowProc(g_current.message, g_current.wParam, g_current.lParam);
}

// Splits wParam into ID and code: 0x00030064 from a control is ID 100 with code 3. The control's
// own object is offered the command first; if it declines, or there is no control, OnCmdMsg looks
// for a handler.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const HWND control = reinterpret_cast<HWND>(lParam);
    int code = HIWORD(wParam);
    if (!control)
    {
        // An accelerator sends 1 in the high word where a menu sends 0; both become CN_COMMAND, so
        // one map entry serves them.
        code = CN_COMMAND;  // menus and accelerators
    }
    else if (control != m_hWnd && ReflectToChild(control, WM_COMMAND, wParam, lParam, nullptr))
    {
        return TRUE;
    }
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // The sending control's object gets the first chance. The comparison with m_hWnd keeps a
    // notification the window sends to itself from being reflected back into the same object.
    if (header->hwndFrom && header->hwndFrom != m_hWnd &&
        ReflectToChild(header->hwndFrom, WM_NOTIFY, wParam, lParam, pResult))
        return TRUE;
    AfxMsgCall call;
    call.message = WM_NOTIFY;
    call.wParam = wParam;
    call.lParam = lParam;
    call.id = static_cast<UINT>(header->idFrom);
    call.code = header->code;
    call.nmhdr = header;
    if (!DispatchToMap(AfxEntryKind::Notify, WM_NOTIFY, call))
        return FALSE;
    *pResult = call.result;
    return TRUE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Looks up the reflected kinds of map entry in the child's own map. *pResult is written only when
// an entry handled the message, so a caller's value survives a refusal.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    AfxMsgCall call;
    call.message = message;
    call.wParam = wParam;
    call.lParam = lParam;
    bool handled = false;
    if (message == WM_COMMAND)
    {
        call.id = LOWORD(wParam);
        call.code = HIWORD(wParam);
        handled = DispatchToMap(AfxEntryKind::ReflectCommand, WM_COMMAND, call);
        // Set after the dispatch, so a handled command always reports 1 whatever the handler left
        // in the call.
        call.result = 1;
    }
    else if (message == WM_NOTIFY)
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (!header)
            return FALSE;
        call.id = static_cast<UINT>(header->idFrom);
        call.code = header->code;
        call.nmhdr = header;
        handled = DispatchToMap(AfxEntryKind::ReflectNotify, WM_NOTIFY, call);
    }
    else
    {
        // The separate WM_CTLCOLOR* messages are folded into WM_CTLCOLOR, so one reflected entry
        // in a control covers them all.
        handled = DispatchToMap(AfxEntryKind::ReflectMessage, IsColorMessage(message) ? WM_CTLCOLOR : message, call);
    }
    if (handled && pResult)
        *pResult = call.result;
    return handled ? TRUE : FALSE;
}

// Uses g_current, so it is meaningful only while a message is being handled. The child receives
// the original parameters, not the unpacked arguments of the parent's handler.
BOOL CWnd::ReflectLastMsg(HWND child, LRESULT* pResult)
{
    return ReflectToChild(child, g_current.message, g_current.wParam, g_current.lParam, pResult);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    if (!pMsg)
        return FALSE;
    // Starts at the target window and climbs, so the innermost object decides first and the first
    // TRUE ends the walk. Windows without a permanent object are passed over. hWndStop is itself
    // offered the message before the loop ends; null climbs to the top.
    for (HWND hwnd = pMsg->hwnd; hwnd; hwnd = ::GetParent(hwnd))
    {
        if (CWnd* wnd = FromHandlePermanent(hwnd))
            if (wnd->PreTranslateMessage(pMsg))
                return TRUE;
        if (hwnd == hWndStop)
            break;
    }
    return FALSE;
}

BOOL CWnd::PreTranslateInput(MSG* pMsg)
{
    const UINT m = pMsg->message;
    // Only keyboard and mouse messages can be dialog navigation, so others, such as WM_TIMER or
    // WM_PAINT, are left to normal dispatch.
    if ((m < WM_KEYFIRST || m > WM_KEYLAST) && (m < WM_MOUSEFIRST || m > WM_MOUSELAST))
        return FALSE;
    return IsDialogMessage(pMsg);
}

BOOL CWnd::IsDialogMessage(MSG* pMsg) { return ::IsDialogMessage(m_hWnd, pMsg); }

void CWnd::DoDataExchange(CDataExchange*) {}

// DoDataExchange reports failure by throwing CUserException, which becomes FALSE here; other
// exceptions pass through. Nothing is rolled back, so values exchanged before the throw remain
// changed.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try
    {
        DoDataExchange(&dx);
    }
    catch (const CUserException&)
    {
        return FALSE;
    }
    return TRUE;
}

// --- Thin members -----------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}
void CWnd::SetWindowText(LPCTSTR text) { ::SetWindowText(m_hWnd, text); }
void CWnd::GetWindowText(CString& text) const { text = CString(GetWindowTextString(m_hWnd)); }
int CWnd::GetWindowText(LPTSTR buffer, int max) const { return ::GetWindowText(m_hWnd, buffer, max); }
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
// A RECT is laid out as two consecutive POINTs, so both corners are converted in one call with a
// count of 2. The other rectangle conversions rely on the same layout.
void CWnd::ScreenToClient(LPRECT rect) const { ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2); }
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
void CWnd::ClientToScreen(LPRECT rect) const { ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2); }
void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const
{
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, reinterpret_cast<POINT*>(rect), 2);
}
void CWnd::MoveWindow(int x, int y, int cx, int cy, BOOL repaint) { ::MoveWindow(m_hWnd, x, y, cx, cy, repaint); }
void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    // A null insertAfter equals HWND_TOP, so the window moves to the top of the Z order unless
    // flags contain SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}
BOOL CWnd::ShowWindow(int cmd) { return ::ShowWindow(m_hWnd, cmd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::ValidateRect(LPCRECT rect) { ::ValidateRect(m_hWnd, rect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT rect, HRGN region, UINT flags) { return ::RedrawWindow(m_hWnd, rect, region, flags); }
// Answers the window that had the focus before, or null if there was none. Like the other window
// getters it may answer a temporary object, which should be used at once rather than kept.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) { return ::SetTimer(m_hWnd, id, elapse, proc); }
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
// Prefers the real owner and falls back to the parent, so a child window, which has no owner,
// still gets an answer.
CWnd* CWnd::GetOwner() const
{
    const HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    return FromHandle(owner ? owner : ::GetParent(m_hWnd));
}
CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
// Answers the previous ID, which is what SetWindowLongPtr returns.
int CWnd::SetDlgCtrlID(int id) { return static_cast<int>(SetWindowLongPtr(m_hWnd, GWLP_ID, id)); }
void CWnd::SetDlgItemText(int id, LPCTSTR text) { ::SetDlgItemText(m_hWnd, id, text); }
int CWnd::GetDlgItemText(int id, CString& text) const
{
    text = CString(GetWindowTextString(::GetDlgItem(m_hWnd, id)));
    return text.GetLength();
}
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}
void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) { ::SetDlgItemInt(m_hWnd, id, value, isSigned); }
void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    ::CheckRadioButton(m_hWnd, firstId, lastId, checkId);
}
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendDlgItemMessage(m_hWnd, id, message, wParam, lParam);
}
CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}
CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const
{
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}
CWnd* CWnd::GetWindow(UINT cmd) const { return FromHandle(::GetWindow(m_hWnd, cmd)); }
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
// A DC from GetDC or GetWindowDC is borrowed and must be handed back through the same window. A
// null dc answers 0.
int CWnd::ReleaseDC(CDC* dc) { return dc ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0; }
void CWnd::SetFont(CFont* font, BOOL redraw)
{
    // A null font makes the control return to the system font; GetFont accordingly answers null
    // for a control that was never given one.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? static_cast<HFONT>(*font) : nullptr), redraw);
}
CFont* CWnd::GetFont() const
{
    const auto font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT, 0, 0));
    return font ? CFont::FromHandle(font) : nullptr;
}
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(GetWindowLongPtr(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(GetWindowLongPtr(m_hWnd, GWL_EXSTYLE)); }

namespace
{
// Removes bits first and then adds, so a bit in both masks ends up set: style 6 with remove 2 and
// add 8 becomes 12. FALSE means nothing changed, and then the window is not touched.
BOOL ModifyLong(HWND hwnd, int index, DWORD remove, DWORD add, UINT flags)
{
    const auto style = static_cast<DWORD>(GetWindowLongPtr(hwnd, index));
    const DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    SetWindowLongPtr(hwnd, index, static_cast<LONG_PTR>(changed));
    // Windows caches frame data, so a change to border styles shows only after SetWindowPos with
    // SWP_FRAMECHANGED in flags. The added flags keep size, position, Z order and activation as
    // they are.
    if (flags)
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}
}  // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    return ModifyLong(m_hWnd, GWL_STYLE, remove, add, flags);
}
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    return ModifyLong(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}
void CWnd::SetRedraw(BOOL redraw) { SendMessage(WM_SETREDRAW, redraw, 0); }

// Centres a child in its parent's client area, another window over its owner, and a window with
// neither on the screen. A given alternateOwner replaces the parent or owner.
void CWnd::CenterWindow(CWnd* alternateOwner)
{
    CRect window;
    GetWindowRect(window);
    CRect area(CPoint(0, 0), CurrentDisplay().ScreenSize());
    const bool child = (GetStyle() & WS_CHILD) != 0;
    HWND around =
        alternateOwner ? alternateOwner->m_hWnd : (child ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER));
    if (child && around)
    {
        ::GetClientRect(around, area);
        ::MapWindowPoints(around, nullptr, reinterpret_cast<POINT*>(&area), 2);
    }
    else if (around)
    {
        ::GetWindowRect(around, area);
    }
    // Both rectangles are in screen coordinates here. An 800 by 600 area at the origin and a 200
    // by 100 window give 400 - 100 = 300 and 300 - 50 = 250.
    CPoint topLeft(area.CenterPoint().x - window.Width() / 2, area.CenterPoint().y - window.Height() / 2);
    // A child is positioned relative to its real parent's client area, even when it was centred on
    // alternateOwner.
    if (child)
        ::ScreenToClient(::GetParent(m_hWnd), &topLeft);
    SetWindowPos(nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    return ::MessageBox(m_hWnd, text, caption ? caption : AfxGetAppName(), type);
}
BOOL CWnd::IsChild(const CWnd* wnd) const { return wnd && ::IsChild(m_hWnd, wnd->m_hWnd); }
HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bigIcon ? 1 : 0, reinterpret_cast<LPARAM>(icon)));
}
HICON CWnd::GetIcon(BOOL bigIcon) const { return reinterpret_cast<HICON>(SendMessage(WM_GETICON, bigIcon ? 1 : 0, 0)); }
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) const
{
    if (!info)
        return FALSE;
    // cbSize and the mask are filled in here, overwriting whatever the caller had in them.
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = mask;
    return ::GetScrollInfo(m_hWnd, bar, info);
}

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw)
{
    if (!info)
        return FALSE;
    // Unlike GetScrollInfo, the mask is left to the caller: fMask must already say which fields
    // are valid.
    info->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, bar, info, redraw);
    // The API answers the thumb position, where 0 is legitimate, so its result is not used as a
    // success flag.
    return TRUE;
}

int CWnd::GetScrollLimit(int bar) const
{
    SCROLLINFO info;
    if (!GetScrollInfo(bar, &info, SIF_RANGE | SIF_PAGE))
        return 0;
    // The range end is inclusive, hence page - 1: range 0 to 99 with page 10 gives 99 - 9 = 90.
    // Without a page the limit is 99, and a page larger than the range yields nMin instead of a
    // value below it.
    const int page = info.nPage > 0 ? static_cast<int>(info.nPage) - 1 : 0;
    return std::max(info.nMin, info.nMax - page);
}

// --- Default handlers -------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_DELETEITEM()
    ON_WM_COMPAREITEM()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// These base handlers ignore their arguments, because Default forwards the message as it was
// received. An override that changes an argument and then calls the base does not affect the
// default handling.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar* scrollBar)
{
    // A null scrollBar means the window's own frame bar moved, so there is no control to reflect
    // to.
    if (scrollBar && ReflectLastMsg(reinterpret_cast<CWnd*>(scrollBar)->m_hWnd))
        return;
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar* scrollBar)
{
    if (scrollBar && ReflectLastMsg(reinterpret_cast<CWnd*>(scrollBar)->m_hWnd))
        return;
    Default();
}
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT dis)
{
    // Menu items are drawn by the window that shows the menu; for them hwndItem holds a menu
    // handle, so it must not be looked up as a control.
    if (dis && dis->CtlType != ODT_MENU && ReflectLastMsg(dis->hwndItem))
        return;
    Default();
}
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT mis)
{
    // MEASUREITEMSTRUCT carries no window handle, so the control is found by its ID. If there is
    // no such child the null handle makes the reflection fail and Default runs.
    if (mis && mis->CtlType != ODT_MENU && ReflectLastMsg(::GetDlgItem(m_hWnd, static_cast<int>(mis->CtlID))))
        return;
    Default();
}
void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT dis)
{
    if (dis && dis->CtlType != ODT_MENU && ReflectLastMsg(dis->hwndItem))
        return;
    Default();
}
int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT cis)
{
    LRESULT result = 0;
    // The control's answer is the sort order, so it has to be carried back and not just noted as
    // handled.
    if (cis && cis->CtlType != ODT_MENU && ReflectLastMsg(cis->hwndItem, &result))
        return static_cast<int>(result);
    return static_cast<int>(Default());
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd* wnd, UINT)
{
    LRESULT brush = 0;
    // The control may choose its own brush; if it declines, Default supplies the standard one.
    // Comparing handles avoids reflecting a message about this window to itself.
    if (wnd && wnd->m_hWnd != m_hWnd && ReflectLastMsg(wnd->m_hWnd, &brush))
        return reinterpret_cast<HBRUSH>(brush);
    return reinterpret_cast<HBRUSH>(Default());
}
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
BOOL CWnd::OnQueryNewPalette() { return static_cast<BOOL>(Default()); }
void CWnd::OnPaletteChanged(CWnd*) { Default(); }
void CWnd::OnDestroyClipboard() { Default(); }
