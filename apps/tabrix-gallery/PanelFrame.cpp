/*
 * Gives the panels their common window behaviour and look. A window procedure calls
 * HandlePanelFrame first and stops if it gets a result; otherwise it goes on with the message
 * itself. For WM_PAINT it calls PaintPanelFrame, paints its content and ends with PaintPanelFocus.
 */
#include "apps/tabrix-gallery/PanelFrame.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/SysColors.h"

namespace
{

// SwatchPanel.cpp repeats this value as a bare 22 in GridOrigin, so the two have to change
// together.
constexpr int kTitleHeight = 22;

HFONT TitleFont()
{
    static const HFONT font = [] {
        LOGFONTW lf = CFont::DefaultGuiLogFont();
        lf.lfWeight = FW_BOLD;
        return CFont::MakeHandle(lf, true);
    }();
    return font;
}

}  // namespace

HWND NextPanel(HWND hwnd, bool backwards)
{
    // Walks the siblings whatever their class or visibility. Going forwards from the last one,
    // GetWindow gives null, so GW_HWNDFIRST wraps round.
    HWND next = GetWindow(hwnd, backwards ? GW_HWNDPREV : GW_HWNDNEXT);
    if (!next)
        next = GetWindow(hwnd, backwards ? GW_HWNDLAST : GW_HWNDFIRST);
    return next ? next : hwnd;
}

std::optional<LRESULT> HandlePanelFrame(HWND hwnd, UINT msg, WPARAM wParam, LPARAM)
{
    switch (msg)
    {
    case WM_SETFOCUS:
        SetProp(GetParent(hwnd), kLastFocusProp, hwnd);
        // Erasing is not requested, since PaintPanelFrame fills the whole client area.
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_KILLFOCUS:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        return std::nullopt;  // the panel may act on the click too
    case WM_KEYDOWN:
        if (wParam != VK_TAB)
            return std::nullopt;
        SetFocus(NextPanel(hwnd, GetKeyState(VK_SHIFT) < 0));
        return 0;
    case WM_CHAR:
        // TranslateMessage makes this character out of a Tab press, which WM_KEYDOWN has dealt
        // with.
        if (wParam == L'\t')
            return 0;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

CRect PaintPanelFrame(CDC& dc, HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    const CRect client(rc);
    dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    dc.Draw3dRect(&client, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    CRect title(client.left + 1, client.top + 1, client.right - 1, client.top + kTitleHeight);
    dc.FillSolidRect(&title, GetSysColor(COLOR_BTNFACE));
    HGDIOBJ oldFont = dc.SelectObject(reinterpret_cast<HGDIOBJ>(TitleFont()));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    CRect text = title;
    text.DeflateRect(8, 0);
    const std::wstring caption = GetWindowTextString(hwnd);
    dc.DrawText(caption.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    // The old font goes back in because panels measure and draw their content with the DC
    // afterwards.
    dc.SelectObject(oldFont);
    return CRect(client.left + 10, title.bottom + 8, client.right - 10, client.bottom - 8);
}

void PaintPanelFocus(CDC& dc, HWND hwnd)
{
    if (GetFocus() != hwnd)
        return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    CRect focus(rc);
    focus.DeflateRect(3, 3);
    dc.DrawFocusRect(&focus);
}
