/*
 * Wraps the up-down control by turning calls into window messages and unpacking the answers. The
 * older range and position calls squeeze values into 16-bit words, while the calls with 32 in
 * their name carry full integers. Nothing is cached here, so the control holds all the state.
 */
#include "platform/mfc/SpinButtonCtrl.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(UPDOWN_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    // A null buddy is accepted and sent as a null handle.
    const auto old = reinterpret_cast<HWND>(
        SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(pWndBuddy ? pWndBuddy->m_hWnd : nullptr)));
    return CWnd::FromHandle(old);
}
CWnd* CSpinButtonCtrl::GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }

void CSpinButtonCtrl::SetRange(short nLower, short nUpper)
{
    // The upper limit goes in the low word, the lower in the high word. A negative limit travels
    // as its 16-bit pattern: -5 becomes 0xFFFB.
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(nUpper), static_cast<WORD>(nLower)));
}
DWORD CSpinButtonCtrl::GetRange() const { return static_cast<DWORD>(SendMessage(UDM_GETRANGE)); }
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    const DWORD range = GetRange();
    // Going through short restores the sign: 0xFFFB reads back as -5, not 65531.
    upper = static_cast<short>(LOWORD(range));
    lower = static_cast<short>(HIWORD(range));
}
void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(static_cast<INT_PTR>(lower)), static_cast<LPARAM>(upper));
}
void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

int CSpinButtonCtrl::SetPos(int nPos)
{
    // The old position is the low word, sign-extended here. nPos is cut to 16 bits on the way in,
    // so 70000 is sent as 4464.
    return static_cast<short>(
        LOWORD(static_cast<std::uintptr_t>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(nPos), 0)))));
}
int CSpinButtonCtrl::GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }
int CSpinButtonCtrl::SetPos32(int nPos)
{
    return static_cast<int>(SendMessage(UDM_SETPOS32, 0, static_cast<LPARAM>(nPos)));
}
int CSpinButtonCtrl::GetPos32(BOOL* lpbError) const
{
    return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(lpbError)));
}

int CSpinButtonCtrl::SetBase(int nBase)
{
    return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(static_cast<INT_PTR>(nBase))));
}
UINT CSpinButtonCtrl::GetBase() const { return static_cast<UINT>(SendMessage(UDM_GETBASE)); }

BOOL CSpinButtonCtrl::SetAccel(int nAccel, UDACCEL* pAccel)
{
    // nAccel is the number of entries pAccel points to.
    return static_cast<BOOL>(
        SendMessage(UDM_SETACCEL, static_cast<WPARAM>(static_cast<INT_PTR>(nAccel)), reinterpret_cast<LPARAM>(pAccel)));
}
UINT CSpinButtonCtrl::GetAccel(int nAccel, UDACCEL* pAccel) const
{
    return static_cast<UINT>(
        SendMessage(UDM_GETACCEL, static_cast<WPARAM>(static_cast<INT_PTR>(nAccel)), reinterpret_cast<LPARAM>(pAccel)));
}
