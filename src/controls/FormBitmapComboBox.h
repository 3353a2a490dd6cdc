#pragma once
// The base of the combo boxes whose samples are images of a bitmap strip (end, join and
// fill styles): the images lie one below the other, one per list position, drawn with
// white as transparent and greyed while the combo box is disabled.
#include "platform/gdi/Bitmap.h"
#include "src/controls/FormComboBox.h"

class CFormBitmapComboBox : public CFormComboBox
{
    DECLARE_DYNAMIC(CFormBitmapComboBox)
public:
    CFormBitmapComboBox() = default;

    // Loads the strip, then sets the item heights and refreshes as every combo box does.
    void InitItemHeights() override;
    // The text line or the image, whichever is higher.
    int CalcItemHeight() override;
    void DrawSample(CDC* pDC, CRect rect, int nValue) override;
    int GetSampleWidth() override;

    int m_nBitmapId = 0;
    CBitmap m_bmStrip;
    int m_nImageCount = 0;
    int m_nImageHeight = 0;
    int m_nImageWidth = 0;
};
