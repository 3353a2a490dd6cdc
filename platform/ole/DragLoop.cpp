/*
 * Runs one drag at a time as a modal message loop around a hidden tracker window that holds the
 * mouse capture. Mouse and key messages reach Track through PreTranslate, while the rest timer and
 * loss of capture arrive through TrackerProc and g_running. Track tells the target under the
 * pointer and remembers the effect it answers with. The loop ends when the state leaves Tracking,
 * and after the tracker is gone Run either drops on the last target or tells it that the drag has
 * left.
 */
#include "platform/ole/DragLoop.h"

#include <utility>

#include "platform/ole/OleDropTarget.h"
#include "platform/win/WinApi.h"

namespace
{

constexpr const wchar_t* kTrackerClass = L"OleDragLoop";
constexpr DWORD kButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;
// While the pointer rests the target still hears DragOver this often, so that it can
// scroll itself when a drag is held near its edge.
constexpr UINT_PTR kRestTimer = 1;
constexpr UINT kRestIntervalMs = 50;

DWORD KeyStateNow()
{
    // GetKeyState returns a negative value while a key is down. Left button and Ctrl held together
    // give MK_LBUTTON | MK_CONTROL.
    DWORD state = 0;
    if (GetKeyState(VK_LBUTTON) < 0)
        state |= MK_LBUTTON;
    if (GetKeyState(VK_RBUTTON) < 0)
        state |= MK_RBUTTON;
    if (GetKeyState(VK_MBUTTON) < 0)
        state |= MK_MBUTTON;
    if (GetKeyState(VK_SHIFT) < 0)
        state |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        state |= MK_CONTROL;
    if (GetKeyState(VK_MENU) < 0)
        state |= MK_ALT;
    return state;
}

CPoint CursorNow()
{
    POINT p{};
    GetCursorPos(&p);
    return CPoint(p.x, p.y);
}

// The wheel message lies outside the button range and is tested by itself.
bool IsMouseMessage(UINT m) { return (m >= WM_MOUSEMOVE && m <= WM_MBUTTONDBLCLK) || m == WM_MOUSEWHEEL; }
bool IsKeyMessage(UINT m) { return m >= WM_KEYDOWN && m <= WM_SYSCHAR; }

class DragLoop
{
public:
    DragLoop(IDataObject* data, DWORD okEffects) : m_data(data), m_okEffects(okEffects) {}

    HRESULT Run(DWORD* effect);
    void Rest()
    {
        if (m_state == State::Tracking)
            Track();
    }
    void Cancel()
    {
        // Acts only while tracking, so a capture lost after the buttons were released does not
        // undo the drop.
        if (m_state == State::Tracking)
            m_state = State::Cancelled;
    }
    void Forget(COleDropTarget* target)
    {
        if (m_target == target)
        {
            // The target is going away, so it gets no DragLeave. Resetting the effect as well
            // keeps its last answer from counting for a later drop.
            m_target = nullptr;
            m_effect = DROPEFFECT_NONE;
        }
    }

private:
    enum class State
    {
        Tracking,
        Dropping,
        Cancelled
    };

    bool PreTranslate(const MSG& msg);
    void Track();
    void ShowCursorFor(DROPEFFECT effect);
    bool ButtonsReleased() const { return (KeyStateNow() & m_dropButtons) == 0; }

    IDataObject* m_data;
    DWORD m_okEffects;
    // Used when no button is down at the start; otherwise Run replaces it with the buttons held
    // then. All of them must be up to drop: if left and right began the drag, releasing left alone
    // continues it.
    DWORD m_dropButtons = MK_LBUTTON | MK_RBUTTON;
    State m_state = State::Tracking;
    COleDropTarget* m_target = nullptr;
    DROPEFFECT m_effect = DROPEFFECT_NONE;
    // Where Track last asked the target, so the drop happens at the point its effect was given
    // for.
    CPoint m_lastPoint;
};

// Points to the loop on DoDragDrop's stack, and is set only while Run is tracking. It is null
// again by the time Drop is called.
DragLoop* g_running = nullptr;

LRESULT TrackerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Capture taken away or the mode cancelled (a window popping up, the test robot): cancel.
    if ((msg == WM_CAPTURECHANGED || msg == WM_CANCELMODE) && g_running)
        g_running->Cancel();
    if (msg == WM_TIMER && wParam == kRestTimer && g_running)
    {
        g_running->Rest();
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

HWND CreateTracker()
{
    static bool registered = false;
    if (!registered)
    {
        WNDCLASS wc;
        wc.lpfnWndProc = &TrackerProc;
        wc.lpszClassName = kTrackerClass;
        registered = RegisterClass(&wc) != 0;
    }
    return CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kTrackerClass, kDragLoopTitle, WS_POPUP, 0, 0, 0, 0,
                          nullptr, nullptr, nullptr, nullptr);
}

void DragLoop::ShowCursorFor(DROPEFFECT effect)
{
    SetCursor(LoadCursor(nullptr, effect == DROPEFFECT_NONE ? IDC_NO : IDC_ARROW));
}

// The pointer or the keys changed: tell the target under the pointer.
void DragLoop::Track()
{
    const CPoint point = CursorNow();
    const DWORD keys = KeyStateNow();
    COleDropTarget* under = COleDropTarget::FromWindow(WindowFromPoint(point));
    if (under != m_target)
    {
        // The old target hears DragLeave before the new one hears DragEnter. m_target is already
        // null during that call, so the loop no longer refers to the target being left.
        if (COleDropTarget* left = std::exchange(m_target, nullptr))
            left->DragLeave();
        m_effect = DROPEFFECT_NONE;
        m_target = under;
        // Entering already yields an effect, so DragOver starts with the next call to Track. Over
        // no target the effect stays DROPEFFECT_NONE.
        if (m_target)
            m_effect = m_target->DragEnter(m_data, keys, point, m_okEffects);
    }
    else if (m_target)
    {
        m_effect = m_target->DragOver(keys, point, m_okEffects);
    }
    m_lastPoint = point;
    ShowCursorFor(m_effect);
}

// Returns true for mouse and key messages, which belong to the drag and not to the windows they
// were meant for.
bool DragLoop::PreTranslate(const MSG& msg)
{
    if (IsMouseMessage(msg.message))
    {
        // Tracking comes before the button test, so the release itself updates the target, point
        // and effect that the drop will use.
        Track();
        if (ButtonsReleased())
            m_state = State::Dropping;
        return true;
    }
    if (IsKeyMessage(msg.message))
    {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
        {
            m_state = State::Cancelled;
        }
        else if (msg.message != WM_CHAR && msg.message != WM_SYSCHAR)
        {
            Track();  // Shift, Ctrl or Alt may change what the target offers
        }
        return true;
    }
    return false;
}

HRESULT DragLoop::Run(DWORD* effect)
{
    const HWND tracker = CreateTracker();
    if (!tracker)
        return E_UNEXPECTED;
    const HCURSOR cursorBefore = GetCursor();
    if (const DWORD held = KeyStateNow() & kButtons)
        m_dropButtons = held;
    g_running = this;
    SetCapture(tracker);
    SetTimer(tracker, kRestTimer, kRestIntervalMs, nullptr);
    // The target under the pointer hears DragEnter at once, without waiting for a movement. If the
    // buttons are already up, the loop's end condition holds from the start.
    Track();
    if (ButtonsReleased())
        m_state = State::Dropping;
    RunModalLoop(
        tracker, nullptr, [this] { return m_state != State::Tracking; },
        [this](MSG& msg) { return PreTranslate(msg); });
    if (m_state == State::Tracking)
        m_state = State::Cancelled;  // the loop ended by itself (quit)
    // Cleared before the clean-up, because releasing the capture sends WM_CAPTURECHANGED to the
    // tracker and that must not reach this loop.
    g_running = nullptr;
    KillTimer(tracker, kRestTimer);
    // Another window may have taken the capture, and then it is not ours to release.
    if (GetCapture() == tracker)
        ReleaseCapture();
    DestroyWindow(tracker);
    SetCursor(cursorBefore);

    // The drop runs outside the loop: a target may open its own modal windows.
    COleDropTarget* target = std::exchange(m_target, nullptr);
    if (m_state == State::Dropping && target && m_effect != DROPEFFECT_NONE)
    {
        *effect = target->Drop(m_data, KeyStateNow(), m_lastPoint, m_okEffects);
        return DRAGDROP_S_DROP;
    }
    // A target that was entered but gets no drop, whether cancelled or refusing, still hears
    // DragLeave and can remove its drag feedback.
    if (target)
        target->DragLeave();
    return DRAGDROP_S_CANCEL;
}

}  // namespace

HRESULT DoDragDrop(IDataObject* dataObject, DWORD okEffects, DWORD* effect)
{
    // Set first, so the caller reads no effect on the error paths too.
    if (effect)
        *effect = DROPEFFECT_NONE;
    if (!dataObject || !effect || (okEffects & (DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK)) == 0)
        return E_INVALIDARG;
    if (g_running)
        return E_UNEXPECTED;
    // Targets and window procedures run arbitrary code during the drag, so a reference of our own
    // keeps the data object alive until Run returns.
    dataObject->AddRef();
    DragLoop loop(dataObject, okEffects);
    const HRESULT hr = loop.Run(effect);
    dataObject->Release();
    return hr;
}

bool IsDragLoopRunning() { return g_running != nullptr; }

void DragLoopForgetTarget(COleDropTarget* target)
{
    if (g_running)
        g_running->Forget(target);
}
