// Several editors on a 256-colour display share one palette: it lives until the last of
// them is gone, whichever closes first, and an editor that fails to open gives back its use.
#include "platform/gdi/Palette.h"
#include "platform/gdi/SysMetrics.h"
#include "src/main/SharedPalette.h"
#include "tests/src/main/EditorFixture.h"

namespace
{

using namespace editor_test;

// Colour depth and system palette are shared by the whole process, so each test sets them up
// before it opens an editor and puts the depth back afterwards.
class SharedPaletteEditors : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // Must come before the first editor opens: at 32 bits no shared palette would be made and
        // the tests would have nothing to follow.
        SetDisplayColorDepth(8);
        CPalette::ResetSystemPalette();
    }
    void TearDown() override
    {
        SetDisplayColorDepth(32);
        EditorFixture::TearDown();
    }

    // Expects an editor without changes, since it registers no answer for the unsaved-changes
    // question. A failed ASSERT leaves only this helper, so the calling test goes on.
    void CancelAndEnd(CTabrixDlg* dialog)
    {
        BringForward(dialog->m_hWnd, robot);
        robot.ClickControl(dialog->m_hWnd, IDCANCEL);
        ASSERT_TRUE(TakeEndMessage().has_value());
        EndEditor(dialog, kCloseCancelled);
    }
};

TEST_F(SharedPaletteEditors, ThePaletteLivesUntilTheLastEditorIsGoneInEitherOrder)
{
    // Each round ends with no palette, so the second starts afresh with the closing order
    // reversed.
    for (bool firstClosesFirst : {true, false})
    {
        const std::wstring a = WriteTable("a.ctb", TableOf(true, 5));
        const std::wstring b = WriteTable("b.ctb", TableOf(true, 5));
        CTabrixDlg* editorA = OpenModeless(a);
        CTabrixDlg* editorB = OpenModeless(b);
        ASSERT_NE(editorA, nullptr);
        ASSERT_NE(editorB, nullptr);
        // Kept so that later checks can tell by address that the palette has not been dropped.
        CPalette* palette = g_pSharedPalette;
        ASSERT_NE(palette, nullptr);

        CTabrixDlg* closing = firstClosesFirst ? editorA : editorB;
        CTabrixDlg* staying = firstClosesFirst ? editorB : editorA;
        CancelAndEnd(closing);
        EXPECT_EQ(g_pSharedPalette, palette) << "the other editor still uses it";
        // The staying editor paints every page with the palette it was given.
        for (int tab : {CTabrixDlg::kTabTableView, CTabrixDlg::kTabFormView, CTabrixDlg::kTabGeneral})
        {
            BringForward(staying->m_hWnd, robot);
            ClickTab(staying->m_hWnd, tab, robot);
            EXPECT_NE(robot.Capture(staying->m_hWnd), nullptr);
        }
        CancelAndEnd(staying);
        EXPECT_EQ(g_pSharedPalette, nullptr) << "deleted with its last user";
    }
}

TEST_F(SharedPaletteEditors, AnEditorThatCannotOpenItsTableLeavesThePaletteToTheOthers)
{
    const std::wstring a = WriteTable("a.ctb", TableOf(true, 5));
    CTabrixDlg* editorA = OpenModeless(a);
    ASSERT_NE(editorA, nullptr);
    CPalette* palette = g_pSharedPalette;
    ASSERT_NE(palette, nullptr);

    // This file was never written, so opening fails while the first editor is still using the
    // palette.
    EXPECT_EQ(OpenModeless(PathOf("missing.ctb")), nullptr);
    EXPECT_EQ(m_spServices->reports().size(), 1u) << "the failure is reported";
    EXPECT_EQ(g_pSharedPalette, palette);

    CancelAndEnd(editorA);
    // Had the failed open kept its use, ending the only real editor would leave the count at one
    // and the pointer set.
    EXPECT_EQ(g_pSharedPalette, nullptr) << "the failed editor holds no use of it";
}

}  // namespace
