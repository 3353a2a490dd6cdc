#pragma once
// The base of the property combo boxes: a drop-down list whose items carry property
// values as item data, drawn with a sample of the value in front of the text. It knows
// the varies state of a multi-selection, the value an in-place editor was opened with
// (Escape goes back to it) and, for colours, an item that opens the colour dialog.
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/gdi/Palette.h"
#include "src/framework/FenuiComboBox.h"

#include <span>

class CFormComboBox : public CFenuiComboBox
{
    DECLARE_DYNAMIC(CFormComboBox)
public:
    // Item data and results besides the property values.
    static constexpr int kNoValue = -101;    // nothing selected, or nothing to add
    static constexpr int kMoreValue = -102;  // the choose-another-colour item
    static constexpr int kVariesValue = -1;  // the blank varies item

    // Bits of m_nComboFlags.
    static constexpr int kFlagCreated = 1;     // created by Create, not attached to a dialog control
    static constexpr int kFlagOffersMore = 2;  // the class offers the choose-another-colour item
    static constexpr int kFlagMoreChosen = 4;  // that item was chosen; its dialog runs at close-up

    static constexpr int kDefaultItemHeight = 20;

    // One entry of a fixed item list: the text's string id and the item data.
    struct ListEntry
    {
        UINT nStringID;
        int nData;
    };

    CFormComboBox();
    ~CFormComboBox() override;

    // Rebuilds the list and selects the current value again (item 0 when it is gone).
    virtual void Refresh();
    // The current selection's item data; kNoValue when nothing is selected.
    virtual int GetValue() const;
    // Selects the first item whose data is nValue and remembers it as the committed
    // selection; FALSE (selection left as it is) when no item has it.
    virtual BOOL SetValue(int nValue);
    virtual int CalcItemHeight();
    // Draws the sample of nValue into rect; the grid draws its cells with it as well.
    virtual void DrawSample(CDC* pDC, CRect rect, int nValue);
    virtual CString GetMoreItemText();
    virtual void FillList();
    virtual void AddCustomItems(int nCustomValue);
    // Sets the item heights from CalcItemHeight and refreshes the list.
    virtual void InitItemHeights();
    // The choose-another-colour item was chosen while item nIndex was committed. TRUE
    // with the item to select in nNewIndex; FALSE keeps the committed selection.
    virtual BOOL OnMoreChosen(int nIndex, int& nNewIndex);
    // The place a sample takes in front of an item's text.
    virtual CSize GetSampleExtent();
    virtual int GetSampleWidth();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int GetContentExtent(int nItem) override;
    CRect OnGetTipRect(int nItem) override;

    BOOL m_bVaries = FALSE;
    BOOL m_bInGrid = FALSE;
    int m_nComboFlags = 0;
    HPALETTE m_hPalette = nullptr;
    int m_nItemHeight = kDefaultItemHeight;
    int m_nCurIndex = -1;
    int m_nCustomValue = kNoValue;
    // The value the grid opened the combo box with; Escape in the grid goes back to it.
    int m_nOpeningValue = 0;

protected:
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnDropDown();
    BOOL OnSelEndOk();
    BOOL OnCloseUp();

    // Appends an item; its index, or a negative result when the list refused it.
    int AddItem(const CString& strText, int nData);
    // Appends the entries in order: a text that does not load ends the list, an empty
    // one is left out.
    void AddListEntries(std::span<const ListEntry> entries);
    int FindItemByData(int nData) const;
    // Where DrawItem starts an item's text; the drop-down list is made wide enough for it.
    int ItemTextOffset(int nItem);
    int DroppedWidthForItems();
    // Height of a line of text in the combo box's font.
    int MeasureTextHeight();
    // Moves rect's top and bottom in so that a band nThickness high stays in its middle
    // (at least one pixel high), as the lineweight bar and the images are placed.
    static void CenterBand(CRect& rect, int nThickness);

    DECLARE_MESSAGE_MAP()

private:
    void SendSelChangeToParent();
};
