#include "src/controls/TransparentImage.h"

#include "platform/base/Color.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Surface.h"

namespace
{

constexpr COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

void DrawTransparentImage(CDC* pDC, int x, int y, CBitmap* pBitmap, const CRect& source, bool bTopLeftIsTransparent,
                          bool bGreyed)
{
    if (!pDC || !pBitmap || !pBitmap->GetSafeHandle() || source.Width() <= 0 || source.Height() <= 0)
        return;
    const Surface* pImage = pBitmap->GetSurface();
    if (!pImage || pImage->IsEmpty())
        return;
    const COLORREF transparent = bTopLeftIsTransparent ? PixelToColor(pImage->GetPixel(0, 0)) : kWhite;
    if (!bGreyed)
    {
        pDC->DrawSurfaceKeyed(x, y, *pImage, source, transparent);
        return;
    }
    // The embossed look treats white as paper: draw the image on white first, so that
    // whatever lies under the image on the DC does not count as ink.
    CDC paperDC;
    CBitmap paper;
    if (paperDC.CreateCompatibleDC(pDC) && paper.CreateCompatibleBitmap(pDC, source.Width(), source.Height()))
    {
        CBitmap* pOldPaper = paperDC.SelectObject(&paper);
        paperDC.FillSolidRect(0, 0, source.Width(), source.Height(), kWhite);
        paperDC.DrawSurfaceKeyed(0, 0, *pImage, source, transparent);
        paperDC.SelectObject(pOldPaper);
        pDC->DrawState(CPoint(x, y), CSize(source.Width(), source.Height()), &paper, DST_BITMAP | DSS_DISABLED);
    }
}
