// Save & Close on a table reached through a link, or with several names, writes the one
// file they all name and keeps the fields this version does not know.
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/plotcfg/VX_Unknown_Fields.h"
#include "tests/src/main/EditorFixture.h"

namespace
{

using namespace editor_test;

class LinkedTableSave : public EditorFixture
{};

TEST_F(LinkedTableSave, SaveAndCloseThroughALinkEditsTheFileItNamesAndKeepsEveryName)
{
    const std::wstring real = WriteTable("real.stb", TableOf(false, 2));
    std::string bytes = FileBytes(real);
    // The field goes in just before the last "styles" key, so the file stays well-formed JSON. Its
    // 30-digit number overflows any 64-bit integer and has no exact double, so it comes through
    // the save unchanged only if its text is kept as written.
    bytes.insert(bytes.rfind("  \"styles\""), "  \"from_a_newer_writer\": 123456789012345678901234567890,\n");
    std::ofstream(fs::path(WideToUtf8(real)), std::ios::binary) << bytes;
    const fs::path link = m_folder / "link.stb";
    // The target is relative and resolves against the link's own folder, not the working
    // directory.
    fs::create_symlink("real.stb", link);
    const fs::path second = m_folder / "second-name.stb";
    fs::create_hard_link(m_folder / "real.stb", second);

    CTabrixDlg* dialog = OpenModeless(Utf8ToWide(link.string()));
    ASSERT_NE(dialog, nullptr);
    ClickTab(dialog->m_hWnd, 0, robot);
    ReplaceText(dialog->m_hWnd, kDescription, L"Edited through the link", robot);
    robot.ClickControl(dialog->m_hWnd, IDOK);
    const std::optional<MSG> end = TakeEndMessage();
    ASSERT_TRUE(end.has_value()) << "Save & Close ends the editor";
    EndEditor(dialog, end->wParam);

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::hard_link_count(m_folder / "real.stb"), 2u);
    // Reading by the second name shows that the edit reached the shared file: a save that put a
    // new file in place of real.stb would leave the old description here and drop the link count
    // to 1.
    const auto saved = ReadTable(Utf8ToWide(second.string()));
    EXPECT_EQ(saved->get_table_description(), VX_String(L"Edited through the link"))
        << WideToUtf8(saved->get_table_description().str());
    ASSERT_NE(saved->unknown_fields(), nullptr);
    EXPECT_EQ(saved->unknown_fields()->fields, (std::vector<std::pair<std::string, std::string>>{
                                                   {"from_a_newer_writer", "123456789012345678901234567890"}}));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_folder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted first. The exact list also fails if
    // the save leaves a temporary or backup file behind.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"link.stb", "real.stb", "second-name.stb"}));
    EXPECT_TRUE(robot.Unanswered().empty());
}

}  // namespace
