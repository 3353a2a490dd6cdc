#pragma once
// The colour combo box: use object colour, the seven standard colours, up to sixteen
// custom colours, and while the list is open an item that runs the colour dialog. Item
// data is the COLORREF (0x00BBGGRR).
#include "src/controls/FormComboBox.h"

class CFormColorComboBox : public CFormComboBox
{
    DECLARE_DYNAMIC(CFormColorComboBox)
public:
    static constexpr int kMaxCustomColors = 16;
    // The colour the colour dialog starts with when nothing is committed.
    static constexpr COLORREF kDefaultStartColor = 0x000007;

    CFormColorComboBox();

    // Selects the colour's item; a colour without one becomes a custom colour first, so
    // every COLORREF is found.
    BOOL SetValue(int nValue) override;
    void DrawSample(CDC* pDC, CRect rect, int nValue) override;
    void FillList() override;
    void AddCustomItems(int nCustomValue) override;
    BOOL OnMoreChosen(int nIndex, int& nNewIndex) override;

    // The candidate needs no entry (kNoValue) or is held already.
    virtual BOOL IsKnownCustomColor(int nColor);
    // Runs the colour dialog from crStart; TRUE with the chosen colour and its palette
    // index (-1 when it is not in the palette table), FALSE when the user cancelled.
    virtual BOOL PickColor(COLORREF crStart, int nStartIndex, COLORREF& crChosen, int& nChosenIndex);

    // The palette mosaic of the choose-another-colour item.
    static void DrawPaletteMosaic(CDC* pDC, const CRect& rect);
    // The text of a custom colour: its colour name when it is a palette colour, else
    // "red,green,blue".
    static CString CustomColorText(COLORREF color);

    COLORREF m_aCustomColors[kMaxCustomColors];
    int m_nCustomCount = 0;

private:
    void AddCustomColor(COLORREF color);
};
