#pragma once
// A visible top-level window object that holds the controls of a wrapper test. Its
// default message map reflects owner-draw messages to the controls' objects.
#include <cstdint>

#include "platform/ctl/ControlRegistry.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/Wnd.h"

class CControlTestParent : public CWnd
{
public:
    explicit CControlTestParent(const CRect& rect = CRect(100, 100, 500, 400))
    {
        InitCommonControls();
        const auto background = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
        CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, nullptr, background), L"wrappers", WS_OVERLAPPED | WS_VISIBLE, rect,
                 nullptr, 0);
    }
    // A child made without an object, as a dialog template makes its controls.
    HWND AddChild(LPCWSTR className, DWORD style, const CRect& rect, int id, LPCWSTR text = L"")
    {
        return CreateWindowEx(0, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.Width(),
                              rect.Height(), m_hWnd, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr,
                              nullptr);
    }
};
