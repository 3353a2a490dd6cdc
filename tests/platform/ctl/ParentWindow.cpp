/*
 * Hosts test controls in a window whose messages go first to a handler supplied by the test. The
 * constructor passes its object through g_creating, and Proc stores it in the window's user data
 * when WM_NCCREATE arrives. Windows of this class that are created in another way have no such
 * object and get DefWindowProc behaviour.
 */
#include "ParentWindow.h"

namespace
{
constexpr const wchar_t* kClass = L"CtlTestParent";
ParentWindow* g_creating = nullptr;
}  // namespace

ParentWindow::ParentWindow(const CRect& rect, DWORD style)
{
    static bool registered = false;
    if (!registered)
    {
        WNDCLASS wc;
        // Without this style a second quick click arrives as another plain button-down and not as
        // a double-click message.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &ParentWindow::Proc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(15 + 1));  // COLOR_BTNFACE
        wc.lpszClassName = kClass;
        RegisterClass(&wc);
        registered = true;
    }
    g_creating = this;
    m_hwnd = CreateWindowEx(0, kClass, L"controls", style | WS_VISIBLE, rect.left, rect.top, rect.Width(),
                            rect.Height(), nullptr, nullptr, nullptr, nullptr);
    g_creating = nullptr;
}

ParentWindow::~ParentWindow()
{
    if (IsWindow(m_hwnd))
    {
        // Cutting the link first keeps the messages of DestroyWindow away from the test's handler,
        // whose captured locals may already be gone.
        SetWindowLongPtr(m_hwnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hwnd);
    }
}

HWND ParentWindow::Add(LPCWSTR className, DWORD style, const CRect& rect, int id, LPCWSTR text)
{
    // For a child window the menu argument carries the control id.
    return CreateWindowEx(0, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.Width(),
                          rect.Height(), m_hwnd, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr,
                          nullptr);
}

LRESULT ParentWindow::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE && g_creating)
        SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(g_creating));
    auto* self = reinterpret_cast<ParentWindow*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    // An empty optional means not handled, whereas an answer of 0 is still an answer and stops
    // here.
    if (self && self->m_handler)
        if (auto answer = self->m_handler(msg, wParam, lParam))
            return *answer;
    return DefWindowProc(hwnd, msg, wParam, lParam);
}
