// Help as a user asks for it: F1 on any control of the editor opens its page at an anchor
// the page has, and a help page that cannot be shown is said so, naming the page.
#include <set>

#include "hostlibs/regkit/HelpViewer.h"
#include "tests/src/main/EditorFixture.h"

namespace
{

using namespace editor_test;

// The page and anchor of a viewer request ("file:///a%20b/page.html#ANCHOR" or a path).
std::pair<std::string, std::string> PageAndAnchor(const std::vector<std::string>& request)
{
    if (request.size() < 2)
        return {};
    std::string target = request.back();
    std::string anchor;
    if (const auto hash = target.find('#'); hash != std::string::npos)
    {
        anchor = target.substr(hash + 1);
        target.erase(hash);
    }
    if (target.rfind("file://", 0) == 0)
    {
        std::string decoded;
        for (std::size_t i = 7; i < target.size(); ++i)
        {
            if (target[i] == '%' && i + 2 < target.size())
            {
                decoded += static_cast<char>(std::stoi(target.substr(i + 1, 2), nullptr, 16));
                i += 2;
            }
            else
            {
                decoded += target[i];
            }
        }
        target = decoded;
    }
    return {target, anchor};
}

void CollectWindows(HWND parent, std::vector<HWND>& out)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (!IsWindowVisible(child))
            continue;
        out.push_back(child);
        CollectWindows(child, out);
    }
}

class HelpPages : public EditorFixture
{
protected:
    // F1 on a window sends it WM_HELP, as the dialog manager does for the focused one.
    static std::pair<std::string, std::string> AskHelpOn(HWND window)
    {
        ClearLastHelpRequest();
        HELPINFO info{};
        info.iContextType = HELPINFO_WINDOW;
        info.iCtrlId = GetDlgCtrlID(window);
        info.hItemHandle = window;
        SendMessage(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        return PageAndAnchor(GetLastHelpRequest());
    }
};

TEST_F(HelpPages, F1OnEveryControlOfEveryTabOpensItsPageAtAnAnchorThePageHas)
{
    auto table = TableOf(true, 3);
    AddStyle(table, L"Normal");  // the convert button shows
    CTabrixDlg* dialog = OpenModeless(WriteTable("help.ctb", table));
    ASSERT_NE(dialog, nullptr);
    std::set<std::string> missing;
    int asked = 0;
    for (int tab : {CTabrixDlg::kTabGeneral, CTabrixDlg::kTabTableView, CTabrixDlg::kTabFormView})
    {
        ClickTab(dialog->m_hWnd, tab, robot);
        std::vector<HWND> windows;
        CollectWindows(dialog->m_hWnd, windows);
        for (HWND window : windows)
        {
            const auto [page, anchor] = AskHelpOn(window);
            ASSERT_FALSE(page.empty()) << "no help for control " << GetDlgCtrlID(window) << " on tab " << tab;
            ++asked;
            if (anchor.empty())
                continue;
            std::ifstream in(page);
            const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (html.find("id=\"" + anchor + "\"") == std::string::npos)
                missing.insert(fs::path(page).filename().string() + "#" + anchor);
        }
    }
    // The Edit Lineweights dialog of the Form View, the active tab now.
    robot.OnModal(L"Edit Lineweights", [&](HWND lineweights, Robot& r) {
        std::vector<HWND> windows;
        CollectWindows(lineweights, windows);
        for (HWND window : windows)
        {
            const auto [page, anchor] = AskHelpOn(window);
            ++asked;
            if (page.empty() || anchor.empty())
                continue;
            std::ifstream in(page);
            const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (html.find("id=\"" + anchor + "\"") == std::string::npos)
                missing.insert(fs::path(page).filename().string() + "#" + anchor);
        }
        r.ClickControl(lineweights, IDCANCEL);
    });
    robot.Click(PageControl(dialog->m_hWnd, 1601));
    EXPECT_EQ(robot.AnswersRun(), 1) << "the lineweights dialog opened";
    EXPECT_GT(asked, 20);
    std::string list;
    for (const std::string& m : missing)
        list += " " + m;
    EXPECT_TRUE(missing.empty()) << "anchors missing:" << list;
    EXPECT_TRUE(robot.Unanswered().empty());
    robot.ClickControl(dialog->m_hWnd, IDCANCEL);
    ASSERT_TRUE(TakeEndMessage().has_value());
    EndEditor(dialog, kCloseCancelled);
}

// No viewer can be started: the Help button and F1 both say which page could not be shown.
TEST_F(HelpPages, AHelpViewerThatCannotStartIsReportedWithThePage)
{
    setenv("TABRIX_HELP_VIEWER", "/nonexistent/help-viewer", 1);
    CTabrixDlg* dialog = OpenModeless(WriteTable("help.stb", TableOf(false, 2)));
    ASSERT_NE(dialog, nullptr);
    std::vector<std::wstring> messages;
    robot.OnModal(L"Help", [&](HWND box, Robot& r) {
        messages.push_back(WindowText(GetDlgItem(box, kMessageBoxTextId)));
        r.ClickControl(box, IDOK);
    });
    robot.ClickControl(dialog->m_hWnd, kHelpButton);
    robot.Click(PageControl(dialog->m_hWnd, kDescription));
    robot.Press(VK_F1);
    unsetenv("TABRIX_HELP_VIEWER");
    ASSERT_EQ(messages.size(), 2u);
    for (const std::wstring& message : messages)
        EXPECT_NE(message.find(L"PlotStyleTableEditorDialog.html"), std::wstring::npos) << WideToUtf8(message);
    robot.ClickControl(dialog->m_hWnd, IDCANCEL);
    ASSERT_TRUE(TakeEndMessage().has_value());
    EndEditor(dialog, kCloseCancelled);
}

}  // namespace
