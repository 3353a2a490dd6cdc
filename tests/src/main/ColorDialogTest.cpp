#include "src/main/ColorDialog.h"

#include "hostlibs/tintdlg/IndexColors.h"
#include "hostlibs/tintdlg/TintControls.h"
#include "hostlibs/tintdlg/TintDialogIds.h"
#include "hostlibs/tintdlg/ZrCmDialogColor.h"
#include "platform/base/Color.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/TabControl.h"
#include "platform/dlg/Dialog.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/testkit/Robot.h"
#include "platform/win/Module.h"
#include "src/main/PaletteTable.h"
#include "src/main/SharedPalette.h"
#include "tests/hostlibs/tintdlg/ColorDialogProbe.h"

#include <gtest/gtest.h>

namespace
{

constexpr const wchar_t* kProbeLibrary = L"tintdlg_probe.dll";

ZrCmDialogColor IndexResult(int nIndex)
{
    ZrCmDialogColor color;
    color.setColorIndex(nIndex);
    return color;
}

ZrCmDialogColor TrueResult(int nRed, int nGreen, int nBlue)
{
    ZrCmDialogColor color;
    color.setRGB(nRed, nGreen, nBlue);
    return color;
}

class ColorDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitCommonControls();
        m_hOwner = CreateWindowEx(0, L"Static", L"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 200, nullptr,
                                  nullptr, nullptr, nullptr);
        m_robot.Pump();
    }
    void TearDown() override
    {
        // Unloading matters for the counts as well: a test that expects exactly one initialisation
        // and two dialog calls can't start with a library an earlier test already used.
        FreeColorDialogLibrary();
        SetColorDialogLibraryName(L"tintdlg.dll");
        g_strColorBookLocation.Empty();
        DestroyWindow(m_hOwner);
    }

    // The stand-in library's record, once RunColorDialog has loaded it.
    static ColorDialogProbe* Probe()
    {
        // GetModuleHandle takes no reference, so reading the record does not disturb the load
        // count that the first test checks. Before the first load it gives null, and so does this
        // function.
        HMODULE hProbe = GetModuleHandle(kProbeLibrary);
        auto pfnProbe =
            hProbe != nullptr ? GetProcAddressAs<GetColorDialogProbeFn>(hProbe, "GetColorDialogProbe") : nullptr;
        return pfnProbe != nullptr ? pfnProbe() : nullptr;
    }

    // Loads the stand-in through a first, cancelled run and scripts its next answer.
    ColorDialogProbe& ScriptProbe(int nAnswer, const ZrCmDialogColor& result)
    {
        // The name has to be set before the run below, because that run does the loading and the
        // record can't be reached until then.
        SetColorDialogLibraryName(kProbeLibrary);
        COLORREF color = 0;
        EXPECT_FALSE(RunColorDialog(m_hOwner, color));
        ColorDialogProbe* pProbe = Probe();
        EXPECT_NE(pProbe, nullptr);
        // An answer of 1 makes RunColorDialog return true, 0 makes it return false. The result is
        // set in both cases, so a test can pair a cancel with a colour that must be ignored.
        pProbe->answer = nAnswer;
        pProbe->result = result;
        return *pProbe;
    }

    Robot m_robot;
    HWND m_hOwner = nullptr;
};

// Two runs must share one load, hence one init call against two dialog calls.
TEST_F(ColorDialog, LibraryIsLoadedOnceAndInitialisedOnce)
{
    SetColorDialogLibraryName(kProbeLibrary);
    COLORREF color = RGB(1, 2, 3);
    EXPECT_FALSE(RunColorDialog(m_hOwner, color));
    EXPECT_FALSE(RunColorDialog(m_hOwner, color));
    EXPECT_EQ(color, RGB(1, 2, 3));
    ColorDialogProbe* pProbe = Probe();
    ASSERT_NE(pProbe, nullptr);
    EXPECT_EQ(pProbe->initCalls, 1);
    EXPECT_EQ(pProbe->dialogCalls, 2);

    // One load holds one reference: freeing it once unloads the library.
    FreeColorDialogLibrary();
    EXPECT_EQ(GetModuleHandle(kProbeLibrary), nullptr);
    // A second call with nothing loaded must be harmless; TearDown then makes a third.
    FreeColorDialogLibrary();
}

TEST_F(ColorDialog, DialogGetsTheStartColourIndexZeroAndTheColourBookFolder)
{
    g_strColorBookLocation = L"/srv/colour books";
    ColorDialogProbe& probe = ScriptProbe(0, ZrCmDialogColor());
    // Three different channel values, so a swap of red and blue would show in the check below.
    COLORREF color = RGB(0x99, 0x66, 0x33);
    EXPECT_FALSE(RunColorDialog(m_hOwner, color));
    // The checks read what the second run passed, not the black colour of ScriptProbe's own run.
    // The start colour arrives as true colour, the cursor colour as an index.
    EXPECT_FALSE(probe.start.isByIndex());
    EXPECT_EQ(RGB(probe.start.red(), probe.start.green(), probe.start.blue()), RGB(0x99, 0x66, 0x33));
    EXPECT_TRUE(probe.cursor.isByIndex());
    EXPECT_EQ(probe.cursor.colorIndex(), 0);
    EXPECT_TRUE(probe.gotDC);
    EXPECT_EQ(probe.fieldColor, 0xFFFFFFu);
    EXPECT_EQ(probe.firstPage, 0);
    // The library is expected to see no owner, although RunColorDialog is given m_hOwner.
    EXPECT_EQ(probe.owner, nullptr);
    EXPECT_EQ(probe.bookFolder, L"/srv/colour books");
    EXPECT_EQ(probe.pages, 7);
}

TEST_F(ColorDialog, SharedPaletteIsSelectedIntoTheDialogsDC)
{
    const int nDepth = GetDisplayColorDepth();
    // The depth is set before the shared palette is created, and put back once the palette is
    // deleted.
    SetDisplayColorDepth(8);
    CPalette::ResetSystemPalette();
    ASSERT_NE(CreateSharedPalette(), nullptr);
    ColorDialogProbe& probe = ScriptProbe(0, ZrCmDialogColor());
    // ScriptProbe's cancelled run has already recorded the palette, so no further run is needed.
    // The comparison comes before DeleteSharedPalette because it reads g_pSharedPalette.
    EXPECT_EQ(probe.dcPalette, static_cast<HPALETTE>(*g_pSharedPalette));
    DeleteSharedPalette();
    SetDisplayColorDepth(nDepth);
}

struct ResultCase
{
    // Becomes the suffix of the test's name, where googletest accepts no minus sign: hence
    // "IndexMinus1".
    const char* name;
    ZrCmDialogColor result;
    COLORREF expected;
};

class ColorDialogResult : public ColorDialog, public ::testing::WithParamInterface<ResultCase>
{};

// Checks the conversion twice, through a whole run and by calling ColorFromDialogResult directly.
// The starting RGB(9, 9, 9) equals none of the expected colours, so a run that wrote nothing would
// fail.
TEST_P(ColorDialogResult, OkGivesTheColourTheResultStandsFor)
{
    ScriptProbe(1, GetParam().result);
    COLORREF color = RGB(9, 9, 9);
    EXPECT_TRUE(RunColorDialog(m_hOwner, color));
    EXPECT_EQ(color, GetParam().expected);
    EXPECT_EQ(ColorFromDialogResult(GetParam().result), GetParam().expected);
}

// A COLORREF keeps red in its lowest byte: index 1 giving 0x0000FF is pure red, and RGB(12, 34,
// 56) is 0x38220C. Indexes 300 and -1 lie outside 0 to 255 and are expected to give white.
INSTANTIATE_TEST_SUITE_P(Results, ColorDialogResult,
                         ::testing::Values(ResultCase{"Index1", IndexResult(1), 0x0000FF},
                                           ResultCase{"Index255", IndexResult(255), 0xFAFAFA},
                                           ResultCase{"Index300", IndexResult(300), 0xFFFFFF},
                                           ResultCase{"IndexMinus1", IndexResult(-1), 0xFFFFFF},
                                           ResultCase{"TrueColour", TrueResult(12, 34, 56), RGB(12, 34, 56)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColorDialog, CancelLeavesTheColour)
{
    // The scripted result is red, so the check fails if a cancelled run copies it.
    ScriptProbe(0, IndexResult(1));
    COLORREF color = RGB(9, 9, 9);
    EXPECT_FALSE(RunColorDialog(m_hOwner, color));
    EXPECT_EQ(color, RGB(9, 9, 9));
}

TEST_F(ColorDialog, MissingLibraryOrExportReportsFalseAndKeepsTheColour)
{
    for (const wchar_t* pszName : {L"no_such_colour_dialog.dll", L"regkit.dll"})
    {
        FreeColorDialogLibrary();
        SetColorDialogLibraryName(pszName);
        COLORREF color = RGB(9, 9, 9);
        EXPECT_FALSE(RunColorDialog(m_hOwner, color)) << pszName;
        // The repeat shows that one failed attempt doesn't make the next one behave differently.
        EXPECT_FALSE(RunColorDialog(m_hOwner, color)) << pszName;
        EXPECT_EQ(color, RGB(9, 9, 9));
    }
    EXPECT_TRUE(m_robot.Unanswered().empty());
}

// The host's library keeps its own copy of the index colours; both must agree.
TEST_F(ColorDialog, LibrarysIndexColoursAreThePaletteTable)
{
    for (int i = 0; i < kPaletteTableSize; ++i)
        EXPECT_EQ(kIndexColors[static_cast<std::size_t>(i)], g_aPaletteTable[static_cast<std::size_t>(i)]) << i;
}

TEST_F(ColorDialog, RealDialogChoosesIndexOneOrCancels)
{
    // The answer is registered first because RunColorDialog doesn't return until the dialog
    // closes. Click points come from the controls' own rectangles, so the layout may change.
    m_robot.OnModal(L"Select Colour", [](HWND hDialog, Robot& robot) {
        HWND hTabs = GetDlgItem(hDialog, kTintTabsId);
        RECT tab{};
        SendMessage(hTabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab));
        robot.Click(hTabs, CRect(tab).CenterPoint());
        RECT cell{};
        SendDlgItemMessage(hDialog, kTintGridId, TSG_GETCELLRECT, 1, reinterpret_cast<LPARAM>(&cell));
        robot.Click(GetDlgItem(hDialog, kTintGridId), CRect(cell).CenterPoint());
        robot.ClickControl(hDialog, IDOK);
    });
    COLORREF color = RGB(10, 20, 30);
    EXPECT_TRUE(RunColorDialog(m_hOwner, color));
    EXPECT_EQ(color, 0x0000FFu);

    m_robot.OnModal(L"Select Colour", [](HWND hDialog, Robot& robot) { robot.ClickControl(hDialog, IDCANCEL); });
    EXPECT_FALSE(RunColorDialog(m_hOwner, color));
    EXPECT_EQ(color, 0x0000FFu);
    // False could also mean that the library failed to load; two answers run prove that the dialog
    // appeared both times.
    EXPECT_EQ(m_robot.AnswersRun(), 2);
}

}  // namespace
