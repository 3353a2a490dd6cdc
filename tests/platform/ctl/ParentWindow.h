#pragma once
// A visible top-level window that holds the controls of a test. Whatever the test's
// handler does not answer goes to DefWindowProc.
#include <functional>
#include <optional>

#include "platform/win/WinApi.h"

class ParentWindow
{
public:
    using Handler = std::function<std::optional<LRESULT>(UINT msg, WPARAM wParam, LPARAM lParam)>;

    explicit ParentWindow(const CRect& rect = CRect(40, 40, 440, 340), DWORD style = WS_OVERLAPPED);
    ~ParentWindow();
    ParentWindow(const ParentWindow&) = delete;
    ParentWindow& operator=(const ParentWindow&) = delete;

    HWND Handle() const { return m_hwnd; }
    operator HWND() const { return m_hwnd; }
    void SetHandler(Handler handler) { m_handler = std::move(handler); }
    // A visible child of the given class.
    HWND Add(LPCWSTR className, DWORD style, const CRect& rect, int id, LPCWSTR text = L"");

private:
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
    Handler m_handler;
};
