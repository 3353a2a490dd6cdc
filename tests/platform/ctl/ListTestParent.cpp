/*
 * Creates a top-level window that logs owner-draw traffic into a ParentState given by the caller,
 * and child controls to put in it. MakeParent passes the state pointer through CreateWindowEx,
 * ParentProc stores it with the window at WM_NCCREATE and reads it back for later messages. The
 * window holds a bare pointer, so the state must outlive it.
 */
#include "ListTestParent.h"

#include "platform/ctl/ControlRegistry.h"

namespace listtest
{
namespace
{

constexpr const wchar_t* kClass = L"ListTestParent";

LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE)
    {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    }
    // Null until WM_NCCREATE has stored it; such early messages go straight to DefWindowProc.
    auto* state = reinterpret_cast<ParentState*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    if (state)
    {
        if (msg == WM_MEASUREITEM)
        {
            auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (state->measureHeight)
                mis->itemHeight = state->measureHeight;
            // Copied after the height override and before the handler, so the log holds
            // measureHeight but no change the handler makes.
            state->measured.push_back(*mis);
        }
        if (msg == WM_DRAWITEM)
            state->drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        if (msg == WM_DELETEITEM)
            state->deleted.push_back(*reinterpret_cast<DELETEITEMSTRUCT*>(lParam));
        // An engaged result ends the message, even if it holds 0; nullopt falls through to the
        // replies below.
        if (state->handler)
            if (auto r = state->handler(msg, wParam, lParam))
                return *r;
        if (msg == WM_MEASUREITEM || msg == WM_DRAWITEM || msg == WM_DELETEITEM)
            return TRUE;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace

HWND MakeParent(const CRect& rect, ParentState* state)
{
    InitCommonControls();
    static bool registered = false;
    if (!registered)
    {
        WNDCLASS wc;
        wc.lpfnWndProc = &ParentProc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(5 + 1));  // COLOR_WINDOW
        wc.lpszClassName = kClass;
        RegisterClass(&wc);
        registered = true;
    }
    return CreateWindowEx(0, kClass, L"parent", WS_OVERLAPPED | WS_VISIBLE, rect.left, rect.top, rect.Width(),
                          rect.Height(), nullptr, nullptr, nullptr, state);
}

HWND MakeControl(LPCWSTR className, DWORD style, const CRect& rect, HWND parent, int id)
{
    return CreateWindowEx(0, className, L"", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.Width(),
                          rect.Height(), parent, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr,
                          nullptr);
}

}  // namespace listtest
