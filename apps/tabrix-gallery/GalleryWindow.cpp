#include "apps/tabrix-gallery/GalleryWindow.h"

#include <array>

#include "apps/tabrix-gallery/InputPanel.h"
#include "apps/tabrix-gallery/PanelFrame.h"
#include "apps/tabrix-gallery/SwatchPanel.h"
#include "apps/tabrix-gallery/TextPanel.h"
#include "apps/tabrix-gallery/TimerPanel.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"

namespace {

constexpr LPCWSTR kGalleryClass = L"TabrixGallery";
constexpr int kMargin = 12, kHelpHeight = 28;
constexpr LPCWSTR kHelp = L"Tab and Shift+Tab move the focus between panels. Click a swatch, type, move the mouse.";

struct PanelSpec {
  LPCWSTR cls;
  LPCWSTR title;
};
constexpr std::array<PanelSpec, 4> kPanels = {{
    {kSwatchPanelClass, L"Colour swatches"},
    {kTextPanelClass, L"DrawText"},
    {kInputPanelClass, L"Keyboard and mouse"},
    {kTimerPanelClass, L"Timer"},
}};

void LayOutPanels(HWND hwnd, int width, int height) {
  const int cellW = (width - 3 * kMargin) / 2;
  const int cellH = (height - kHelpHeight - 3 * kMargin) / 2;
  int i = 0;
  for (HWND p = GetWindow(hwnd, GW_CHILD); p; p = GetWindow(p, GW_HWNDNEXT), ++i) {
    const int x = kMargin + (i % 2) * (cellW + kMargin);
    const int y = kHelpHeight + kMargin + (i / 2) * (cellH + kMargin);
    MoveWindow(p, x, y, cellW, cellH, TRUE);
  }
}

void CreatePanels(HWND hwnd) {
  int id = 100;
  HWND previous = nullptr;
  for (const PanelSpec& spec : kPanels) {
    HWND panel = CreateWindowEx(0, spec.cls, spec.title, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 10, 10, hwnd,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id++)), nullptr, nullptr);
    // Creation order is Tab order: each new panel goes below the one before.
    if (panel && previous) SetWindowPos(panel, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = panel;
  }
  SetProp(hwnd, kLastFocusProp, GetWindow(hwnd, GW_CHILD));
}

void PaintHelp(HWND hwnd) {
  PAINTSTRUCT ps;
  CDC& dc = *CDC::FromHandle(BeginPaint(hwnd, &ps));
  RECT rc;
  GetClientRect(hwnd, &rc);
  CRect help(kMargin, 0, rc.right - kMargin, kHelpHeight + kMargin / 2);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
  dc.DrawText(kHelp, -1, &help, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  EndPaint(hwnd, &ps);
}

LRESULT GalleryProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE: CreatePanels(hwnd); return 0;
    case WM_SIZE: LayOutPanels(hwnd, LOWORD(static_cast<WPARAM>(lParam)), HIWORD(static_cast<WPARAM>(lParam))); return 0;
    case WM_SETFOCUS: {
      HWND last = static_cast<HWND>(GetProp(hwnd, kLastFocusProp));
      if (last && IsChild(hwnd, last)) SetFocus(last);
      return 0;
    }
    case WM_PARENTNOTIFY: return 0;
    case WM_PAINT: PaintHelp(hwnd); return 0;
    case WM_DESTROY:
      RemoveProp(hwnd, kLastFocusProp);
      PostQuitMessage(0);
      return 0;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

void RegisterClasses() {
  RegisterSwatchPanel();
  RegisterTextPanel();
  RegisterInputPanel();
  RegisterTimerPanel();
  WNDCLASS wc;
  wc.lpfnWndProc = &GalleryProc;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1));
  wc.lpszClassName = kGalleryClass;
  RegisterClass(&wc);
}

}  // namespace

HWND CreateGalleryWindow() {
  RegisterClasses();
  HWND hwnd = CreateWindowEx(0, kGalleryClass, L"Tabrix platform gallery", WS_OVERLAPPEDWINDOW, 80, 60, 780, 560,
                             nullptr, nullptr, nullptr, nullptr);
  if (!hwnd) return nullptr;
  ShowWindow(hwnd, SW_SHOW);
  SetFocus(GetWindow(hwnd, GW_CHILD));
  return hwnd;
}
