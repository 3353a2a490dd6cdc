/*
 * Holds posted messages, raw input, timers and the quit request in separate stores, which the
 * retrieval loop asks one after another. A caller takes a message with a window and range filter,
 * and the remove flag decides whether it stays for the next call. Timers are kept as due times and
 * become WM_TIMER only when asked for. The lock guards the posted list alone; the other stores
 * belong to the user-interface thread.
 */
#include "platform/win/MessageQueue.h"

#include <algorithm>

#include "platform/win/Clock.h"

namespace
{
// A null window accepts messages for every window, and a range of 0 to 0 accepts every message
// number. Otherwise both ends of the range count as inside.
bool Matches(const MSG& m, HWND hwnd, UINT min, UINT max)
{
    if (hwnd && m.hwnd != hwnd)
        return false;
    if (min == 0 && max == 0)
        return true;
    return m.message >= min && m.message <= max;
}
}  // namespace

MessageQueue& MessageQueue::Get()
{
    static MessageQueue queue;
    return queue;
}

void MessageQueue::PushInput(const RawInputEvent& e)
{
    m_input.push_back(e);
    // Double clicks and message times count from when the input happened, not from when
    // the loop got round to it.
    m_input.back().time = CurrentClock().NowMs();
}

void MessageQueue::Post(const MSG& msg)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_posted.push_back(msg);
}

bool MessageQueue::TakePosted(MSG* out, HWND hwnd, UINT min, UINT max, bool remove)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto it = m_posted.begin(); it != m_posted.end(); ++it)
    {
        if (!Matches(*it, hwnd, min, max))
            continue;
        *out = *it;
        if (remove)
            m_posted.erase(it);
        return true;
    }
    return false;
}

void MessageQueue::DropMessagesFor(HWND hwnd)
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::erase_if(m_posted, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
}

UINT_PTR MessageQueue::SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    if (!hwnd && id == 0)
        id = m_nextTimerId++;
    if (!hwnd)
    {
        // A thread timer: an existing id is replaced, a new one gets a fresh id.
        auto it =
            std::find_if(m_timers.begin(), m_timers.end(), [id](const TimerEntry& t) { return !t.hwnd && t.id == id; });
        if (it == m_timers.end())
            id = m_nextTimerId++;
    }
    // An interval of 0 counts as 1, so a timer is not yet due at the moment it is set.
    const std::int64_t due = CurrentClock().NowMs() + std::max<UINT>(elapse, 1);
    for (auto& t : m_timers)
    {
        if (t.hwnd == hwnd && t.id == id)
        {
            t.elapse = elapse;
            t.proc = proc;
            t.due = due;
            // A window timer may have id 0, but 0 means failure to the caller, so 1 is answered
            // instead. The entry and its WM_TIMER keep id 0.
            return hwnd ? (id ? id : 1) : id;
        }
    }
    m_timers.push_back({hwnd, id, elapse, proc, due});
    return hwnd ? (id ? id : 1) : id;
}

bool MessageQueue::KillTimer(HWND hwnd, UINT_PTR id)
{
    const auto before = m_timers.size();
    std::erase_if(m_timers, [&](const TimerEntry& t) { return t.hwnd == hwnd && t.id == id; });
    return m_timers.size() != before;
}

void MessageQueue::KillTimersOf(HWND hwnd)
{
    std::erase_if(m_timers, [hwnd](const TimerEntry& t) { return t.hwnd == hwnd; });
}

// A 100 ms timer due at 1000 and taken at 1350 gives one message and is next due at 1450. A look
// without removal leaves the due time alone, so the same tick is found again.
bool MessageQueue::TakeDueTimer(MSG* out, HWND hwnd, std::int64_t now, bool remove)
{
    TimerEntry* first = nullptr;
    for (auto& t : m_timers)
    {
        if (t.due > now || (hwnd && t.hwnd != hwnd))
            continue;
        // The longest overdue timer goes first; on a tie the one added earlier wins.
        if (!first || t.due < first->due)
            first = &t;
    }
    if (!first)
        return false;
    *out = MSG{};
    out->hwnd = first->hwnd;
    out->message = WM_TIMER;
    out->wParam = first->id;
    out->lParam = reinterpret_cast<LPARAM>(first->proc);
    // The next tick counts from when this one was taken, as ticks never pile up.
    if (remove)
        first->due = now + std::max<UINT>(first->elapse, 1);
    return true;
}

std::optional<std::int64_t> MessageQueue::NextTimerDue() const
{
    std::optional<std::int64_t> next;
    for (const auto& t : m_timers)
        if (!next || t.due < *next)
            next = t.due;
    return next;
}

bool MessageQueue::TakeQuit(MSG* out, bool remove)
{
    if (!m_quit)
        return false;
    *out = MSG{};
    out->message = WM_QUIT;
    out->wParam = static_cast<WPARAM>(m_quitCode);
    if (remove)
        m_quit = false;
    return true;
}
