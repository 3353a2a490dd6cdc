#pragma once
// The list of styles: each item owns the CFormStyle in its item data, and in swatch
// mode the list paints each item as a colour swatch of the style's colour number
// followed by the item text.
#include "platform/base/String.h"
#include "src/framework/FenuiListCtrl.h"

class CFormStyle;

// The message string of the colour name shown for a colour number ("Colour 7").
constexpr UINT IDS_COLOR_NUMBER_NAME = 80;
// The numbering pattern of proposed style names ("Style 3").
constexpr UINT IDS_NUMBERED_STYLE_NAME = 191;

class CFormListCtrl : public CFenuiListCtrl
{
    DECLARE_DYNAMIC(CFormListCtrl)
public:
    CFormListCtrl() = default;
    // Destroys the window while the items can still free their styles.
    ~CFormListCtrl() override;

    // Adds pStyle as an item at nPosition (clamped; out of range appends), owned by the
    // list from then on. nColorNumber >= 0 lists it under its colour name with that image.
    // The new item's index, or -1 (pStyle then stays the caller's).
    int InsertStyleItem(CFormStyle* pStyle, int nPosition, int nColorNumber);
    // Makes strName (trimmed) unique among the item texts, falling back to the numbered
    // name of nPosition (item count + 1 when negative), then of 1, 2, 3, ...
    void MakeUniqueItemName(int nPosition, CString& strName);
    // The selected item with the focus state, else the first selected item; -1 for none.
    int GetFocusedSelectedItem();

    int m_bSwatchDraw = 0;
    // The palette the paint DC had before the shared palette; null outside a paint.
    HPALETTE m_hOldPalette = nullptr;

protected:
    void OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()

private:
    bool HasItemText(const CString& strText);
    void SelectSharedPalette(CDC& dc);
    void RestorePalette(CDC& dc);
    void DrawSwatchItem(CDC& dc, int nItem, const CFormStyle& style);
};
