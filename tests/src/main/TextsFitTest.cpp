// At the default size every text of the editor's pages and of the lineweights dialog fits
// its control, in English and German and for each kind of table: each static text, button,
// check box and group box caption is measured with its control's font against its rectangle,
// each item of a property combo box against the list it drops down, and the use-object
// choice against the field of the Table View's open cell.
#include <stdlib.h>

#include "platform/ctl/Button.h"
#include "platform/ctl/ComboBox.h"
#include "platform/ctl/Static.h"
#include "platform/gdi/Gdi.h"
#include "src/controls/FormComboBox.h"
#include "src/controls/TableListCtrl.h"
#include "tests/src/main/EditorFixture.h"

namespace
{

using namespace editor_test;

constexpr int kCheckBoxRoom = 13 + 4 + 2;  // the box, its gap to the text, the focus frame

enum class Kind
{
    Named,
    ColourWithNormal,
    Colour
};

std::wstring ClassOf(HWND hwnd) { return GetClassNameOf(hwnd); }

// How much a text is too wide or too high for its control; empty when it fits.
std::string Overflow(HWND control)
{
    const std::wstring text = WindowText(control);
    if (text.empty())
        return {};
    const DWORD style = static_cast<DWORD>(GetWindowLongPtr(control, GWL_STYLE));
    RECT client{};
    GetClientRect(control, &client);
    int room = client.right;
    UINT format = DT_CALCRECT | DT_EXPANDTABS | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
    const std::wstring cls = ClassOf(control);
    if (cls == WC_STATIC)
    {
        const DWORD kind = style & SS_TYPEMASK;
        if (kind != SS_LEFT && kind != SS_CENTER && kind != SS_RIGHT && kind != SS_SIMPLE)
            return {};
        const bool oneLine = kind == SS_SIMPLE || (style & SS_ELLIPSISMASK) != 0;
        format |= oneLine ? DT_SINGLELINE : DT_WORDBREAK;
    }
    else if (cls == WC_BUTTON)
    {
        const DWORD type = style & BS_TYPEMASK;
        format |= DT_SINGLELINE;
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON ||
            type == BS_3STATE || type == BS_AUTO3STATE)
            room -= kCheckBoxRoom;
        else if (type == BS_GROUPBOX)
            room -= 16;  // the caption sits inside the frame's corners
        else
            room -= 8;  // a push button's edges and focus frame
    }
    else
    {
        return {};
    }
    HDC dc = GetDC(control);
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessage(control, WM_GETFONT, 0, 0));
    const HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    RECT measured{0, 0, room, 0};
    DrawText(dc, text.c_str(), -1, &measured, format);
    if (old)
        SelectObject(dc, old);
    ReleaseDC(control, dc);
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    if (measured.right > room)
        return "\"" + WideToUtf8(text) + "\" needs " + std::to_string(measured.right) + " px, has " +
               std::to_string(room);
    if (!singleLine && measured.bottom > client.bottom)
        return "\"" + WideToUtf8(text) + "\" needs " + std::to_string(measured.bottom) + " px high, has " +
               std::to_string(client.bottom);
    return {};
}

void CollectOverflows(HWND parent, const std::string& where, std::vector<std::string>& out)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (!IsWindowVisible(child))
            continue;
        const int id = GetDlgCtrlID(child);
        // The file's name and path are the user's: they may be any length, shown with an ellipsis.
        if (ClassOf(child) == WC_STATIC && (id == kFileName || id == kFilePath))
            continue;
        const std::string overflow = Overflow(child);
        if (!overflow.empty())
            out.push_back(where + " control " + std::to_string(id) + ": " + overflow);
        CollectOverflows(child, where, out);
    }
}

// Opens each enabled property combo box under parent and measures its items against the
// list's client width: an item's text follows its sample (the first item has none) inside
// a one-pixel margin on either side.
void CollectComboOverflows(HWND parent, const std::string& where, Robot& robot, std::vector<std::string>& out)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        CollectComboOverflows(child, where, robot, out);
        auto* combo = DYNAMIC_DOWNCAST(CFormComboBox, CWnd::FromHandlePermanent(child));
        if (!combo || !IsWindowVisible(child) || !IsWindowEnabled(child))
            continue;
        robot.Click(child);
        COMBOBOXINFO info;
        SendMessage(child, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));
        if (!info.hwndList || !IsWindowVisible(info.hwndList))
        {
            out.push_back(where + " combo box " + std::to_string(GetDlgCtrlID(child)) + " did not drop down");
            continue;
        }
        RECT list{};
        GetClientRect(info.hwndList, &list);
        HDC dc = GetDC(child);
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(child, WM_GETFONT, 0, 0)));
        const int count = static_cast<int>(SendMessage(child, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
        {
            wchar_t text[256] = {};
            if (SendMessage(child, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) >= 256)
                continue;
            SendMessage(child, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            RECT measured{};
            DrawText(dc, text, -1, &measured, DT_CALCRECT | DT_SINGLELINE);
            const int sample = i == 0 ? 0 : std::max(combo->GetSampleWidth(), combo->m_nItemHeight);
            const int needed = sample + 1 + measured.right + 1;
            if (needed > list.right)
                out.push_back(where + " combo box " + std::to_string(GetDlgCtrlID(child)) + ": \"" + WideToUtf8(text) +
                              "\" needs " + std::to_string(needed) + " px, has " + std::to_string(list.right));
        }
        SelectObject(dc, old);
        ReleaseDC(child, dc);
        robot.Press(VK_ESCAPE);
    }
}

class TextsFit : public EditorFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        setenv("LC_ALL", GetParam(), 1);  // the editor's language, chosen when it starts
        EditorFixture::SetUp();
    }
    void TearDown() override
    {
        EditorFixture::TearDown();
        unsetenv("LC_ALL");
    }

    std::wstring WriteKind(Kind kind)
    {
        auto table = TableOf(kind != Kind::Named, 3);
        if (kind == Kind::ColourWithNormal)
            AddStyle(table, L"Normal");
        table->set_table_description(L"Plotting for the workshop's large-format printer");
        return WriteTable(kind == Kind::Named ? "named.stb" : "colour.ctb", table);
    }
};

TEST_P(TextsFit, EveryTextOfEveryTabAndOfTheLineweightsDialogFitsAtTheDefaultSize)
{
    std::vector<std::string> overflows;
    for (Kind kind : {Kind::Named, Kind::ColourWithNormal, Kind::Colour})
    {
        const std::string table = kind == Kind::Named    ? "named"
                                  : kind == Kind::Colour ? "colour"
                                                         : "colour with Normal";
        CTabrixDlg* dialog = OpenModeless(WriteKind(kind));
        ASSERT_NE(dialog, nullptr);
        for (int tab : {CTabrixDlg::kTabGeneral, CTabrixDlg::kTabTableView, CTabrixDlg::kTabFormView})
        {
            ClickTab(dialog->m_hWnd, tab, robot);
            CollectOverflows(dialog->m_hWnd, table + " table, tab " + std::to_string(tab), overflows);
        }
        CollectComboOverflows(dialog->m_hWnd, table + " table, Form View", robot, overflows);
        robot.OnModal(L"#32770",  // the lineweights dialog, in either language
                      [&](HWND lineweights, Robot& r) {
                          CollectOverflows(lineweights, table + " table, lineweights", overflows);
                          r.ClickControl(lineweights, IDCANCEL);
                      });
        robot.Click(PageControl(dialog->m_hWnd, 1601));
        robot.ClickControl(dialog->m_hWnd, IDCANCEL);
        ASSERT_TRUE(TakeEndMessage().has_value());
        EndEditor(dialog, kCloseCancelled);
    }
    std::string list;
    for (const std::string& o : overflows)
        list += "\n  " + o;
    EXPECT_TRUE(overflows.empty()) << "texts that do not fit:" << list;
    EXPECT_TRUE(robot.Unanswered().empty());
}

// The English columns are narrower than their longest choices (their tips show them whole).
using GermanTextsFit = TextsFit;

TEST_P(GermanTextsFit, TheUseObjectChoiceFitsTheFieldOfTheTableViewsOpenCell)
{
    CTabrixDlg* dialog = OpenModeless(WriteKind(Kind::Named));
    ASSERT_NE(dialog, nullptr);
    ClickTab(dialog->m_hWnd, CTabrixDlg::kTabTableView, robot);
    auto* grid = DYNAMIC_DOWNCAST(CTableListCtrl, CWnd::FromHandlePermanent(PageControl(dialog->m_hWnd, 1332)));
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> overflows;
    for (int row : {CTableListCtrl::kRowColor, CTableListCtrl::kRowLinetype, CTableListCtrl::kRowLineweight,
                    CTableListCtrl::kRowEndStyle, CTableListCtrl::kRowJoinStyle, CTableListCtrl::kRowFillStyle})
    {
        CRect cell;
        grid->GetSubItemRect(row, 1, cell);  // a named table's first style is the standard one
        robot.Click(grid->m_hWnd, cell.CenterPoint());
        HWND combo = GetFocus();
        COMBOBOXINFO info;
        ASSERT_TRUE(SendMessage(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info))) << "row " << row;
        ASSERT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0) << "row " << row << " opens on the use-object choice";
        const std::wstring text = WindowText(combo);
        HDC dc = GetDC(combo);
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(combo, WM_GETFONT, 0, 0)));
        RECT measured{};
        DrawText(dc, text.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
        SelectObject(dc, old);
        ReleaseDC(combo, dc);
        const int room = CRect(info.rcItem).Width() - 2;  // the text's one-pixel margins
        if (measured.right > room)
            overflows.push_back("row " + std::to_string(row) + ": \"" + WideToUtf8(text) + "\" needs " +
                                std::to_string(measured.right) + " px, has " + std::to_string(room));
    }
    std::string list;
    for (const std::string& o : overflows)
        list += "\n  " + o;
    EXPECT_TRUE(overflows.empty()) << "texts that do not fit:" << list;
    robot.ClickControl(dialog->m_hWnd, IDCANCEL);
    ASSERT_TRUE(TakeEndMessage().has_value());
    EndEditor(dialog, kCloseCancelled);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::Values("C", "de_DE.UTF-8"));
INSTANTIATE_TEST_SUITE_P(German, GermanTextsFit, ::testing::Values("de_DE.UTF-8"));

}  // namespace
