/*
 * Keeps a handler and a fill colour for each test window in a map keyed by HWND and answers the
 * window's messages from them. MakeTestWindow parks both values in globals, and the window
 * procedure copies them into the map on WM_NCCREATE, while CreateWindowEx is still running, so the
 * handler sees the creation messages too. A handler that returns a value ends the message;
 * otherwise a fill colour answers WM_PAINT, and DefWindowProc takes the rest.
 */
#include "TestWindow.h"

#include <map>

#include "platform/gdi/DC.h"

namespace
{
struct State
{
    Handler handler;
    COLORREF fill;
};
std::map<HWND, State>& States()
{
    static std::map<HWND, State> states;
    return states;
}
Handler g_pendingHandler;
COLORREF g_pendingFill = 0xFFFFFFFF;

LRESULT CALLBACK_Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE)
        States()[hwnd] = State{g_pendingHandler, g_pendingFill};
    auto it = States().find(hwnd);
    if (it != States().end())
    {
        if (it->second.handler)
            if (auto r = it->second.handler(hwnd, msg, wParam, lParam))
                return *r;
        // The handler may have destroyed this window, which erases its entry, so the old iterator
        // cannot be trusted and is looked up afresh.
        it = States().find(hwnd);
        if (msg == WM_PAINT && it != States().end() && it->second.fill != 0xFFFFFFFF)
        {
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(hwnd, &ps);
            RECT r;
            GetClientRect(hwnd, &r);
            CDC::FromHandle(hdc)->FillSolidRect(CRect(r), it->second.fill);
            EndPaint(hwnd, &ps);
            return 0;
        }
        if (msg == WM_NCDESTROY)
            States().erase(hwnd);
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

void EnsureClass()
{
    static bool done = false;
    if (done)
        return;
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &CALLBACK_Proc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(5 + 1));  // COLOR_WINDOW
    wc.lpszClassName = L"TestWindow";
    RegisterClass(&wc);
    done = true;
}
}  // namespace

HWND MakeTestWindow(const CRect& rect, HWND parent, DWORD style, Handler handler, COLORREF fill, int id)
{
    EnsureClass();
    g_pendingHandler = std::move(handler);
    g_pendingFill = fill;
    const DWORD base = parent ? (WS_CHILD | WS_VISIBLE) : (WS_OVERLAPPED | WS_VISIBLE);
    HWND hwnd =
        CreateWindowEx(0, L"TestWindow", L"test", base | style, rect.left, rect.top, rect.Width(), rect.Height(),
                       parent, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
    // Cleared once creation is over, so that a later window of this class does not pick up values
    // meant for this one.
    g_pendingHandler = {};
    g_pendingFill = 0xFFFFFFFF;
    return hwnd;
}

void SetHandler(HWND hwnd, Handler handler) { States()[hwnd].handler = std::move(handler); }
