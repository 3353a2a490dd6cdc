/*
 * Counts timer ticks and shows the count as text and as a moving light. The count is kept in the
 * window's GWLP_USERDATA; WM_TIMER raises it and invalidates the window, and WM_PAINT derives the
 * picture from it. The timer runs from WM_CREATE to WM_DESTROY.
 */
#include "apps/tabrix-gallery/TimerPanel.h"

#include <string>

#include "apps/tabrix-gallery/PanelFrame.h"
#include "platform/base/Color.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"

namespace
{

constexpr UINT_PTR kTickTimer = 1;
// The label in PaintTicks spells out 500 ms, so change both together.
constexpr UINT kTickMs = 500;
constexpr int kLamps = 10, kLampSize = 18, kLampGap = 8;

LONG_PTR Ticks(HWND hwnd) { return GetWindowLongPtr(hwnd, GWLP_USERDATA); }

void PaintTicks(CDC& dc, HWND hwnd, const CRect& content)
{
    const LONG_PTR ticks = Ticks(hwnd);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    CRect text(content.left, content.top, content.right, content.top + 20);
    const std::wstring label = L"Ticks: " + std::to_wstring(ticks) + L"  (SetTimer, every 500 ms)";
    dc.DrawText(label.c_str(), -1, &text, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    // Tick 1 lights lamp 0, tick 10 lamp 9 and tick 11 lamp 0 again; before the first tick -1
    // matches no lamp.
    const int lit = ticks > 0 ? static_cast<int>((ticks - 1) % kLamps) : -1;
    for (int i = 0; i < kLamps; ++i)
    {
        const int x = content.left + i * (kLampSize + kLampGap);
        CRect lamp(x, text.bottom + 10, x + kLampSize, text.bottom + 10 + kLampSize);
        dc.FillSolidRect(&lamp, i == lit ? RGB(255, 170, 0) : RGB(225, 225, 225));
        dc.Draw3dRect(&lamp, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    }
}

LRESULT TimerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (auto r = HandlePanelFrame(hwnd, msg, wParam, lParam))
        return *r;
    switch (msg)
    {
    case WM_CREATE:
        // With no callback given, the ticks arrive at this procedure as WM_TIMER with the id in
        // wParam.
        SetTimer(hwnd, kTickTimer, kTickMs, nullptr);
        return 0;
    case WM_DESTROY:
        KillTimer(hwnd, kTickTimer);
        return 0;
    case WM_TIMER:
        if (wParam != kTickTimer)
            return 0;
        SetWindowLongPtr(hwnd, GWLP_USERDATA, Ticks(hwnd) + 1);
        // The whole window is repainted, and PaintPanelFrame covers the old count first.
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        CDC& dc = *CDC::FromHandle(BeginPaint(hwnd, &ps));
        PaintTicks(dc, hwnd, PaintPanelFrame(dc, hwnd));
        PaintPanelFocus(dc, hwnd);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

void RegisterTimerPanel()
{
    WNDCLASS wc;
    wc.lpfnWndProc = &TimerProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kTimerPanelClass;
    RegisterClass(&wc);
}
