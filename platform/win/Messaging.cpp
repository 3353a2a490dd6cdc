// Sending, posting and retrieving messages, hooks, the idle handler and modal loops.
#include <algorithm>
#include <thread>
#include <vector>

#include "platform/win/Clock.h"
#include "platform/win/Display.h"
#include "platform/win/Hooks.h"
#include "platform/win/InputRouter.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Painting.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowManager.h"
#include "platform/win/WindowRegistry.h"

namespace
{

// One installed hook. g_hooks keeps them in order of installation, newest last, and the chains
// walk it backwards.
struct Hook
{
    HHOOK handle;
    int id;
    HOOKPROC proc;
};
std::vector<Hook> g_hooks;
std::uintptr_t g_nextHook = 1;
int g_sendDepth = 0;
DWORD g_lastMessageTime = 0;
POINT g_lastMessagePos{};
// An answer of true sends the waiting loop back to look for a message; false lets Idle go on to
// the timers.
std::function<bool()> g_idleHandler;
// Points at the ModalLoopInfo on the stack of each running RunModalLoop, innermost last.
std::vector<ModalLoopInfo*> g_modalLoops;
const std::thread::id g_uiThread = std::this_thread::get_id();

// Cut to 32 bits, so the count wraps to 0 after about 49.7 days; compare two values by subtracting
// them.
DWORD NowTicks() { return static_cast<DWORD>(CurrentClock().NowMs()); }

// Runs the WH_GETMESSAGE chain from the most recently installed hook.
void CallGetMessageHooks(MSG* msg, UINT removeFlags)
{
    for (auto it = g_hooks.rbegin(); it != g_hooks.rend(); ++it)
    {
        if (it->id != WH_GETMESSAGE)
            continue;
        it->proc(HC_ACTION, removeFlags, reinterpret_cast<LPARAM>(msg));
        return;  // the hook passes the message on with CallNextHookEx
    }
}

bool FilterAccepts(UINT message, UINT min, UINT max)
{
    return (min == 0 && max == 0) || (message >= min && message <= max);
}

// One attempt to find a message: posted, then input, then paint, then timers.
bool FindMessage(MSG* msg, HWND hwnd, UINT min, UINT max, UINT flags)
{
    const bool remove = (flags & PM_REMOVE) != 0;
    MessageQueue& q = MessageQueue::Get();
    InputRouter& router = InputRouter::Get();
    // Messages already made come first: characters from TranslateMessage and input that an earlier
    // peek turned into a message.
    if (router.TakeReady(msg, hwnd, min, max, remove))
        return true;
    if (q.TakePosted(msg, hwnd, min, max, remove))
        return true;
    const bool wantsInput = FilterAccepts(WM_KEYDOWN, min, max) || FilterAccepts(WM_MOUSEMOVE, min, max) ||
                            (min <= WM_KEYDOWN && max >= WM_MOUSEMOVE);
    while (wantsInput && q.HasInput())
    {
        // Input becomes a message only when it is taken, so that focus and capture changes
        // made by earlier messages are seen. A peek keeps the made message for the next take.
        MSG made;
        // An event without a message is used up all the same, as translating it may have changed
        // state.
        if (!router.Translate(q.PopInput(), &made))
            continue;
        // Passing through the ready list gives the made message the same filter and remove flag as
        // those already waiting there.
        router.PushFront(made);
        if (router.TakeReady(msg, hwnd, min, max, remove))
            return true;
    }
    if (FilterAccepts(WM_PAINT, min, max))
    {
        if (Window* w = Painting::NextToPaint())
        {
            if (!hwnd || w->handle == hwnd || IsChild(hwnd, w->handle))
            {
                if (w->frameNeeded)
                {
                    Painting::PaintFrame(w);
                    // Painting the frame can leave no client area to paint, so the search starts
                    // over instead of returning a WM_PAINT with nothing to do.
                    if (!IsWindow(w->handle) || w->update.IsEmpty())
                        return FindMessage(msg, hwnd, min, max, flags);
                }
                *msg = MSG{};
                msg->hwnd = w->handle;
                msg->message = WM_PAINT;
                // Nothing is removed here, whatever the flags say. The window keeps being found
                // until its update area is emptied, which DispatchMessage makes sure of.
                return true;
            }
        }
    }
    if (FilterAccepts(WM_TIMER, min, max) && q.TakeDueTimer(msg, hwnd, CurrentClock().NowMs(), remove))
        return true;
    // Quit comes last and ignores the filter, so matching messages, paints and due timers are
    // delivered before the loop is told to end.
    if (q.TakeQuit(msg, remove))
        return true;
    return false;
}

bool RetrieveOnce(MSG* msg, HWND hwnd, UINT min, UINT max, UINT flags)
{
    if (!FindMessage(msg, hwnd, min, max, flags))
        return false;
    // Paint, timer and quit messages are built without a time and get the current one; posted
    // messages keep the time PostMessage gave them.
    if (!msg->time)
        msg->time = NowTicks();
    // This is the cursor position at retrieval, not at the time of posting.
    msg->pt = WindowManager::Get().CursorPos();
    g_lastMessageTime = msg->time;
    g_lastMessagePos = msg->pt;
    // Hooks run for a peek too. They get PM_REMOVE or 0 and can tell from it whether the message
    // was really taken, since a message that is peeked first reaches them twice.
    CallGetMessageHooks(msg, flags & PM_REMOVE);
    return true;
}

// Nothing to do: show what was drawn, then wait for input or the next timer.
void Idle()
{
    Painting::PresentAll();
    // Queued input has to be translated before any wait, or it would sit there until something
    // else woke the loop.
    if (MessageQueue::Get().HasInput())
        return;
    const auto next = MessageQueue::Get().NextTimerDue();
    std::optional<std::int64_t> timeout;
    // With a timer due at 1500 and the clock at 1380 the wait is at most 120 ms; an overdue timer
    // gives 0. Without timers the timeout stays empty.
    if (next)
        timeout = std::max<std::int64_t>(0, *next - CurrentClock().NowMs());
    if (CurrentDisplay().WaitForInput(timeout))
        return;
    if (g_idleHandler && g_idleHandler())
        return;
    if (next)
    {
        // No input can arrive; only time passes.
        if (*timeout > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(*timeout));
        return;
    }
    // A loop waiting for input that can never arrive would hang: say so and leave.
    std::fprintf(stderr, "tabrix: the message loop is waiting for input, but no display can deliver any\n");
    std::abort();
}

}  // namespace

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The window procedure runs right here on the caller's stack, ahead of everything queued. A
    // window that no longer exists answers 0.
    Window* w = FindWnd(hwnd);
    if (!w || !w->proc)
        return 0;
    ++g_sendDepth;
    const LRESULT r = w->proc(hwnd, msg, wParam, lParam);
    --g_sendDepth;
    return r;
}

BOOL InSendMessage() { return FALSE; }

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A null window is allowed and makes a message for the thread. DispatchMessage drops such a
    // message, so the loop has to pick it out itself.
    if (hwnd && !IsWindow(hwnd))
        return FALSE;
    MSG m;
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = NowTicks();
    MessageQueue::Get().Post(m);
    return TRUE;
}

// Every caller gets the same id, which stands for the one user-interface thread and is the only
// one PostThreadMessage accepts.
DWORD GetCurrentThreadId() { return 1; }

BOOL PostThreadMessage(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (threadId != GetCurrentThreadId())
        return FALSE;
    MSG m;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    MessageQueue::Get().Post(m);
    return TRUE;
}

void PostQuitMessage(int exitCode) { MessageQueue::Get().PostQuit(exitCode); }

UINT RegisterWindowMessage(LPCWSTR name) { return name && *name ? RegisterAtomName(name) : 0; }
UINT RegisterAtomName(LPCWSTR name) { return name ? WindowRegistry::Get().Atom(name) : 0; }
std::wstring GetAtomNameOf(UINT atom) { return WindowRegistry::Get().AtomName(atom); }

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT min, UINT max, UINT flags)
{
    if (!msg)
        return FALSE;
    if (!RetrieveOnce(msg, hwnd, min, max, flags))
    {
        // A loop built on PeekMessage never reaches Idle, so an empty peek is its moment to show
        // what was drawn.
        Painting::PresentAll();
        return FALSE;
    }
    return TRUE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT min, UINT max)
{
    if (!msg)
        return -1;
    while (!RetrieveOnce(msg, hwnd, min, max, PM_REMOVE))
        Idle();
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL WaitMessage()
{
    MSG m;
    // The message is only looked at and stays for the next GetMessage or PeekMessage.
    while (!RetrieveOnce(&m, nullptr, 0, 0, PM_NOREMOVE))
        Idle();
    return TRUE;
}

DWORD GetMessageTime() { return g_lastMessageTime; }
// x is in the low 16 bits and y in the high ones. Read both back as signed: an x of -5 is stored
// as 0xFFFB.
DWORD GetMessagePos() { return MAKELONG(static_cast<WORD>(g_lastMessagePos.x), static_cast<WORD>(g_lastMessagePos.y)); }

BOOL TranslateMessage(const MSG* msg)
{
    // keyChar is 0 for a key that gives no character.
    if (!msg || !msg->keyChar)
        return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)
        return FALSE;
    MSG ch;
    ch.hwnd = msg->hwnd;
    ch.message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    ch.wParam = static_cast<WPARAM>(msg->keyChar);
    ch.lParam = msg->lParam;
    ch.time = msg->time;
    // The character comes right after its key, ahead of anything posted meanwhile.
    InputRouter::Get().PushTranslatedChar(ch);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg)
        return 0;
    // A timer with a callback never reaches a window procedure. This comes before the check for a
    // null window because thread timers have none.
    if (msg->message == WM_TIMER && msg->lParam)
    {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, NowTicks());
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    if (msg->message == WM_PAINT)
    {
        // The handler may destroy the window, so it is looked up again after the send instead of
        // reusing this pointer.
        Window* w = FindWnd(msg->hwnd);
        if (!w)
            return 0;
        const LRESULT r = SendMessage(msg->hwnd, WM_PAINT, 0, 0);
        // A window that ignores WM_PAINT must not be asked again forever.
        if ((w = FindWnd(msg->hwnd)))
            Painting::Validate(w, nullptr);
        return r;
    }
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE, DWORD)
{
    // Only these two kinds are ever called, so a request for another fails instead of installing a
    // hook that stays silent.
    if (!proc || (idHook != WH_GETMESSAGE && idHook != WH_CBT))
        return nullptr;
    HHOOK h = reinterpret_cast<HHOOK>(g_nextHook++);
    g_hooks.push_back({h, idHook, proc});
    return h;
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    const auto before = g_hooks.size();
    std::erase_if(g_hooks, [hook](const Hook& h) { return h.handle == hook; });
    return g_hooks.size() != before ? TRUE : FALSE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    // The next hook is the one of the same kind installed before this one.
    auto it = std::find_if(g_hooks.begin(), g_hooks.end(), [hook](const Hook& h) { return h.handle == hook; });
    // A hook removed while it is running is no longer found, and the chain ends with 0.
    if (it == g_hooks.end())
        return 0;
    const int kind = it->id;
    // With a WH_GETMESSAGE hook A, a WH_CBT hook B and a WH_GETMESSAGE hook C installed in that
    // order, C's call steps over B and reaches A.
    while (it != g_hooks.begin())
    {
        --it;
        if (it->id == kind)
            return it->proc(code, wParam, lParam);
    }
    return 0;
}

LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam)
{
    for (auto it = g_hooks.rbegin(); it != g_hooks.rend(); ++it)
        if (it->id == WH_CBT)
            return it->proc(code, wParam, lParam);  // the hook passes it on itself
    return 0;
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc)
{
    if (hwnd && !IsWindow(hwnd))
        return 0;
    return MessageQueue::Get().SetTimer(hwnd, id, elapseMs, proc);
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) { return MessageQueue::Get().KillTimer(hwnd, id) ? TRUE : FALSE; }

DWORD GetTickCount() { return NowTicks(); }

void SetIdleHandler(std::function<bool()> handler) { g_idleHandler = std::move(handler); }

ModalLoopInfo* CurrentModalLoop() { return g_modalLoops.empty() ? nullptr : g_modalLoops.back(); }
int ModalLoopDepth() { return static_cast<int>(g_modalLoops.size()); }

// Runs a nested loop until done() answers true, the window is gone or a quit arrives. Messages are
// taken for all windows, so the rest of the program goes on painting and getting its timers
// meanwhile.
void RunModalLoop(HWND window, HWND owner, const std::function<bool()>& done,
                  const std::function<bool(MSG&)>& preTranslate)
{
    ModalLoopInfo info;
    info.window = window;
    info.depth = ModalLoopDepth() + 1;
    info.preTranslate = preTranslate;
    g_modalLoops.push_back(&info);
    // Only an owner disabled here is enabled again. One that an outer loop had already disabled
    // stays disabled when this loop ends.
    const bool disableOwner = owner && IsWindowEnabled(owner);
    if (disableOwner)
        EnableWindow(owner, FALSE);
    MSG msg;
    // Both conditions are checked before each wait, so a dialog closed by the last message ends
    // the loop without needing another one.
    while (!done() && IsWindow(window))
    {
        if (!GetMessage(&msg, nullptr, 0, 0))
        {
            PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop must see the quit too
            break;
        }
        // A message that preTranslate takes is finished: it makes no character and is not
        // dispatched.
        if (preTranslate && preTranslate(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // The owner is enabled again only if it outlived the loop.
    if (disableOwner && IsWindow(owner))
        EnableWindow(owner, TRUE);
    // Loops end in reverse order of starting, so the last entry is this one; info goes out of
    // scope right after.
    g_modalLoops.pop_back();
    (void)g_uiThread;
}
