/*
 * Records the messages a window receives by replacing its window procedure. The first recorder on
 * a window installs Proc, which hands messages to the recorders listed for that window and then to
 * the original procedure. When the last recorder goes, the original is put back and the window's
 * entry in the shared map is erased.
 */
#include "platform/testkit/MessageRecorder.h"

#include <algorithm>
#include <map>

namespace
{
// Every recorder of a window, oldest first, and the procedure the window had before.
struct Recorded
{
    WNDPROC original = nullptr;
    std::vector<MessageRecorder*> recorders;
};
std::map<HWND, Recorded>& Windows()
{
    static std::map<HWND, Recorded> windows;
    return windows;
}
}  // namespace

MessageRecorder::MessageRecorder(HWND hwnd) : m_hwnd(hwnd)
{
    Recorded& r = Windows()[hwnd];
    // Reading the procedure again for a second recorder would store Proc itself as the original,
    // and Proc would call itself without end.
    if (r.recorders.empty())
    {
        r.original = reinterpret_cast<WNDPROC>(GetWindowLongPtr(hwnd, GWLP_WNDPROC));
        SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageRecorder::Proc));
    }
    r.recorders.push_back(this);
}

MessageRecorder::~MessageRecorder()
{
    auto it = Windows().find(m_hwnd);
    // Proc drops the entry when the window is destroyed, so it may be gone already.
    if (it == Windows().end())
        return;
    std::erase(it->second.recorders, this);
    if (!it->second.recorders.empty())
        return;
    // If other code has replaced the procedure since, that one is left in place.
    if (IsWindow(m_hwnd) && GetWindowLongPtr(m_hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Proc))
        SetWindowLongPtr(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.original));
    Windows().erase(it);
}

void MessageRecorder::Record(UINT msg, WPARAM wParam, LPARAM lParam)
{
    RecordedMessage r{msg, wParam, lParam, 0, 0};
    if (msg == WM_COMMAND)
    {
        r.code = HIWORD(wParam);
        r.from = LOWORD(wParam);
    }
    else if (msg == WM_NOTIFY && lParam)
    {
        // The header is read now because its pointer is good just while the message is being
        // handled.
        const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
        r.code = hdr->code;
        r.from = hdr->idFrom;
    }
    m_messages.push_back(r);
    if (m_observer)
        m_observer(MSG{m_hwnd, msg, wParam, lParam, 0, {}, 0});
}

LRESULT MessageRecorder::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto it = Windows().find(hwnd);
    if (it == Windows().end())
        return DefWindowProc(hwnd, msg, wParam, lParam);
    // Copied because an observer may add recorders, and because on WM_NCDESTROY the entry is
    // erased before the original is called.
    const WNDPROC original = it->second.original;
    const std::vector<MessageRecorder*> recorders = it->second.recorders;
    for (MessageRecorder* r : recorders)
        r->Record(msg, wParam, lParam);
    if (msg == WM_NCDESTROY)
    {
        SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        Windows().erase(hwnd);
    }
    return CallWindowProc(original, hwnd, msg, wParam, lParam);
}
// Results keep arrival order; a message listed twice in wanted is reported twice.
std::vector<UINT> MessageRecorder::MessagesOf(std::initializer_list<UINT> wanted) const
{
    std::vector<UINT> out;
    for (const auto& m : m_messages)
        for (UINT w : wanted)
            if (m.message == w)
                out.push_back(m.message);
    return out;
}

std::vector<UINT> MessageRecorder::NotificationCodes() const
{
    std::vector<UINT> out;
    for (const auto& m : m_messages)
        if (m.message == WM_COMMAND || m.message == WM_NOTIFY)
            out.push_back(m.code);
    return out;
}
