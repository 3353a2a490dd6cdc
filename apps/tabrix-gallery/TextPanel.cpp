/*
 * Shows how DrawText fits long text into a limited box under different format flags. TextProc
 * leaves focus and Tab to HandlePanelFrame and handles just WM_PAINT itself; PaintSamples then
 * stacks pairs of label and box downwards from the top of the content rectangle.
 */
#include "apps/tabrix-gallery/TextPanel.h"

#include "apps/tabrix-gallery/PanelFrame.h"
#include "platform/base/Color.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"

namespace
{

struct Sample
{
    const wchar_t* label;
    const wchar_t* text;
    UINT format;
    // Height of the box in text lines; wrapped text that needs more is clipped.
    int lines;
};
constexpr Sample kSamples[] = {
    {L"Word break", L"Pen assignments are kept per style; this sentence wraps at word boundaries to fit its box.",
     DT_WORDBREAK | DT_NOPREFIX, 3},
    {L"End ellipsis", L"A description much too long for the width it has been given here",
     DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, 1},
    {L"Path ellipsis", L"/home/drafter/plot styles/black and grey/Grey sections with black outlines (A1).stb",
     DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_NOPREFIX, 1},
};

void PaintSamples(CDC& dc, const CRect& content)
{
    TEXTMETRICW tm{};
    dc.GetTextMetrics(&tm);
    const int lineHeight = tm.tmHeight + tm.tmExternalLeading;
    dc.SetBkMode(TRANSPARENT);
    int y = content.top;
    for (const Sample& s : kSamples)
    {
        CRect label(content.left, y, content.right, y + lineHeight);
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
        dc.DrawText(s.label, -1, &label, DT_SINGLELINE | DT_NOPREFIX);
        y = label.bottom + 2;
        // With a line height of 16, three lines give 3 * 16 + 6 = 54 pixels; the inset of 3 at top
        // and bottom below leaves exactly 48 for the text.
        CRect box(content.left, y, content.right, y + s.lines * lineHeight + 6);
        dc.Draw3dRect(&box, RGB(200, 200, 210), RGB(200, 200, 210));
        CRect text = box;
        text.DeflateRect(4, 3);
        dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc.DrawText(s.text, -1, &text, s.format);
        y = box.bottom + 8;
    }
}

LRESULT TextProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (auto r = HandlePanelFrame(hwnd, msg, wParam, lParam))
        return *r;
    if (msg != WM_PAINT)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    PAINTSTRUCT ps;
    CDC& dc = *CDC::FromHandle(BeginPaint(hwnd, &ps));
    // The argument is evaluated first, so the frame's background is down before the samples are
    // drawn over it.
    PaintSamples(dc, PaintPanelFrame(dc, hwnd));
    PaintPanelFocus(dc, hwnd);
    EndPaint(hwnd, &ps);
    return 0;
}

}  // namespace

void RegisterTextPanel()
{
    WNDCLASS wc;
    wc.lpfnWndProc = &TextProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kTextPanelClass;
    RegisterClass(&wc);
}
