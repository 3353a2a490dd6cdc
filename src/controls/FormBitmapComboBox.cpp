/*
 * Loads a strip of sample images, fits the item height to them and draws the image that belongs to
 * an item's value. The bitmap id and image count have to be set before InitItemHeights runs,
 * because the image size is derived there. The height calculation and the drawing both read that
 * size.
 */
#include "src/controls/FormBitmapComboBox.h"

#include "src/controls/TransparentImage.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFormBitmapComboBox, CFormComboBox)

void CFormBitmapComboBox::InitItemHeights()
{
    // Clearing the old strip and sizes first lets this run again, and a failed load leaves zero
    // sizes, with which DrawSample draws nothing.
    m_bmStrip.DeleteObject();
    m_nImageWidth = 0;
    m_nImageHeight = 0;
    if (m_nImageCount > 0 && m_bmStrip.LoadBitmap(static_cast<UINT>(m_nBitmapId)))
    {
        const CSize size = m_bmStrip.GetSize();
        m_nImageHeight = std::max(0, static_cast<int>(size.cy) / m_nImageCount);
        m_nImageWidth = std::max(0, static_cast<int>(size.cx));
    }
    // Comes last because the base calls CalcItemHeight, which needs the new image height.
    CFormComboBox::InitItemHeights();
}

int CFormBitmapComboBox::CalcItemHeight() { return std::max(MeasureTextHeight() + 2, m_nImageHeight) + 1; }

int CFormBitmapComboBox::GetSampleWidth() { return m_nImageWidth; }

void CFormBitmapComboBox::DrawSample(CDC* pDC, CRect rect, int nValue)
{
    if (!pDC || m_nImageCount < 1 || m_nImageWidth <= 0 || m_nImageHeight <= 0)
        return;
    // Values beyond the strip, the no-value marker among them, show the last image.
    int nImage = nValue;
    // The unsigned comparison catches negative values too: with 5 images, -101 turns into a huge
    // number and image 4 is shown.
    if (static_cast<unsigned>(nValue) >= static_cast<unsigned>(m_nImageCount))
        nImage = m_nImageCount - 1;
    rect.DeflateRect(2, 2);
    CenterBand(rect, m_nImageHeight);
    const CRect source(0, m_nImageHeight * nImage, m_nImageWidth, m_nImageHeight * (nImage + 1));
    const bool bGreyed = m_hWnd && !IsWindowEnabled();
    DrawTransparentImage(pDC, rect.left, rect.top, &m_bmStrip, source, false, bGreyed);
}
