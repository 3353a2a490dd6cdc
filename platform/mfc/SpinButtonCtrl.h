#pragma once
// CSpinButtonCtrl: the up-down control's messages as members. A new control's range
// runs from 100 (lower) to 0 (upper), so its up arrow counts down.
#include "platform/ctl/UpDown.h"
#include "platform/mfc/Wnd.h"

class CSpinButtonCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CSpinButtonCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Each answers the previous buddy.
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;

    void SetRange(short nLower, short nUpper);
    // The upper limit in the low word, the lower in the high word.
    DWORD GetRange() const;
    void GetRange(int& lower, int& upper) const;
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;

    // The previous position.
    int SetPos(int nPos);
    // The position in the low word; the high word is non-zero when the buddy's text is no
    // valid position.
    int GetPos() const;
    int SetPos32(int nPos);
    int GetPos32(BOOL* lpbError = nullptr) const;

    // 10 or 16; SetBase answers the previous base, 0 for any other.
    int SetBase(int nBase);
    UINT GetBase() const;

    BOOL SetAccel(int nAccel, UDACCEL* pAccel);
    UINT GetAccel(int nAccel, UDACCEL* pAccel) const;
};
