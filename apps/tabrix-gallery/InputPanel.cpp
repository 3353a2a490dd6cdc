/*
 * Shows the latest key, character, mouse position and button press seen by this thread. A
 * WH_GETMESSAGE hook, installed while the panel exists, passes each message taken off the queue to
 * Observe, which stores it as text in g_seen and invalidates the panel; WM_PAINT then draws
 * g_seen. The input is seen whichever window of the thread it is meant for, so the panel needs no
 * focus. The panel handle, the hook and g_seen are globals, so the code serves one panel at a
 * time.
 */
#include "apps/tabrix-gallery/InputPanel.h"

#include <cstdio>
#include <string>

#include "apps/tabrix-gallery/PanelFrame.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"

namespace
{

// The texts are ready to draw; the mouse stays a point, and its starting x of -1 makes
// PaintObserved show a placeholder.
struct Observed
{
    std::wstring key = L"(none yet)";
    std::wstring character = L"(none yet)";
    std::wstring button = L"(none yet)";
    POINT mouse{-1, -1};
};

// One input panel per gallery; the hook reports to it.
HWND g_panel = nullptr;
HHOOK g_hook = nullptr;
// Kept outside the window, so what was seen last outlives the panel and shows again in a new one.
Observed g_seen;

std::wstring KeyName(UINT vk)
{
    // The virtual key codes of digits and capital letters equal their character codes, so the code
    // itself is the name.
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return std::wstring(1, static_cast<wchar_t>(vk));
    // The function keys are numbered in a row: VK_F5 is 0x74 and VK_F1 is 0x70, which gives 4 + 1
    // and so "F5".
    if (vk >= VK_F1 && vk <= VK_F12)
        return L"F" + std::to_wstring(vk - VK_F1 + 1);
    struct Named
    {
        UINT vk;
        const wchar_t* name;
    };
    static constexpr Named kNames[] = {
        {VK_BACK, L"Backspace"}, {VK_TAB, L"Tab"},        {VK_RETURN, L"Return"}, {VK_SHIFT, L"Shift"},
        {VK_CONTROL, L"Ctrl"},   {VK_MENU, L"Alt"},       {VK_ESCAPE, L"Escape"}, {VK_SPACE, L"Space"},
        {VK_PRIOR, L"Page Up"},  {VK_NEXT, L"Page Down"}, {VK_END, L"End"},       {VK_HOME, L"Home"},
        {VK_LEFT, L"Left"},      {VK_UP, L"Up"},          {VK_RIGHT, L"Right"},   {VK_DOWN, L"Down"},
        {VK_INSERT, L"Insert"},  {VK_DELETE, L"Delete"},  {VK_APPS, L"Menu key"}, {VK_CAPITAL, L"Caps Lock"},
    };
    for (const Named& n : kNames)
        if (n.vk == vk)
            return n.name;
    return L"key";
}

// The arguments go to swprintf unchecked, so their types must match the format, and the result
// must fit in 127 characters.
std::wstring Describe(const wchar_t* format, auto... args)
{
    wchar_t buffer[128];
    std::swprintf(buffer, 128, format, args...);
    return buffer;
}

void Observe(const MSG& m)
{
    switch (m.message)
    {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // The A key gives "A (VK 0x41)". The temporary name lives until the whole expression ends,
        // so its pointer holds during the call.
        g_seen.key =
            Describe(L"%ls (VK 0x%02X)", KeyName(static_cast<UINT>(m.wParam)).c_str(), static_cast<unsigned>(m.wParam));
        break;
    case WM_CHAR:
    case WM_SYSCHAR: {
        const auto ch = static_cast<wchar_t>(m.wParam);
        // Codes below the space have nothing to print and are shown as numbers: Return arrives as
        // "control code 13", while a small a gives "'a' (U+0061)".
        g_seen.character = ch >= L' ' ? Describe(L"'%lc' (U+%04X)", ch, static_cast<unsigned>(ch))
                                      : Describe(L"control code %u", static_cast<unsigned>(ch));
        break;
    }
    case WM_LBUTTONDOWN:
        g_seen.button = Describe(L"left at %d, %d", m.pt.x, m.pt.y);
        break;
    case WM_RBUTTONDOWN:
        g_seen.button = Describe(L"right at %d, %d", m.pt.x, m.pt.y);
        break;
    case WM_MBUTTONDOWN:
        g_seen.button = Describe(L"middle at %d, %d", m.pt.x, m.pt.y);
        break;
    case WM_MOUSEMOVE:
        g_seen.mouse = m.pt;
        break;
    // Other messages leave before the invalidation below. WM_PAINT passes through the hook too, so
    // repainting for every message would make each paint ask for the next.
    default:
        return;
    }
    if (g_panel)
        InvalidateRect(g_panel, nullptr, FALSE);
}

LRESULT GetMessageHook(int code, WPARAM removed, LPARAM lParam)
{
    // A message that is merely peeked at has removed equal to zero and is skipped, so it is noted
    // once, when it leaves the queue.
    if (code == HC_ACTION && removed)
        Observe(*reinterpret_cast<const MSG*>(lParam));
    return CallNextHookEx(g_hook, code, removed, lParam);
}

void PaintObserved(CDC& dc, const CRect& content)
{
    TEXTMETRICW tm{};
    dc.GetTextMetrics(&tm);
    // A font 16 pixels high gives rows 22 apart, so the four rows start at 0, 22, 44 and 66 below
    // the top of the content.
    const int line = tm.tmHeight + 6;
    const std::wstring mouse = g_seen.mouse.x < 0 ? L"(not over the gallery yet)"
                                                  : Describe(L"%d, %d on the screen", g_seen.mouse.x, g_seen.mouse.y);
    const std::wstring rows[][2] = {
        {L"Key", g_seen.key}, {L"Character", g_seen.character}, {L"Mouse", mouse}, {L"Button", g_seen.button}};
    dc.SetBkMode(TRANSPARENT);
    int y = content.top;
    for (const auto& row : rows)
    {
        CRect label(content.left, y, content.left + 80, y + line);
        CRect value(label.right, y, content.right, y + line);
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
        dc.DrawText(row[0].c_str(), -1, &label, DT_SINGLELINE | DT_NOPREFIX);
        dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc.DrawText(row[1].c_str(), -1, &value, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        y += line;
    }
}

LRESULT InputProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The shared frame code sees each message first, and when it gives a result the panel does not
    // handle that message further.
    if (auto r = HandlePanelFrame(hwnd, msg, wParam, lParam))
        return *r;
    switch (msg)
    {
    case WM_CREATE:
        g_panel = hwnd;
        // Limited to the current thread, which is the one that creates the panel. It is installed
        // after the gallery's own hook and so runs before it, seeing keys before they are blanked
        // to WM_NULL.
        g_hook = SetWindowsHookEx(WH_GETMESSAGE, &GetMessageHook, nullptr, GetCurrentThreadId());
        return 0;
    case WM_DESTROY:
        if (g_hook)
            UnhookWindowsHookEx(g_hook);
        g_hook = nullptr;
        g_panel = nullptr;
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        CDC& dc = *CDC::FromHandle(BeginPaint(hwnd, &ps));
        // The frame is drawn first, as the argument is evaluated before the call, and its result
        // is the area left for the rows.
        PaintObserved(dc, PaintPanelFrame(dc, hwnd));
        PaintPanelFocus(dc, hwnd);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

// Has to run before a window of kInputPanelClass is created, as this ties the class name to
// InputProc.
void RegisterInputPanel()
{
    WNDCLASS wc;
    wc.lpfnWndProc = &InputProc;
    wc.hCursor = LoadCursor(nullptr, IDC_CROSS);
    wc.lpszClassName = kInputPanelClass;
    RegisterClass(&wc);
}
