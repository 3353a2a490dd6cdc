#include "src/controls/TransparentImage.h"

#include "platform/base/Color.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

namespace
{

constexpr COLORREF kWhite = RGB(255, 255, 255);

void CopySkipping(CDC* pDC, int x, int y, CDC& source, const CRect& rect, COLORREF transparent)
{
    for (int row = rect.top; row < rect.bottom; ++row)
    {
        for (int column = rect.left; column < rect.right; ++column)
        {
            const COLORREF color = source.GetPixel(column, row);
            if (color != CLR_INVALID && color != transparent)
                pDC->SetPixel(x + column - rect.left, y + row - rect.top, color);
        }
    }
}

}  // namespace

void DrawTransparentImage(CDC* pDC, int x, int y, CBitmap* pBitmap, const CRect& source,
                          bool bTopLeftIsTransparent, bool bGreyed)
{
    if (!pDC || !pBitmap || !pBitmap->GetSafeHandle() || source.Width() <= 0 || source.Height() <= 0)
        return;
    CDC imageDC;
    if (!imageDC.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOldImage = imageDC.SelectObject(pBitmap);
    const COLORREF transparent = bTopLeftIsTransparent ? imageDC.GetPixel(0, 0) : kWhite;
    if (!bGreyed)
    {
        CopySkipping(pDC, x, y, imageDC, source, transparent);
    }
    else
    {
        // The embossed look treats white as paper: draw the image on white first, so that
        // whatever lies under the image on the DC does not count as ink.
        CDC paperDC;
        CBitmap paper;
        if (paperDC.CreateCompatibleDC(pDC) && paper.CreateCompatibleBitmap(pDC, source.Width(), source.Height()))
        {
            CBitmap* pOldPaper = paperDC.SelectObject(&paper);
            paperDC.FillSolidRect(0, 0, source.Width(), source.Height(), kWhite);
            CopySkipping(&paperDC, 0, 0, imageDC, source, transparent);
            paperDC.SelectObject(pOldPaper);
            pDC->DrawState(CPoint(x, y), CSize(source.Width(), source.Height()), &paper, DST_BITMAP | DSS_DISABLED);
        }
    }
    imageDC.SelectObject(pOldImage);
}
