/*
 * Checks how GDI handles relate to the wrappers that hold them. FromHandle leads from a handle to
 * its wrapper while the object lives and gives null after deletion. The tests follow that lookup
 * through scope exit, DeleteObject, selection into a DC, and Attach and Detach, and show that
 * stock objects survive attempts to delete them.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Surface.h"

namespace
{

TEST(GdiObjectTest, HandlesMapBackToTheirObjects)
{
    CPen pen(PS_DASH, 2, RGB(1, 2, 3));
    CBrush brush(RGB(4, 5, 6));
    EXPECT_EQ(CPen::FromHandle(pen), &pen);
    EXPECT_EQ(CGdiObject::FromHandle(brush.GetSafeHandle()), &brush);
    EXPECT_EQ(pen.GetObjectType(), OBJ_PEN);
    LOGPEN lp;
    ASSERT_EQ(pen.GetLogPen(&lp), static_cast<int>(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_EQ(lp.lopnWidth.x, 2);
    EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
    // A handle of another kind is not a pen.
    EXPECT_EQ(CPen::FromHandle(reinterpret_cast<HPEN>(brush.GetSafeHandle())), nullptr);
    // Stock objects have wrappers of their own kind.
    CBrush* stock = CBrush::FromHandle(reinterpret_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    ASSERT_NE(stock, nullptr);
    LOGBRUSH lb;
    stock->GetLogBrush(&lb);
    EXPECT_EQ(lb.lbStyle, BS_NULL);
}

TEST(GdiObjectTest, DeletedHandlesAreRefused)
{
    HGDIOBJ dead;
    {
        CBrush brush(RGB(255, 0, 0));
        dead = brush.GetSafeHandle();
        ASSERT_NE(CGdiObject::FromHandle(dead), nullptr);
    }
    // The brush went out of scope with the block, so dead is only a stale value here, and each
    // call below has to report failure instead of following it.
    EXPECT_EQ(CGdiObject::FromHandle(dead), nullptr);
    EXPECT_FALSE(DeleteObject(dead));
    EXPECT_EQ(GetObject(dead, 0, nullptr), 0);

    Surface s(4, 4, 0xFFFFFF);
    CDC dc(&s, CPoint(0, 0), Region(CRect(0, 0, 4, 4)));
    EXPECT_EQ(dc.SelectObject(dead), nullptr);
    // A refused selection leaves the DC's current brush in place, here the white one it started
    // with.
    EXPECT_EQ(dc.GetCurrentBrush()->GetSafeHandle(), GetStockObject(WHITE_BRUSH));

    // Deleting an object while selected: drawing goes on with nothing worse than defaults.
    const HBRUSH raw = CreateSolidBrush(RGB(0, 255, 0));
    dc.SelectObject(raw);
    EXPECT_TRUE(DeleteObject(raw));
    dc.Rectangle(0, 0, 4, 4);
    // The surface began white and (0, 0) lies on the outline, so 0 can only come from the black
    // pen, whatever becomes of the deleted brush.
    EXPECT_EQ(s.GetPixel(0, 0), 0u);  // the pen still draws
    EXPECT_EQ(CBrush::FromHandle(raw), nullptr);
}

TEST(GdiObjectTest, StockObjectsCannotBeDeleted)
{
    for (int index : {WHITE_BRUSH, NULL_BRUSH, BLACK_PEN, NULL_PEN, DEFAULT_GUI_FONT, SYSTEM_FONT, DEFAULT_PALETTE})
    {
        const HGDIOBJ stock = GetStockObject(index);
        ASSERT_NE(stock, nullptr) << index;
        EXPECT_FALSE(DeleteObject(stock)) << index;
        CGdiObject* wrapper = CGdiObject::FromHandle(stock);
        ASSERT_NE(wrapper, nullptr);
        EXPECT_FALSE(wrapper->DeleteObject());
        EXPECT_EQ(CGdiObject::FromHandle(stock), wrapper);
    }
    // Stock pens end at index 8 and stock fonts start at 10, so 9 is a gap inside the range, while
    // -1 lies below it.
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(-1), nullptr);
}

TEST(GdiObjectTest, AttachDetachAndRecreate)
{
    CBrush brush;
    EXPECT_TRUE(brush.Attach(AsGdiObject(CreateSolidBrush(RGB(9, 9, 9)))));
    EXPECT_FALSE(brush.CreateSolidBrush(RGB(1, 1, 1)));  // already holds one
    const HGDIOBJ handle = brush.Detach();
    EXPECT_EQ(brush.GetSafeHandle(), nullptr);
    ASSERT_NE(CGdiObject::FromHandle(handle), nullptr);
    // Detach keeps the object alive but cuts its tie to brush, so the lookup gives a different
    // wrapper and the handle needs its own DeleteObject.
    EXPECT_NE(CGdiObject::FromHandle(handle), &brush);
    EXPECT_TRUE(DeleteObject(handle));
    EXPECT_FALSE(brush.Attach(handle));
    EXPECT_TRUE(brush.CreateSolidBrush(RGB(1, 1, 1)));

    CFont font;
    LOGFONT in = CFont::DefaultGuiLogFont();
    in.lfWeight = FW_BOLD;
    in.lfItalic = 1;
    ASSERT_TRUE(font.CreateFontIndirect(&in));
    LOGFONT out;
    font.GetLogFont(&out);
    EXPECT_EQ(out.lfWeight, FW_BOLD);
    EXPECT_EQ(std::wstring(out.lfFaceName), L"DejaVu Sans");
}

}  // namespace
