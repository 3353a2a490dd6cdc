#pragma once
// The thread's queue: posted messages, raw input waiting to become messages, timers,
// and the quit request. There is one user-interface thread; PostThreadMessage from
// another thread is the only cross-thread use, so the posted list is locked.
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/win/Input.h"
#include "platform/win/Messages.h"

struct RawInputEvent
{
    enum class Kind
    {
        Move,
        Button,
        Wheel,
        Key,
        Char
    } kind;
    CPoint screen;
    MouseButton button = MouseButton::Left;
    bool down = false;
    int delta = 0;
    UINT vk = 0;
    wchar_t ch = 0;
    std::int64_t time = 0;  // when the input happened, on the current clock
};

struct TimerEntry
{
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC proc;
    std::int64_t due;
};

class MessageQueue
{
public:
    static MessageQueue& Get();

    void Post(const MSG& msg);
    // Removes (or only looks at) the first posted message matching the filter.
    bool TakePosted(MSG* out, HWND hwnd, UINT min, UINT max, bool remove);
    void DropMessagesFor(HWND hwnd);

    void PushInput(const RawInputEvent& e);
    bool HasInput() const { return !m_input.empty(); }
    RawInputEvent PopInput()
    {
        RawInputEvent e = m_input.front();
        m_input.pop_front();
        return e;
    }

    UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
    bool KillTimer(HWND hwnd, UINT_PTR id);
    void KillTimersOf(HWND hwnd);
    // A WM_TIMER for the first timer that is due, rescheduling it.
    bool TakeDueTimer(MSG* out, HWND hwnd, std::int64_t now, bool remove);
    std::optional<std::int64_t> NextTimerDue() const;

    void PostQuit(int code)
    {
        m_quit = true;
        m_quitCode = code;
    }
    bool TakeQuit(MSG* out, bool remove);

private:
    std::mutex m_lock;
    std::deque<MSG> m_posted;
    std::deque<RawInputEvent> m_input;
    std::vector<TimerEntry> m_timers;
    UINT_PTR m_nextTimerId = 0x7F00;
    bool m_quit = false;
    int m_quitCode = 0;
};
