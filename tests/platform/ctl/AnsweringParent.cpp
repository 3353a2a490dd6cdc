/*
 * Creates a top-level window whose messages go first to a test's answer function and then, if it
 * gives no result, to DefWindowProc. A static map leads from the window handle to its object,
 * since the window procedure has no object of its own. The entry is made at WM_NCCREATE and
 * removed at WM_NCDESTROY.
 */
#include "AnsweringParent.h"

#include <map>

#include "platform/ctl/ControlRegistry.h"

namespace
{
std::map<HWND, AnsweringParent*>& Parents()
{
    static std::map<HWND, AnsweringParent*> parents;
    return parents;
}
AnsweringParent* g_creating = nullptr;
}  // namespace

AnsweringParent::AnsweringParent(const CRect& rect)
{
    InitCommonControls();
    static bool registered = false;
    if (!registered)
    {
        WNDCLASS wc;
        wc.lpfnWndProc = &AnsweringParent::Proc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(15 + 1));  // COLOR_BTNFACE
        wc.lpszClassName = L"AnsweringParent";
        RegisterClass(&wc);
        registered = true;
    }
    // Messages arrive before CreateWindowEx returns, when m_hwnd is still unset. This pointer
    // tells Proc which object the new handle belongs to.
    g_creating = this;
    m_hwnd = CreateWindowEx(0, L"AnsweringParent", L"parent", WS_OVERLAPPED | WS_VISIBLE | WS_CLIPCHILDREN, rect.left,
                            rect.top, rect.Width(), rect.Height(), nullptr, nullptr, nullptr, nullptr);
    g_creating = nullptr;
}

AnsweringParent::~AnsweringParent()
{
    // A test may already have destroyed the window.
    if (IsWindow(m_hwnd))
        DestroyWindow(m_hwnd);
}

HWND AnsweringParent::AddChild(LPCWSTR className, DWORD style, const CRect& rect, int id, LPCWSTR text)
{
    return CreateWindowEx(0, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.Width(),
                          rect.Height(), m_hwnd, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr,
                          nullptr);
}

LRESULT AnsweringParent::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE && g_creating)
        Parents()[hwnd] = g_creating;
    auto it = Parents().find(hwnd);
    if (it != Parents().end())
    {
        // The last message drops the entry and is not offered to the answer function.
        if (msg == WM_NCDESTROY)
        {
            Parents().erase(it);
        }
        else if (it->second->m_answer)
        {
            if (auto r = it->second->m_answer(msg, wParam, lParam))
                return *r;
        }
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}
