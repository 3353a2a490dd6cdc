// Bitmaps and icons written as pixel art in a resource table, loaded by number and drawn.
#include <gtest/gtest.h>

#include "TestWindow.h"
#include "platform/base/Color.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Surface.h"
#include "platform/testkit/Robot.h"
#include "platform/win/Icon.h"
#include "platform/win/Module.h"
#include "platform/win/PixelArt.h"
#include "platform/win/Resource.h"

namespace
{

// Each key gives a character its colour and says whether it is transparent. The icon test expects
// the background wherever '.' stands, so the 0 given as its colour must not show.
const PixelArtKey kKeys[] = {{'r', RGB(255, 0, 0), false}, {'w', RGB(255, 255, 255), false}, {'.', 0, true}};
const char* const kRows[] = {"rrw.", "rw..", "w..."};
// Four columns by three rows with three keys: width, height and key count must follow kRows and
// kKeys when those change.
const PixelArtImage kImage{4, 3, kRows, kKeys, 3};
// One image serves both types under separate numbers. The size covers the PixelArtImage struct
// alone; its rows and keys are reached through pointers, so those arrays need static lifetime too.
const ResourceEntry kEntries[] = {{ResourceType::Bitmap, 300, &kImage, sizeof(kImage)},
                                  {ResourceType::Icon, 301, &kImage, sizeof(kImage)}};
const ResourceTable kTable{kEntries, 2};

class ResourceImages : public ::testing::Test
{
protected:
    void SetUp() override { SetProgramResourceTable(&kTable); }
    // Unhooks the table so that tests run later in the same process do not find numbers 300 and
    // 301.
    void TearDown() override { SetProgramResourceTable(nullptr); }
};

TEST_F(ResourceImages, BitmapLoadsItsPixelsByNumber)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(300));
    EXPECT_EQ(bitmap.GetSize(), CSize(4, 3));
    EXPECT_EQ(PixelToColor(bitmap.GetSurface()->GetPixel(0, 0)), RGB(255, 0, 0));
    EXPECT_EQ(PixelToColor(bitmap.GetSurface()->GetPixel(2, 0)), RGB(255, 255, 255));
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(999));
}

TEST_F(ResourceImages, IconsDrawOnlyTheirOpaquePixels)
{
    Robot robot;
    const COLORREF back = RGB(0, 0, 200);
    HICON icon = LoadIcon(GetModuleHandle(nullptr), 301);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIcon(GetModuleHandle(nullptr), 301), icon);  // loaded once, shared
    HWND w =
        MakeTestWindow(CRect(0, 0, 40, 40), nullptr, 0, [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m != WM_PAINT)
                return std::nullopt;
            PAINTSTRUCT ps;
            CDC* dc = CDC::FromHandle(BeginPaint(h, &ps));
            // Puts a known colour under the icon, so a transparent pixel can be told from a drawn
            // one.
            dc->FillSolidRect(CRect(0, 0, 40, 40), back);
            DrawIcon(dc->GetSafeHdc(), 10, 10, icon);
            EndPaint(h, &ps);
            return 0;
        });
    // The icon sits at (10, 10), so window pixel (12, 10) is column 2 of row 0, a 'w', and (11,
    // 12) is column 1 of row 2, a '.' that must let the blue through.
    EXPECT_EQ(robot.PixelAt(w, CPoint(10, 10)), RGB(255, 0, 0));
    EXPECT_EQ(robot.PixelAt(w, CPoint(12, 10)), RGB(255, 255, 255));
    EXPECT_EQ(robot.PixelAt(w, CPoint(13, 10)), back);  // transparent
    EXPECT_EQ(robot.PixelAt(w, CPoint(11, 12)), back);
}

// A null module asks for the system's icons, so no program table is set here. An unknown number
// must give null, not some default icon.
TEST(SystemIcons, MessageBoxIconsExistAndDiffer)
{
    HICON error = LoadIcon(nullptr, IDI_ERROR), warning = LoadIcon(nullptr, IDI_WARNING);
    ASSERT_NE(error, nullptr);
    ASSERT_NE(warning, nullptr);
    EXPECT_NE(error, warning);
    int cx = 0, cy = 0;
    EXPECT_TRUE(GetIconSize(error, &cx, &cy));
    EXPECT_EQ(CSize(cx, cy), CSize(32, 32));
    EXPECT_EQ(LoadIcon(nullptr, 12345), nullptr);
}

}  // namespace

namespace
{

const char* const kArrowRows[] = {"x..", "xx.", "xxx"};
const PixelArtKey kArrowKeys[] = {{'x', RGB(0, 0, 0), false}, {'.', 0, true}};
const PixelArtImage kArrow{3, 3, kArrowRows, kArrowKeys, 2, 1, 2};
const ResourceEntry kCursorEntries[] = {{ResourceType::Cursor, 245, &kArrow, sizeof(kArrow)}};
const ResourceTable kCursorTable{kCursorEntries, 1};

TEST(ResourceCursors, LoadOnceAndReachTheDisplayWhenSet)
{
    Robot robot;
    // There is no fixture here, so the test sets the table itself and clears it at the end.
    SetProgramResourceTable(&kCursorTable);
    HCURSOR cursor = LoadCursor(GetModuleHandle(nullptr), 245);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(LoadCursor(GetModuleHandle(nullptr), 245), cursor);
    EXPECT_EQ(LoadCursor(GetModuleHandle(nullptr), 246), nullptr);
    SetCursor(cursor);
    // A loaded cursor reaches the display as the id CursorId gives for its handle, a system cursor
    // as its own IDC number.
    EXPECT_EQ(robot.Display().CursorShape(), CursorId(cursor));
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(robot.Display().CursorShape(), IDC_ARROW);
    SetProgramResourceTable(nullptr);
}

}  // namespace
