// The editor under a German locale: its resource library is the German one, so the
// title, the buttons, the tabs and the pages' texts are German.
#include <stdlib.h>

#include "tests/src/main/EditorFixture.h"

namespace
{

using namespace editor_test;

// Wraps the editor fixture in a changed environment. The locale variables are set before the base
// SetUp starts the module and restored only after the base TearDown has ended it.
class GermanEditor : public EditorFixture
{
protected:
    void SetUp() override
    {
        // By POSIX rules LC_ALL and LC_MESSAGES override LANG, so a value left in either could
        // hide the German setting.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        {
            const char* value = getenv(name);
            // Copied into a string because later setenv and unsetenv calls may invalidate getenv's
            // pointer; nullopt keeps "not set" apart from "set but empty".
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LANG", "de_DE.UTF-8", 1);
        EditorFixture::SetUp();
    }
    void TearDown() override
    {
        EditorFixture::TearDown();
        for (const auto& [name, value] : m_saved)
        {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    static std::wstring TabTitle(HWND dialog, int index)
    {
        wchar_t text[128] = {};
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 128;
        SendMessage(GetDlgItem(dialog, kTabControl), TCM_GETITEM, static_cast<WPARAM>(index),
                    reinterpret_cast<LPARAM>(&item));
        return text;
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_F(GermanEditor, TitleButtonsTabsAndQuestionsAreGerman)
{
    const std::wstring path = WriteTable("werkstatt.ctb", TableOf(true, 3));
    CTabrixDlg* dialog = OpenModeless(path);
    ASSERT_NE(dialog, nullptr);
    const HWND hwnd = dialog->m_hWnd;
    EXPECT_EQ(WindowText(hwnd), L"Plotstiltabellen-Editor - werkstatt.ctb");
    // Captions are compared raw: "&&" is drawn as one ampersand, while the single one in "&Hilfe"
    // marks the access key.
    EXPECT_EQ(WindowText(GetDlgItem(hwnd, IDOK)), L"Speichern && Schließen");
    EXPECT_EQ(WindowText(GetDlgItem(hwnd, IDCANCEL)), L"Abbrechen");
    EXPECT_EQ(WindowText(GetDlgItem(hwnd, kHelpButton)), L"&Hilfe");
    EXPECT_EQ(TabTitle(hwnd, 0), L"Allgemein");
    EXPECT_EQ(TabTitle(hwnd, 1), L"Tabellenansicht");
    EXPECT_EQ(TabTitle(hwnd, 2), L"Formularansicht");
    EXPECT_EQ(WindowText(PageControl(hwnd, kStyleCount)), L"3 Plotstile in dieser Tabelle");
    EXPECT_EQ(WindowText(PageControl(hwnd, kTableKindText)), L"Farbabhängige Plotstiltabelle");

    // The edit leaves something unsaved, so that Cancel below has a reason to ask.
    ReplaceText(hwnd, kDescription, L"Geändert", robot);
    std::wstring question;
    // Registered before the click that raises the box. If no box came, question would stay empty
    // and the search for its text would fail.
    robot.OnModal(L"Plotstiltabellen-Editor - werkstatt.ctb", [&](HWND box, Robot& r) {
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (WindowText(child).find(L"Änderungen") != std::wstring::npos)
                question = WindowText(child);
        // Answering No must still let the editor close, which the end message confirms.
        r.ClickControl(box, IDNO);
    });
    robot.ClickControl(hwnd, IDCANCEL);
    EXPECT_NE(question.find(L"ungespeicherte Änderungen"), std::wstring::npos);
    const std::optional<MSG> end = TakeEndMessage();
    ASSERT_TRUE(end.has_value());
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> table;
    CString text;
    // The close code travels in the message's wParam and is handed back here to finish the
    // modeless editor.
    EndStyDialog(dialog, table, text, static_cast<int>(end->wParam));
}

}  // namespace
