#pragma once
// The framework's edit: a single-line edit that does not show all of its text shows it
// in a tip while the pointer rests on it and the user is not typing in it.
#include "platform/mfc/Edit.h"
#include "src/framework/FenuiTips.h"

class CFenuiEdit : public CEdit, public CFenuiTips
{
    DECLARE_DYNAMIC(CFenuiEdit)
public:
    CFenuiEdit();

    int GetContentExtent(int nItem) override;
    // The formatting rectangle: where the text is shown.
    CRect OnGetTipRect(int nItem) override;
    int OnHitTipRect(CPoint point) override;
    CString OnGetTipText(int nItem) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
