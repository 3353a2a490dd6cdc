/*
 * Runs a pair of arrow buttons that step a number within a range and can show it in a buddy
 * window. Mouse presses, the repeat timer and arrow keys lead to Step, which reads the buddy's
 * text, lets the parent veto or alter the change, stores the position, writes it back and reports
 * it as a scroll message. Arrow keys typed in the buddy come through BuddyProc, which stands in
 * for the buddy's window procedure and finds its control in the shared BuddyLinks map. The
 * parent's handlers run inside these calls and may destroy the window or end a press, so the order
 * of steps matters.
 */
#include "platform/ctl/UpDownControl.h"

#include <algorithm>
#include <cwctype>
#include <map>

#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/ctl/ScrollBar.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowState.h"

namespace
{

constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 100;

// Buddies whose arrow keys step an up-down: the buddy's previous procedure and its control.
struct BuddyLink
{
    WNDPROC previous = nullptr;
    HWND upDown = nullptr;
};
// Keyed by the buddy, so one buddy serves one up-down at a time. The map is built on first use and
// does not depend on the order of static initialisation.
std::map<HWND, BuddyLink>& BuddyLinks()
{
    static std::map<HWND, BuddyLink> links;
    return links;
}

void RegisterUpDownClass()
{
    WNDCLASS wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &UpDownControl::WindowProc;
    wc.lpszClassName = UPDOWN_CLASS;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClass(&wc);
}

const ControlClassRegistrar kRegistrar(&RegisterUpDownClass);

// The lowest digit comes first and later ones go in front: 31 in base 16 gives F, then 1F. The
// loop runs once even for 0, so the result is not empty.
std::wstring Digits(unsigned value, int base)
{
    const wchar_t* symbols = L"0123456789ABCDEF";
    std::wstring out;
    do
    {
        out.insert(out.begin(), symbols[value % static_cast<unsigned>(base)]);
        value /= static_cast<unsigned>(base);
    } while (value);
    return out;
}

// Parses a decimal number with optional thousands separators, or a hexadecimal one.
bool ParseNumber(const std::wstring& text, int base, int* out)
{
    // Commas and white space are dropped wherever they stand, so grouped text from FormatPosition
    // reads back: 1,234 becomes 1234. On failure *out is left untouched.
    std::wstring s;
    for (wchar_t c : text)
        if (c != L',' && !std::iswspace(c))
            s += c;
    // The prefix needs something after it: 0x1F becomes 1F, while a bare 0x stays and fails at the
    // x.
    if (base == 16 && s.size() > 2 && s[0] == L'0' && (s[1] == L'x' || s[1] == L'X'))
        s = s.substr(2);
    if (s.empty())
        return false;
    bool negative = false;
    std::size_t i = 0;
    if (base == 10 && (s[0] == L'-' || s[0] == L'+'))
    {
        negative = s[0] == L'-';
        i = 1;
    }
    if (i == s.size())
        return false;
    long long value = 0;
    for (; i < s.size(); ++i)
    {
        const wchar_t c = static_cast<wchar_t>(std::towupper(s[i]));
        int digit = -1;
        if (c >= L'0' && c <= L'9')
            digit = c - L'0';
        else if (base == 16 && c >= L'A' && c <= L'F')
            digit = 10 + (c - L'A');
        if (digit < 0)
            return false;
        value = value * base + digit;
        // Checked after each digit, so value is at most 0x7fffffff before the next multiplication
        // and cannot overflow 64 bits.
        if (value > 0x7fffffffLL)
            return false;
    }
    *out = static_cast<int>(negative ? -value : value);
    return true;
}

}  // namespace

// The buddy may outlive the control, so its link must stop pointing here.
UpDownControl::~UpDownControl() { DetachArrowKeys(); }

LRESULT UpDownControl::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StateWindowProc<UpDownControl>(hwnd, msg, wParam, lParam);
}

DWORD UpDownControl::Style() const { return static_cast<DWORD>(GetWindowLongPtr(m_hwnd, GWL_STYLE)); }
HWND UpDownControl::Parent() const { return GetParent(m_hwnd); }

LRESULT UpDownControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    // The automatic buddy is the window just before this one in Z order.
    case WM_CREATE:
        if (Style() & UDS_AUTOBUDDY)
            SetBuddy(GetWindow(m_hwnd, GW_HWNDPREV));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(m_hwnd, &ps);
        Paint(*CDC::FromHandle(hdc));
        EndPaint(m_hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_ENABLE:
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
    // The mouse is captured during a press, so moves outside arrive too. Leaving the arrow shows
    // it raised and pauses stepping; coming back resumes it.
    case WM_MOUSEMOVE:
        if (m_pressed != Arrow::None)
        {
            const bool over = ArrowAt(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) == m_pressed;
            if (over != m_pressedShown)
            {
                m_pressedShown = over;
                InvalidateRect(m_hwnd, nullptr, FALSE);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (m_pressed != Arrow::None)
        {
            EndPress();
            SendScroll(SB_ENDSCROLL);
        }
        return 0;
    // lParam names the window that takes the capture; a press ends when another window gets it.
    case WM_CAPTURECHANGED:
        if (m_pressed != Arrow::None && reinterpret_cast<HWND>(lParam) != m_hwnd)
            EndPress();
        return 0;
    case WM_CANCELMODE:
        if (m_pressed != Arrow::None)
            EndPress();
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer)
            OnTimer();
        return 0;
    case WM_KEYDOWN:
        if (OnArrowKey(static_cast<UINT>(wParam)))
            return 0;
        break;
    case WM_KEYUP:
        OnArrowKeyUp(static_cast<UINT>(wParam));
        return 0;
    // Two signed 16-bit halves, the upper limit in the low word. The position is pulled into the
    // new range, but the buddy's text stays as it is until the next write.
    case UDM_SETRANGE:
        m_upper = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        m_lower = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)));
        m_pos = ClampToRange(m_pos);
        return 0;
    case UDM_GETRANGE:
        return MAKELRESULT(static_cast<WORD>(m_upper), static_cast<WORD>(m_lower));
    case UDM_SETRANGE32:
        m_lower = static_cast<int>(wParam);
        m_upper = static_cast<int>(lParam);
        m_pos = ClampToRange(m_pos);
        return 0;
    case UDM_GETRANGE32:
        if (wParam)
            *reinterpret_cast<int*>(wParam) = m_lower;
        if (lParam)
            *reinterpret_cast<int*>(lParam) = m_upper;
        return 0;
    case UDM_SETPOS:
        return static_cast<WORD>(SetPosition(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)))));
    case UDM_SETPOS32:
        return SetPosition(static_cast<int>(lParam));
    // The low word carries the position, and the high word is 1 if the buddy's text could not be
    // used.
    case UDM_GETPOS: {
        BOOL error = FALSE;
        const int pos = static_cast<int>(GetPos32(&error));
        return MAKELRESULT(static_cast<WORD>(pos), error ? 1 : 0);
    }
    case UDM_GETPOS32:
        return GetPos32(reinterpret_cast<BOOL*>(lParam));
    case UDM_SETBUDDY:
        return reinterpret_cast<LRESULT>(SetBuddy(reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(m_buddy);
    // The table is copied and sorted by time, because CurrentIncrement keeps the last entry whose
    // time has come.
    case UDM_SETACCEL: {
        const auto* table = reinterpret_cast<const UDACCEL*>(lParam);
        if (!table || wParam == 0)
            return FALSE;
        m_accel.assign(table, table + wParam);
        std::sort(m_accel.begin(), m_accel.end(), [](const UDACCEL& a, const UDACCEL& b) { return a.nSec < b.nSec; });
        return TRUE;
    }
    // Returns the full number of entries even if fewer were copied, so a call without a table
    // tells how many to make room for.
    case UDM_GETACCEL: {
        auto* table = reinterpret_cast<UDACCEL*>(lParam);
        if (table)
            std::copy_n(m_accel.begin(), std::min<std::size_t>(wParam, m_accel.size()), table);
        return static_cast<LRESULT>(m_accel.size());
    }
    case UDM_SETBASE: {
        if (wParam != 10 && wParam != 16)
            return 0;
        const int previous = m_base;
        m_base = static_cast<int>(wParam);
        return previous;
    }
    case UDM_GETBASE:
        return m_base;
    default:
        break;
    }
    return DefWindowProc(m_hwnd, msg, wParam, lParam);
}

// --- Range and position -------------------------------------------------------------

int UpDownControl::ClampToRange(int value) const { return std::clamp(value, Minimum(), Maximum()); }

// Updates the buddy but sends the parent neither UDN_DELTAPOS nor a scroll message; those belong
// to Step. The result is the position before the call.
int UpDownControl::SetPosition(int value)
{
    const int previous = m_pos;
    m_pos = ClampToRange(value);
    WriteBuddyInt();
    return previous;
}

// Takes over a number typed in the buddy. With no buddy to read, m_pos stands and the result is
// true. Text that does not parse or is out of range gives false and leaves m_pos alone: with a
// range of 0 to 100, 250 is refused, not clamped.
bool UpDownControl::ReadBuddyInt()
{
    if (!m_buddy || !IsWindow(m_buddy) || !(Style() & UDS_SETBUDDYINT))
        return true;
    int value = 0;
    if (!ParseNumber(GetWindowTextString(m_buddy), m_base, &value))
        return false;
    if (value < Minimum() || value > Maximum())
        return false;
    m_pos = value;
    return true;
}

void UpDownControl::WriteBuddyInt()
{
    if (!m_buddy || !IsWindow(m_buddy) || !(Style() & UDS_SETBUDDYINT))
        return;
    const std::wstring text = FormatPosition();
    // Setting equal text again would cost an edit buddy a redraw and a change notification.
    if (GetWindowTextString(m_buddy) != text)
        SetWindowText(m_buddy, text.c_str());
}

std::wstring UpDownControl::FormatPosition() const
{
    if (m_base == 16)
        return L"0x" + Digits(static_cast<unsigned>(m_pos), 16);
    // Negated as unsigned, because negating the most negative int would overflow.
    const unsigned magnitude = m_pos < 0 ? 0u - static_cast<unsigned>(m_pos) : static_cast<unsigned>(m_pos);
    std::wstring digits = Digits(magnitude, 10);
    // Works from the right, so an insert does not shift the places still to come: 1234567 gets a
    // comma at 4 and then at 1, giving 1,234,567. Stopping above 0 keeps 123 from gaining a
    // leading comma.
    if (!(Style() & UDS_NOTHOUSANDS))
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
            digits.insert(static_cast<std::size_t>(i), 1, L',');
    return m_pos < 0 ? L"-" + digits : digits;
}

// After an error the last good position is still returned, so callers have to look at the flag.
LRESULT UpDownControl::GetPos32(BOOL* error)
{
    const bool ok = ReadBuddyInt();
    if (error)
        *error = ok ? FALSE : TRUE;
    return m_pos;
}

// --- Stepping -----------------------------------------------------------------------

int UpDownControl::CurrentIncrement() const
{
    const std::int64_t heldMs = static_cast<std::int64_t>(GetTickCount()) - m_pressStartMs;
    // With entries of 1 at 0 s, 5 at 2 s and 20 at 5 s, a hold of 3 seconds gives 5. Without a
    // table the step is 1, and the minimum below keeps a zero entry from stopping the movement.
    UINT inc = m_accel.empty() ? 1 : m_accel.front().nInc;
    for (const UDACCEL& a : m_accel)
        if (heldMs >= static_cast<std::int64_t>(a.nSec) * 1000)
            inc = a.nInc;
    return static_cast<int>(std::max(1u, inc));
}

void UpDownControl::Step(Arrow arrow)
{
    if (arrow == Arrow::None || !IsWindowEnabled(m_hwnd))
        return;
    // Starts from what the user typed; if that is unusable, the last position serves.
    ReadBuddyInt();
    // "Up" moves towards the upper limit, which with the default range is the smaller number.
    int delta = CurrentIncrement();
    if (arrow == Arrow::Down)
        delta = -delta;
    // With lower 100 and upper 0, Up gives -1 and moves 50 to 49.
    if (m_lower > m_upper)
        delta = -delta;

    // The parent is asked before anything changes: a nonzero answer cancels the step, and an
    // altered iDelta is what gets added below.
    NMUPDOWN nm;
    nm.hdr.hwndFrom = m_hwnd;
    nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(m_hwnd));
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = m_pos;
    nm.iDelta = delta;
    const HWND self = m_hwnd;
    if (SendMessage(Parent(), WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm)) != 0)
        return;
    if (!IsWindow(self))
        return;

    // Added in 64 bits so a large delta cannot overflow. UDS_WRAP jumps to the other limit without
    // carrying the remainder: in 0 to 10, 9 plus 5 gives 0, or 10 without the style.
    const long long target = static_cast<long long>(m_pos) + nm.iDelta;
    int next;
    if (target > Maximum())
        next = (Style() & UDS_WRAP) ? Minimum() : Maximum();
    else if (target < Minimum())
        next = (Style() & UDS_WRAP) ? Maximum() : Minimum();
    else
        next = static_cast<int>(target);
    if (next == m_pos)
        return;
    // The buddy is written before the parent is told, so a handler that reads it finds the new
    // number.
    m_pos = next;
    WriteBuddyInt();
    SendScroll(SB_THUMBPOSITION);
}

// The message has room for just 16 bits of the position; UDM_GETPOS32 gives the full value.
void UpDownControl::SendScroll(WORD code)
{
    const UINT msg = (Style() & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    SendMessage(Parent(), msg, MAKEWPARAM(code, static_cast<WORD>(m_pos)), reinterpret_cast<LPARAM>(m_hwnd));
}

// --- Buddy --------------------------------------------------------------------------

HWND UpDownControl::SetBuddy(HWND buddy)
{
    const HWND previous = m_buddy;
    // Has to run before m_buddy changes, because it looks up the old link by that handle.
    DetachArrowKeys();
    m_buddy = buddy && IsWindow(buddy) ? buddy : nullptr;
    if (!m_buddy)
        return previous;
    AlignToBuddy();
    if (Style() & UDS_ARROWKEYS)
        AttachArrowKeys();
    return previous;
}

void UpDownControl::AlignToBuddy()
{
    const DWORD style = Style();
    if (!(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)))
        return;
    const HWND parent = Parent();
    RECT br{};
    GetWindowRect(m_buddy, &br);
    CRect buddy(br);
    // MoveWindow places a child in its parent's client coordinates, so the screen rectangle is
    // converted as two corner points.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&buddy), 2);
    RECT own{};
    GetWindowRect(m_hwnd, &own);
    int width = own.right - own.left;
    if (width <= 0)
        width = GetSystemMetrics(SM_CXVSCROLL);
    // The width is taken out of the buddy, so the pair fills its old rectangle: a buddy from 10 to
    // 110 with a width of 17 on the right becomes 10 to 93, and the up-down 93 to 110.
    width = std::min(width, buddy.Width());
    if (style & UDS_ALIGNRIGHT)
    {
        MoveWindow(m_buddy, buddy.left, buddy.top, buddy.Width() - width, buddy.Height(), TRUE);
        MoveWindow(m_hwnd, buddy.right - width, buddy.top, width, buddy.Height(), TRUE);
    }
    else
    {
        MoveWindow(m_buddy, buddy.left + width, buddy.top, buddy.Width() - width, buddy.Height(), TRUE);
        MoveWindow(m_hwnd, buddy.left, buddy.top, width, buddy.Height(), TRUE);
    }
}

void UpDownControl::AttachArrowKeys()
{
    // A buddy already in the map is left alone. Hooking it twice would save BuddyProc as its own
    // previous procedure, and it would call itself without end.
    if (!m_buddy || BuddyLinks().count(m_buddy))
        return;
    BuddyLink link;
    link.previous = reinterpret_cast<WNDPROC>(GetWindowLongPtr(m_buddy, GWLP_WNDPROC));
    link.upDown = m_hwnd;
    // The link is stored before the hook is set, since BuddyProc falls back to DefWindowProc when
    // it finds none.
    BuddyLinks()[m_buddy] = link;
    SetWindowLongPtr(m_buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&UpDownControl::BuddyProc));
    m_buddySubclassed = true;
}

void UpDownControl::DetachArrowKeys()
{
    if (!m_buddySubclassed)
        return;
    m_buddySubclassed = false;
    auto it = BuddyLinks().find(m_buddy);
    if (it == BuddyLinks().end() || it->second.upDown != m_hwnd)
        return;
    // Unhook only when nobody subclassed the buddy after us; otherwise keep passing on.
    if (IsWindow(m_buddy) &&
        GetWindowLongPtr(m_buddy, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&UpDownControl::BuddyProc))
    {
        SetWindowLongPtr(m_buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.previous));
        BuddyLinks().erase(it);
    }
    else
    {
        // BuddyProc is still in the chain, so the link stays to supply the previous procedure, but
        // no longer leads to a control.
        it->second.upDown = nullptr;
    }
}

LRESULT UpDownControl::BuddyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto it = BuddyLinks().find(hwnd);
    if (it == BuddyLinks().end())
        return DefWindowProc(hwnd, msg, wParam, lParam);
    // A copy, because handling a key runs the parent's code, which may change the map and
    // invalidate the iterator.
    const BuddyLink link = it->second;
    // The buddy's last message: the link is dropped so that a reused handle cannot find it, and
    // the control forgets the window. The previous procedure still gets the message.
    if (msg == WM_NCDESTROY)
    {
        BuddyLinks().erase(it);
        if (link.upDown)
        {
            if (UpDownControl* c = WindowStateOf<UpDownControl>(link.upDown))
            {
                c->m_buddySubclassed = false;
                c->m_buddy = nullptr;
            }
        }
        return CallWindowProc(link.previous, hwnd, msg, wParam, lParam);
    }
    if (link.upDown && (msg == WM_KEYDOWN || msg == WM_KEYUP))
    {
        if (UpDownControl* c = WindowStateOf<UpDownControl>(link.upDown))
        {
            if (msg == WM_KEYDOWN && c->OnArrowKey(static_cast<UINT>(wParam)))
                return 0;
            if (msg == WM_KEYUP && (wParam == VK_UP || wParam == VK_DOWN))
            {
                c->OnArrowKeyUp(static_cast<UINT>(wParam));
                return 0;
            }
        }
    }
    return CallWindowProc(link.previous, hwnd, msg, wParam, lParam);
}

// --- Mouse and keys -----------------------------------------------------------------

CRect UpDownControl::ArrowRect(Arrow arrow) const
{
    RECT r{};
    GetClientRect(m_hwnd, &r);
    CRect client(r);
    if (Style() & UDS_HORZ)
    {
        // Down is the left half and Up the right. An odd pixel goes to the second half: 17 splits
        // into 8 and 9.
        const int mid = client.left + client.Width() / 2;
        return arrow == Arrow::Down ? CRect(client.left, client.top, mid, client.bottom)
                                    : CRect(mid, client.top, client.right, client.bottom);
    }
    const int mid = client.top + client.Height() / 2;
    return arrow == Arrow::Up ? CRect(client.left, client.top, client.right, mid)
                              : CRect(client.left, mid, client.right, client.bottom);
}

UpDownControl::Arrow UpDownControl::ArrowAt(CPoint client) const
{
    if (ArrowRect(Arrow::Up).PtInRect(client))
        return Arrow::Up;
    if (ArrowRect(Arrow::Down).PtInRect(client))
        return Arrow::Down;
    return Arrow::None;
}

void UpDownControl::OnButtonDown(CPoint client)
{
    const Arrow arrow = ArrowAt(client);
    if (arrow == Arrow::None || m_pressed != Arrow::None)
        return;
    // Typing after a click on the arrows then goes to the number.
    if (m_buddy && IsWindow(m_buddy) && GetFocus() != m_buddy)
        SetFocus(m_buddy);
    // The press is recorded before the first Step, which needs the start time for its increment
    // and runs handlers that may end the press.
    m_pressed = arrow;
    m_pressedShown = true;
    m_pressStartMs = GetTickCount();
    SetCapture(m_hwnd);
    InvalidateRect(m_hwnd, nullptr, FALSE);
    Step(arrow);
    if (IsWindow(m_hwnd) && m_pressed != Arrow::None)
        SetTimer(m_hwnd, kRepeatTimer, kFirstRepeatMs, nullptr);
}

void UpDownControl::OnTimer()
{
    if (m_pressed == Arrow::None)
    {
        KillTimer(m_hwnd, kRepeatTimer);
        return;
    }
    // Reusing the timer id replaces the first 400 ms wait with 100 ms repeats. Hold time keeps
    // counting while the pointer is away, so stepping may resume with a larger increment.
    SetTimer(m_hwnd, kRepeatTimer, kRepeatMs, nullptr);
    // Held but moved off the arrow: wait until the pointer comes back.
    if (m_pressedShown)
        Step(m_pressed);
}

void UpDownControl::EndPress()
{
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; that handler then
    // finds no press to end.
    m_pressed = Arrow::None;
    m_pressedShown = false;
    KillTimer(m_hwnd, kRepeatTimer);
    if (GetCapture() == m_hwnd)
        ReleaseCapture();
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

bool UpDownControl::OnArrowKey(UINT vk)
{
    if (!(Style() & UDS_ARROWKEYS) || (vk != VK_UP && vk != VK_DOWN))
        return false;
    const Arrow arrow = vk == VK_UP ? Arrow::Up : Arrow::Down;
    // Auto-repeat sends more key-downs for the same arrow. They keep the first start time so
    // acceleration builds up, while a change of arrow starts it anew.
    if (m_keyHeld != arrow)
    {
        m_keyHeld = arrow;
        m_pressStartMs = GetTickCount();
        InvalidateRect(m_hwnd, nullptr, FALSE);
    }
    Step(arrow);
    return true;
}

// Without a key-down taken earlier there is nothing to end, so a stray release sends no
// SB_ENDSCROLL.
void UpDownControl::OnArrowKeyUp(UINT vk)
{
    if (m_keyHeld == Arrow::None || (vk != VK_UP && vk != VK_DOWN))
        return;
    m_keyHeld = Arrow::None;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    SendScroll(SB_ENDSCROLL);
}

// --- Painting -----------------------------------------------------------------------

void UpDownControl::Paint(CDC& dc) const
{
    PaintArrow(dc, Arrow::Up);
    PaintArrow(dc, Arrow::Down);
}

void UpDownControl::PaintArrow(CDC& dc, Arrow arrow) const
{
    CRect r = ArrowRect(arrow);
    const bool pressed = (m_pressed == arrow && m_pressedShown) || m_keyHeld == arrow;
    dc.FillSolidRect(r, GetSysColor(pressed ? COLOR_BTNSHADOW : COLOR_BTNFACE));
    if (pressed)
        dc.Draw3dRect(r, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    else
        dc.Draw3dRect(r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));

    // A small solid triangle, one pixel lower and to the right while pressed.
    const COLORREF ink = GetSysColor(IsWindowEnabled(m_hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    const bool horizontal = (Style() & UDS_HORZ) != 0;
    // A third of the shorter side, at least 1. A 17 by 10 button gives 3: an up arrow has rows of
    // 1, 3 and 5 pixels, a down arrow 5, 3 and 1.
    const int span =
        std::max(1, std::min(horizontal ? r.Height() : r.Width(), horizontal ? r.Width() : r.Height()) / 3);
    CPoint c = r.CenterPoint();
    if (pressed)
        c = CPoint(c.x + 1, c.y + 1);
    // The tip comes first for the up arrow (top row) and the left arrow (left column).
    const bool tipFirst = horizontal ? arrow == Arrow::Down : arrow == Arrow::Up;
    for (int i = 0; i < span; ++i)
    {
        const int half = tipFirst ? i : span - 1 - i;
        const int offset = i - span / 2;
        if (horizontal)
            dc.FillSolidRect(c.x + offset, c.y - half, 1, 2 * half + 1, ink);
        else
            dc.FillSolidRect(c.x - half, c.y + offset, 2 * half + 1, 1, ink);
    }
}
