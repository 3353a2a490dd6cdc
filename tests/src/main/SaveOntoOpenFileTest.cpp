// Editors of one process never save onto one another's file: a Save As or a conversion
// onto the file another editor has open is refused with a message that names the file,
// and the editor keeps its own file and its changes.
#include "src/formview/FormPage.h"
#include "tests/src/main/EditorFixture.h"

namespace
{

using namespace editor_test;

constexpr int kSaveAs = 1203;

class SaveOntoOpenFile : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        m_answerServices = [this](const std::wstring& text, const std::wstring&, unsigned int, int) {
            m_messages.push_back(text);
            return IDYES;  // also the conversion's question
        };
        robot.OnModal(L"Confirm Save As", [](HWND box, Robot& r) { r.ClickControl(box, IDYES); });
    }

    void TearDown() override
    {
        for (CTabrixDlg* pEditor : m_editors)
            EndEditor(pEditor, kCloseCancelled);
        robot.Pump();
        EditorFixture::TearDown();
    }

    CTabrixDlg* Open(const std::string& name, const VX_Smart_Pointer<VX_Style_Sheet_Imp>& table)
    {
        CTabrixDlg* pEditor = OpenModeless(WriteTable(name, table));
        EXPECT_NE(pEditor, nullptr);
        if (pEditor)
            m_editors.push_back(pEditor);
        return pEditor;
    }

    // The Save As button of the page on tab, clicked with name typed into the file dialog.
    void SaveAs(CTabrixDlg* pEditor, int tab, const std::wstring& name)
    {
        BringForward(pEditor->m_hWnd, robot);
        ClickTab(pEditor->m_hWnd, tab, robot);
        robot.Advance(50);
        robot.OnModal(L"Save As", [name](HWND, Robot& r) {
            r.Type(name);
            r.Press(VK_RETURN);
        });
        HWND hButton = PageControl(pEditor->m_hWnd, kSaveAs);  // the Table View's comes first
        if (tab == CTabrixDlg::kTabFormView)
            hButton = GetDlgItem(GetParent(PageControl(pEditor->m_hWnd, CFormPage::IDC_STYLE_LIST)), kSaveAs);
        ASSERT_NE(hButton, nullptr);
        robot.Click(hButton);
    }

    std::vector<std::wstring> m_messages;
    std::vector<CTabrixDlg*> m_editors;
};

TEST_F(SaveOntoOpenFile, SaveAsOntoAnotherEditorsFileIsRefusedOnEitherPage)
{
    CTabrixDlg* pFirst = Open("first.stb", TableOf(false, 3));
    CTabrixDlg* pSecond = Open("second.stb", TableOf(false, 5));
    ASSERT_TRUE(pFirst && pSecond);
    const std::string secondBytes = FileBytes(PathOf("second.stb"));
    for (int tab : {CTabrixDlg::kTabTableView, CTabrixDlg::kTabFormView})
    {
        m_messages.clear();
        SaveAs(pFirst, tab, L"second.stb");
        ASSERT_EQ(m_messages.size(), 1u) << tab;
        EXPECT_EQ(m_messages[0], L"\"" + PathOf("second.stb") +
                                     L"\" is open in another editor. Save under another name, or close that editor "
                                     L"first.");
        EXPECT_EQ(std::wstring(pFirst->GetTablePath().GetString()), PathOf("first.stb")) << tab;
        EXPECT_EQ(FileBytes(PathOf("second.stb")), secondBytes) << tab;
    }

    // A link to the file is the file.
    fs::create_symlink(m_folder / "second.stb", m_folder / "alias.stb");
    m_messages.clear();
    SaveAs(pFirst, CTabrixDlg::kTabTableView, L"alias.stb");
    EXPECT_EQ(m_messages.size(), 1u) << "through a link";
    EXPECT_EQ(FileBytes(PathOf("second.stb")), secondBytes);

    // Once the second editor holds another file, its old one is free, and its new one is not.
    SaveAs(pSecond, CTabrixDlg::kTabFormView, L"third.stb");
    ASSERT_EQ(std::wstring(pSecond->GetTablePath().GetString()), PathOf("third.stb"));
    m_messages.clear();
    SaveAs(pFirst, CTabrixDlg::kTabTableView, L"third.stb");
    EXPECT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(std::wstring(pFirst->GetTablePath().GetString()), PathOf("first.stb"));
    SaveAs(pFirst, CTabrixDlg::kTabTableView, L"second.stb");
    EXPECT_EQ(std::wstring(pFirst->GetTablePath().GetString()), PathOf("second.stb"));
    EXPECT_EQ(ReadTable(PathOf("second.stb"))->styles().count(), 3u) << "the first editor's table";
    EXPECT_TRUE(robot.Unanswered().empty());
}

TEST_F(SaveOntoOpenFile, AConversionOntoAnotherEditorsFileIsRefused)
{
    auto convertible = TableOf(true, 3);
    AddStyle(convertible, L"Normal");
    CTabrixDlg* pColour = Open("plan.ctb", convertible);
    CTabrixDlg* pNamed = Open("plan.stb", TableOf(false, 2));
    ASSERT_TRUE(pColour && pNamed);
    // The named table's file exists: the converted name is chosen in the file dialog.
    robot.OnModal(L"Save As", [](HWND, Robot& r) {
        r.Type(L"plan.stb");
        r.Press(VK_RETURN);
    });
    BringForward(pColour->m_hWnd, robot);
    ClickTab(pColour->m_hWnd, CTabrixDlg::kTabGeneral, robot);
    robot.Click(PageControl(pColour->m_hWnd, kConvert));
    ASSERT_EQ(m_messages.size(), 2u) << "the question, then the refusal";
    EXPECT_NE(m_messages[1].find(L"is open in another editor"), std::wstring::npos);
    EXPECT_EQ(std::wstring(pColour->GetTablePath().GetString()), PathOf("plan.ctb"));
    EXPECT_TRUE(pColour->GetTable()->is_color_dependent()) << "not converted";
    EXPECT_TRUE(robot.Unanswered().empty());
}

}  // namespace
