// A host may unload the editor module when an editor closes and load it again for the
// next table: the module starts again each time, whether or not the system loader
// unmapped it in between (an optimised build unmaps it; in a debug build the class
// library binds to the module's copies of its inline functions and keeps it mapped). Its
// own process, so that no other test holds the module loaded in between.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "apps/tabrix/EditorHost.h"
#include "apps/tabrix/EditorModule.h"
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/tintdlg/TintControls.h"
#include "platform/base/Utf.h"
#include "platform/ctl/Header.h"
#include "platform/ctl/ListView.h"
#include "platform/ctl/MenuTesting.h"
#include "platform/ctl/TabControl.h"
#include "platform/ole/Clipboard.h"
#include "platform/ole/GlobalMemory.h"
#include "platform/testkit/Robot.h"
#include "platform/win/Module.h"
#include "platform/win/WinApi.h"
#include "tests/apps/tabrix/NamedTableFile.h"

namespace
{

namespace fs = std::filesystem;

constexpr int kTabControl = 1000;
constexpr int kTableHeader = 1366;
constexpr int kTableGrid = 1332;
constexpr int kColorRow = 2;
constexpr UINT kCopy = 32771, kPaste = 32772;

std::wstring TitleFor(const fs::path& file)
{
    return L"Plot Style Table Editor - " + Utf8ToWide(file.filename().string());
}

HWND PageControl(HWND dialog, int id)
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (HWND control = GetDlgItem(child, id))
            return control;
    return nullptr;
}

void ClickTab(HWND dialog, int index, Robot& r)
{
    HWND tab = GetDlgItem(dialog, kTabControl);
    RECT item{};
    SendMessage(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    r.Click(tab, CPoint((item.left + item.right) / 2, (item.top + item.bottom) / 2));
}

// Selects a style by its header button and chooses a command of the context menu there.
void ChooseOnStyle(HWND dialog, int column, UINT command, Robot& r)
{
    const HWND header = PageControl(dialog, kTableHeader);
    ASSERT_NE(header, nullptr);
    RECT item{};
    SendMessage(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    const CPoint button = CRect(item).CenterPoint();
    r.Click(header, button);
    r.OnModal(L"#32768", [command](HWND, Robot& rr) {
        HWND level = nullptr;
        CRect menuItem;
        if (FindOpenMenuItem(command, &level, &menuItem))
            rr.Click(level, menuItem.CenterPoint());
    });
    r.RightClick(header, button);
    r.Pump();  // before whatever the caller does next
}

std::wstring ClipboardText()
{
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HGLOBAL block = GetClipboardData(CF_UNICODETEXT))
    {
        const auto* units = static_cast<const char16_t*>(GlobalLock(block));
        for (; units != nullptr && *units != 0; ++units)
            text += static_cast<wchar_t>(*units);
        GlobalUnlock(block);
    }
    CloseClipboard();
    return text;
}

class ModuleReload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("LC_ALL", "C", 1);
        char pattern[] = "/tmp/tabrix-reload-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        m_file = m_folder / "reloaded.stb";
        CTableWriter::save(*VX_Style_Sheet_Imp::new_named(), Utf8ToWide(m_file.string()));
    }
    void TearDown() override
    {
        unsetenv("LC_ALL");
        std::error_code error;
        fs::remove_all(m_folder, error);
    }

    std::wstring Title() const { return TitleFor(m_file); }

    Robot robot;
    fs::path m_folder;
    fs::path m_file;
};

// The first shown control of the colour dialog's own classes (their procedures live in
// its library), or null.
HWND ShownTintControl(HWND box)
{
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        const std::wstring cls = GetClassNameOf(child);
        if (IsWindowVisible(child) && (cls == kSwatchGridClass || cls == kHueSatFieldClass))
            return child;
    }
    return nullptr;
}

// Each load opens the editor and, from a colour cell, the colour dialog, whose library
// the module frees with itself; the dialog's own controls answer a click again.
TEST_F(ModuleReload, AnEditorOpensAgainAfterTheModuleWasUnloadedAndLoadedAgain)
{
    WriteNamedTable(m_file, {{L"Kante", 40}});
    for (int round = 0; round < 3; ++round)
    {
        auto module = std::make_unique<CEditorModule>();
        std::string error;
        ASSERT_TRUE(module->Load(error)) << "round " << round << ": " << error;
        CEditorHost host(*module, CEditorHost::Messages::OnScreen);
        bool shown = false;
        bool clickedTint = false;
        robot.OnModal(L"Select Colour", [&](HWND box, Robot& r) {
            if (HWND control = ShownTintControl(box))
            {
                r.Click(control, CPoint(5, 5));
                r.Pump();
                clickedTint = true;
            }
            r.ClickControl(box, IDCANCEL);
        });
        robot.OnModal(Title(), [&](HWND dialog, Robot& r) {
            shown = true;
            ClickTab(dialog, 1, r);
            r.Pump();
            const HWND grid = PageControl(dialog, kTableGrid);
            ASSERT_NE(grid, nullptr);
            RECT cell{};
            cell.top = 1;  // Kante's column
            cell.left = LVIR_BOUNDS;
            SendMessage(grid, LVM_GETSUBITEMRECT, kColorRow, reinterpret_cast<LPARAM>(&cell));
            r.Click(grid, CRect(cell).CenterPoint());
            r.Press(VK_F4);
            r.Press(VK_END);  // the last item opens the colour dialog
            r.Press(VK_RETURN);
            r.Pump();
            // Should the editor ask about changes on the way out: none are kept.
            r.OnModal(Title(), [](HWND box, Robot& rr) { rr.ClickControl(box, IDNO); });
            r.ClickControl(dialog, IDCANCEL);
        });
        EXPECT_EQ(host.EditModal(Utf8ToWide(m_file.string())), 0) << "round " << round;
        EXPECT_TRUE(shown) << "round " << round;
        EXPECT_TRUE(clickedTint) << "round " << round;
        module.reset();
        EXPECT_EQ(GetModuleHandle(L"tabrixedit.dll"), nullptr) << "round " << round;
        EXPECT_EQ(GetModuleHandle(L"tintdlg.dll"), nullptr) << "round " << round;
    }
    EXPECT_TRUE(robot.Unanswered().empty());
}

// What one load of the module left behind (a style on the clipboard) outlives it and is
// pasted by the next load.
TEST_F(ModuleReload, AStyleCopiedBeforeTheModuleWasUnloadedIsPastedAfterItWasLoadedAgain)
{
    const fs::path from = m_folder / "from.stb";
    const fs::path to = m_folder / "to.stb";
    WriteNamedTable(from, {{L"Kante", 40}});
    WriteNamedTable(to, {{L"Dick", 90}});
    const struct
    {
        const fs::path& file;
        UINT command;
        int close;
    } rounds[] = {{from, kCopy, IDCANCEL}, {to, kPaste, IDOK}};
    for (const auto& round : rounds)
    {
        CEditorModule module;
        std::string error;
        ASSERT_TRUE(module.Load(error)) << error;
        CEditorHost host(module, CEditorHost::Messages::OnScreen);
        robot.OnModal(TitleFor(round.file), [&](HWND dialog, Robot& r) {
            SetWindowPos(dialog, nullptr, 0, 0, 1000, 400, SWP_NOZORDER);
            ClickTab(dialog, 1, r);
            r.Pump();  // input in an answer waits for the loop: the page is made now
            ChooseOnStyle(dialog, 1, round.command, r);
            r.ClickControl(dialog, round.close);
        });
        testing::internal::CaptureStdout();
        EXPECT_EQ(host.EditModal(Utf8ToWide(round.file.string())), 0);
        testing::internal::GetCapturedStdout();
        if (round.command == kCopy)
        {
            EXPECT_NE(ClipboardText(), L"") << "the copied style is on the clipboard while the module is loaded";
        }
    }
    EXPECT_NE(ClipboardText().find(L"Kante"), std::wstring::npos) << "the clipboard outlives the module";

    const auto table = CTableReader::read(Utf8ToWide(to.string()));
    VX_Named_Object_List<VX_Plot_Style> styles;
    table->get_styles(styles);
    ASSERT_EQ(styles.count(), 2);
    EXPECT_EQ(styles.at(1)->get_name(), VX_String(L"Dick"));
    EXPECT_EQ(styles.at(1)->get_screening(), 40) << "Kante's values pasted under Dick's name";
    EXPECT_TRUE(robot.Unanswered().empty());
}

}  // namespace
