#pragma once
// The grid's in-place editor of a style's name or description: a multi-line edit that
// puts back the text it was opened with on Escape, and that owns the tooltip showing a
// description too long for its cell.
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/mfc/Edit.h"
#include "src/controls/PropTooltip.h"

class CTableDescriptionEdit : public CEdit
{
    DECLARE_DYNAMIC(CTableDescriptionEdit)
public:
    CTableDescriptionEdit() = default;

    // Arms the tooltip for strText over rcCell (the grid's client coordinates) when the
    // text does not fit into the cell.
    void ShowTip(const CString& strText, const CRect& rcCell);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CPropTooltip m_wndTip;
    CString m_strOpening;  // the text the grid opened the editor with

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnContextMenu(CWnd* pWnd, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    // The height of strText word-wrapped to nWidth in the editor's font.
    int WrappedTextHeight(const CString& strText, int nWidth);
};
