// The Form View's commands through the robot: Add Style, Copy and Paste, Delete Style,
// renaming in the list, Save As and Edit Lineweights.
#include "platform/base/Utf.h"
#include "platform/dlg/FileDialog.h"
#include "platform/ole/Clipboard.h"
#include "platform/ole/GlobalMemory.h"
#include "src/lineweights/LineWeightDlg.h"
#include "src/model/StyleNames.h"
#include "tests/platform/mfc/ControlTestParent.h"
#include "tests/src/formview/FormViewFixture.h"

namespace
{

using namespace form_test;

// Both titles are keys for the robot's OnModal: an answer registered under one of them waits until
// a window with that title opens.
constexpr const wchar_t* kAddTitle = L"Add Plot Style";
constexpr const wchar_t* kNameCaption = L"Plot Style Name";

// The answers run inside the robot's callbacks while a dialog is open, so what they read goes into
// the two members here and the test body checks it afterwards. Styles, clicks and file access come
// from the base fixture.
class FormCommands : public FormView
{
protected:
    // One registration serves the whole test: the rename test gets several refusals in turn and
    // each is answered here. A test that expects a name to be accepted checks that m_refusals
    // stayed empty.
    void SetUp() override
    {
        FormView::SetUp();
        robot.OnModal(kNameCaption, [this](HWND box, Robot& r) {
            // The text has to be read before OK is clicked, because the box and its controls are
            // gone after that.
            m_refusals.push_back(WindowText(GetDlgItem(box, kMessageBoxTextId)));
            r.ClickControl(box, IDOK);
        });
    }

    // Answers the Add Style dialog with Return and remembers the name it proposed.
    void AcceptAddStyle()
    {
        robot.OnModal(kAddTitle, [this](HWND box, Robot& r) {
            m_proposed = WindowText(GetDlgItem(box, 1410));
            r.Press(VK_RETURN);
        });
    }

    // F2 on the focused style, the text typed into the label editor, then Return; the
    // reopening of a refused name comes 50 ms later.
    void Rename(int nItem, const std::wstring& text)
    {
        // The click gives the style the focus that F2 acts on. The label editor opens with its
        // text selected, so the typed text replaces the old name instead of being added to it.
        ClickStyle(nItem);
        robot.Press(VK_F2);
        robot.Type(text);
        robot.Press(VK_RETURN);
        robot.Advance(50);
    }
    // The placeholder keeps a missing editor apart from one that is open but empty.
    std::wstring EditorText()
    {
        CEdit* pEditor = List().GetEditControl();
        return pEditor ? WindowText(pEditor->m_hWnd) : L"(none)";
    }

    // An empty result means that the clipboard held no Unicode text, while "(closed)" means that
    // it could not be opened. The block belongs to the clipboard, so it is locked and unlocked
    // here but not freed.
    static std::wstring ClipboardText()
    {
        std::wstring text;
        if (!OpenClipboard(nullptr))
            return L"(closed)";
        if (HGLOBAL block = GetClipboardData(CF_UNICODETEXT))
        {
            // CF_UNICODETEXT holds UTF-16 units, which need not have the size of wchar_t, hence
            // the conversion. It makes its own string before the unlock, after which the pointer
            // may no longer be used.
            if (const auto* units = static_cast<const char16_t*>(GlobalLock(block)))
            {
                text = Utf16ToWide(units);
                GlobalUnlock(block);
            }
        }
        CloseClipboard();
        return text;
    }

    // A naming message as the editor words it.
    static std::wstring Message(UINT nID, const CString& strName)
    {
        // The editor's module state is in force while the message is formatted, and the scope
        // object puts the previous one back on return.
        ScopedModuleState scope(EditorState());
        return FormatNameMessage(nID, strName).Str();
    }

    // Holds the name from the latest Add Style dialog; a further dialog overwrites it.
    std::wstring m_proposed;
    // Refusal texts in the order they appeared. Clear it before an attempt whose refusals are to
    // be counted.
    std::vector<std::wstring> m_refusals;
};

// Covers the copying form of the command. Hidden is item 2, so the copy becomes item 3 and the
// proposed number is 2 + 1 = 3, the source's position counted from one.
TEST_F(FormCommands, AddStyleWithOneSelectedCopiesItRightAfterIt)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kHidden);
    AcceptAddStyle();
    robot.ClickControl(m_pPage->m_hWnd, CFormPage::IDC_ADD_STYLE);
    robot.Advance(50);
    EXPECT_EQ(m_proposed, L"Style 3");  // "Hidden" is taken: the numbered name of its position + 1
    // This count is an assertion because the lines below read an item and its record by index,
    // which needs the new item to exist.
    ASSERT_EQ(List().GetItemCount(), kExampleStyles + 1);
    EXPECT_EQ(ItemText(kHidden + 1), L"Style 3");
    EXPECT_EQ(SelectedItems(), std::vector<int>{kHidden + 1});
    EXPECT_EQ(Record(kHidden + 1).m_nLineweight, 9);
    EXPECT_EQ(Record(kHidden + 1).m_crColor, 0x808080u);
    EXPECT_EQ(Record(kHidden + 1).m_strDescription, CString(L"Hidden edges, dashed"));
    // The record alone would not show that the page followed the new selection; the combo box
    // does.
    EXPECT_EQ(ComboValue(CFormPage::IDC_LINEWEIGHT), 9);
    CloseEditor(IDOK);
    ASSERT_NE(StyleInFile(L"Style 3"), nullptr);
    // The object name is derived from the visible one with the blank turned into an underscore:
    // "Style 3" is stored as "Style_3".
    EXPECT_EQ(StyleInFile(L"Style 3")->get_object_name(), VX_String(L"Style_3"));
}

// With two styles selected there is no single one to copy, so the new style gets default values
// and goes to the end. Cancelling comes first, to show that opening the dialog by itself neither
// adds a style nor marks the page as changed.
TEST_F(FormCommands, AddStyleWithSeveralSelectedAppendsTheDefaultsAndCancelAddsNothing)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kOutline);
    ClickStyle(kCentre, kCtrl);
    robot.OnModal(kAddTitle, [](HWND, Robot& r) { r.Press(VK_ESCAPE); });
    robot.ClickControl(m_pPage->m_hWnd, CFormPage::IDC_ADD_STYLE);
    EXPECT_EQ(List().GetItemCount(), kExampleStyles);
    EXPECT_FALSE(m_pPage->IsDirty());

    AcceptAddStyle();
    robot.ClickControl(m_pPage->m_hWnd, CFormPage::IDC_ADD_STYLE);
    robot.Advance(50);
    // The seven styles occupy items 0 to 6, so the appended one is item 7 and its number is 7 + 1
    // = 8.
    EXPECT_EQ(m_proposed, L"Style 8");
    ASSERT_EQ(List().GetItemCount(), kExampleStyles + 1);
    EXPECT_EQ(SelectedItems(), std::vector<int>{kExampleStyles});
    // Comparing with a default-constructed record keeps the test valid when the default values
    // change.
    const CFormStyle defaults;
    EXPECT_EQ(Record(kExampleStyles).m_nLineweight, defaults.m_nLineweight);
    EXPECT_EQ(Record(kExampleStyles).m_crColor, defaults.m_crColor);
    EXPECT_EQ(Record(kExampleStyles).m_nDither, defaults.m_nDither);
}

// The dialogs are opened once by keyboard from the list and once by mouse on the button, since the
// focus has to return to a different window in each case.
TEST_F(FormCommands, TheFocusComesBackFromTheAddAndLineweightsDialogsWhereItWas)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kOutline);
    AcceptAddStyle();
    robot.Press('A', kAlt);  // from the list: the new style is selected there
    ASSERT_EQ(List().GetItemCount(), kExampleStyles + 1);
    EXPECT_EQ(GetFocus(), List().m_hWnd);
    robot.OnModal(L"Edit Lineweights", [](HWND, Robot& r) { r.Press(VK_ESCAPE); });
    robot.Press('L', kAlt);
    EXPECT_EQ(GetFocus(), List().m_hWnd);
    robot.ClickControl(m_pPage->m_hWnd, CFormPage::IDC_ADD_STYLE);
    ASSERT_EQ(List().GetItemCount(), kExampleStyles + 2);
    EXPECT_EQ(GetFocus(), Control(CFormPage::IDC_ADD_STYLE)) << "the button that was clicked";
    // Space presses the focused button, so a third style appears only if the focus really is on
    // Add Style. The answer registered at the start accepts this dialog too.
    robot.Press(VK_SPACE);  // and the keyboard goes on from there
    EXPECT_EQ(List().GetItemCount(), kExampleStyles + 3);
}

// Follows one copied style through its life: refused for two styles, copied, pasted through the
// Add Style dialog, and dropped once the clipboard belongs to another window.
TEST_F(FormCommands, CopyAndPasteUntilAnotherOwnerTakesTheClipboard)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kOutline);
    ClickStyle(kCentre, kCtrl);
    // The right click lands on a style that is already selected and leaves both selected, which is
    // why Copy is greyed here.
    WithContextMenu(kCentre, [](Robot& r) {
        EXPECT_FALSE(MenuItemEnabled(CFormPage::ID_EDIT_COPY));  // two styles
        EXPECT_FALSE(MenuItemEnabled(CFormPage::ID_EDIT_PASTE));
        r.Press(VK_ESCAPE);
    });

    ClickStyle(kHidden);  // a click on a selected style would start renaming it
    ClickStyle(kCentre);
    WithContextMenu(kCentre, [](Robot& r) { ClickMenuCommand(r, CFormPage::ID_EDIT_COPY); });
    EXPECT_EQ(ClipboardText(), L"Centre");
    EXPECT_EQ(m_pPage->GetCopyRecord().m_strName, CString(L"Centre"));

    ClickStyle(kOutline);
    AcceptAddStyle();
    WithContextMenu(kOutline, [](Robot& r) {
        EXPECT_TRUE(MenuItemEnabled(CFormPage::ID_EDIT_PASTE));
        ClickMenuCommand(r, CFormPage::ID_EDIT_PASTE);
    });
    robot.Advance(50);
    // The copied name "Centre" is still in use, so the proposal falls back to a number. It comes
    // from Outline, the style pasted after: item 1 + 1 = 2.
    EXPECT_EQ(m_proposed, L"Style 2");
    ASSERT_EQ(List().GetItemCount(), kExampleStyles + 1);
    EXPECT_EQ(ItemText(kOutline + 1), L"Style 2");
    // A COLORREF has red in its lowest byte, so 0x0000FF is pure red.
    EXPECT_EQ(Record(kOutline + 1).m_crColor, 0x0000FFu);  // Centre's red
    EXPECT_EQ(Record(kOutline + 1).m_nLineweight, 5);

    // Another program empties the clipboard: Paste is greyed and does nothing.
    CControlTestParent other;
    // The clipboard is opened for a real window because EmptyClipboard makes that window the owner
    // and sends the former owner WM_DESTROYCLIPBOARD.
    ASSERT_TRUE(OpenClipboard(other.m_hWnd));
    EmptyClipboard();
    CloseClipboard();
    robot.Pump();
    // An empty name in the copy record means that there is nothing to paste.
    EXPECT_TRUE(m_pPage->GetCopyRecord().m_strName.IsEmpty());
    WithContextMenu(kOutline, [](Robot& r) {
        EXPECT_FALSE(MenuItemEnabled(CFormPage::ID_EDIT_PASTE));
        EXPECT_TRUE(MenuItemEnabled(CFormPage::ID_EDIT_COPY));
        r.Press(VK_ESCAPE);
    });
    EXPECT_EQ(List().GetItemCount(), kExampleStyles + 1);
}

// The clicks go Centre, Outline, Greys, so the order of clicking differs from the order in the
// list. This tells apart code that relies on one from code that relies on the other.
TEST_F(FormCommands, DeleteRemovesExactlyTheCtrlClickedStylesAndSelectsTheOneBeforeTheFirst)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kCentre);
    ClickStyle(kOutline, kCtrl);
    ClickStyle(kGreys, kCtrl);
    ASSERT_TRUE(Enabled(CFormPage::IDC_DELETE_STYLE));
    robot.ClickControl(m_pPage->m_hWnd, CFormPage::IDC_DELETE_STYLE);
    robot.Advance(50);
    ASSERT_EQ(List().GetItemCount(), 4);
    // Items 1, 3 and 6 go and 0, 2, 4 and 5 stay. Each removal shifts the items behind it, so
    // deleting by stale positions would show up as a wrong name here.
    const std::vector<std::wstring> names = {ItemText(0), ItemText(1), ItemText(2), ItemText(3)};
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Normal", L"Hidden", L"Hatch 50%", L"Pen 7"}));
    // The first style is the one clicked first, not the topmost: before Centre (item 3) stands
    // Hidden (item 2), which moves to item 1 once Outline is gone. Counting from Outline would
    // have given Normal.
    EXPECT_EQ(SelectedItems(), std::vector<int>{1});  // Hidden was before Centre
    EXPECT_EQ(ComboValue(CFormPage::IDC_LINEWEIGHT), 9);

    ClickStyle(kNormal, kCtrl);  // the standard style among the selection
    EXPECT_FALSE(Enabled(CFormPage::IDC_DELETE_STYLE));
    CloseEditor(IDOK);
    EXPECT_EQ(StyleInFile(L"Centre"), nullptr);
    EXPECT_NE(StyleInFile(L"Hidden"), nullptr);
}

// The copy must outlive the style it was taken from, so the clipboard text and the copy record are
// read after the deletion.
TEST_F(FormCommands, CutCopiesTheStyleAndDeletesIt)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kHatch);
    WithContextMenu(kHatch, [](Robot& r) { ClickMenuCommand(r, CFormPage::ID_EDIT_CUT); });
    robot.Advance(50);
    EXPECT_EQ(List().GetItemCount(), kExampleStyles - 1);
    EXPECT_EQ(ClipboardText(), L"Hatch 50%");
    EXPECT_EQ(m_pPage->GetCopyRecord().m_nScreening, 50);
    AcceptAddStyle();
    // Pasting on the standard style is allowed, although that style itself cannot be cut. The
    // copied name is proposed as it is, because the cut has freed it.
    WithContextMenu(kNormal, [](Robot& r) { ClickMenuCommand(r, CFormPage::ID_EDIT_PASTE); });
    EXPECT_EQ(m_proposed, L"Hatch 50%");  // no longer taken
}

// Goes from a name that is accepted without any change, through each kind of refusal, to one that
// is accepted after trimming.
TEST_F(FormCommands, RenamesFollowTheNamingRulesAndARefusedOneReopens)
{
    OpenExample("drafting-line-styles.stb");
    Rename(kCentre, L"Centre");  // unchanged
    EXPECT_TRUE(m_refusals.empty());
    EXPECT_EQ(Record(kCentre).m_strName, CString(L"Centre"));

    // Names are compared without regard to case, and the style's own name counts as taken:
    // "Centre" again is no change, but "centre" is refused even though no other style has it.
    Rename(kCentre, L"centre");  // only the letter case
    ASSERT_EQ(m_refusals.size(), 1u);
    EXPECT_EQ(m_refusals[0], Message(IDS_NAME_IN_USE, L"centre"));
    EXPECT_EQ(EditorText(), L"centre");  // reopened with the refused text
    robot.Press(VK_ESCAPE);
    EXPECT_EQ(ItemText(kCentre), L"Centre");

    for (const auto& [typed, nMessage] :
         std::vector<std::pair<std::wstring, UINT>>{{L"outline", IDS_NAME_IN_USE},
                                                    {L"  ", IDS_NAME_EMPTY},
                                                    {L"a;b", IDS_NAME_FORBIDDEN_CHARACTER},
                                                    {L"ByLayer", IDS_NAME_RESERVED}})
    {
        // Without this the count below would include the refusals of earlier rounds.
        m_refusals.clear();
        Rename(kCentre, typed);
        ASSERT_EQ(m_refusals.size(), 1u) << WideToUtf8(typed);
        // The message quotes the trimmed name, so for the two blanks it is built with an empty
        // one.
        EXPECT_EQ(m_refusals[0], Message(nMessage, TrimStyleName(typed.c_str())));
        // A refused name leaves the label editor open; Escape closes it and brings the old name
        // back before the next round.
        robot.Press(VK_ESCAPE);
    }
    EXPECT_EQ(Record(kCentre).m_strName, CString(L"Centre"));

    m_refusals.clear();
    Rename(kCentre, L"  Axis  ");
    EXPECT_TRUE(m_refusals.empty());
    // The blanks around the name are removed before it is stored, and the list shows the stored
    // name rather than the typed one.
    EXPECT_EQ(Record(kCentre).m_strName, CString(L"Axis"));
    EXPECT_EQ(ItemText(kCentre), L"Axis");
    CloseEditor(IDOK);
    ASSERT_NE(StyleInFile(L"Axis"), nullptr);
    EXPECT_EQ(StyleInFile(L"Axis")->get_object_name(), VX_String(L"Axis"));
}

// In a dialog Return normally presses the default button, which here would end the editor. The
// list has to take the key both to open the label editor and to finish it.
TEST_F(FormCommands, ReturnStartsAndEndsARenameWithoutClosingTheEditor)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kHidden);
    robot.Press(VK_RETURN);
    ASSERT_NE(List().GetEditControl(), nullptr);
    robot.Type(L"Hidden lines");
    robot.Press(VK_RETURN);
    EXPECT_EQ(List().GetEditControl(), nullptr);
    // An end message would mean that one of the two Returns had reached the dialog.
    EXPECT_FALSE(TakeEndMessage().has_value());
    EXPECT_TRUE(IsWindowVisible(m_pDialog->m_hWnd));
    EXPECT_EQ(Record(kHidden).m_strName, CString(L"Hidden lines"));

    ClickStyle(kNormal);
    robot.Press(VK_F2);
    EXPECT_EQ(List().GetEditControl(), nullptr);  // the standard style keeps its name
    WithContextMenu(kNormal, [](Robot& r) {
        EXPECT_FALSE(MenuItemEnabled(CFormPage::IDC_RENAME_STYLE));
        EXPECT_FALSE(MenuItemEnabled(CFormPage::IDC_DELETE_STYLE));
        EXPECT_FALSE(MenuItemEnabled(CFormPage::ID_EDIT_CUT));
        EXPECT_TRUE(MenuItemEnabled(CFormPage::ID_EDIT_COPY));
        r.Press(VK_ESCAPE);
    });
}

// The commands stay in the menu but greyed: MenuItemEnabled reports a failure for a command it
// cannot find, so removing one from the menu would break this test as well.
TEST_F(FormCommands, AColourNumberedTableOffersNeitherRenameNorTheListChangingCommands)
{
    OpenExample("all-black-seven-lineweights.ctb");
    ClickStyle(3);
    robot.Press(VK_F2);
    EXPECT_EQ(List().GetEditControl(), nullptr);
    robot.Press(VK_RETURN);
    EXPECT_EQ(List().GetEditControl(), nullptr);
    WithContextMenu(3, [](Robot& r) {
        for (UINT id :
             {UINT(CFormPage::IDC_ADD_STYLE), UINT(CFormPage::IDC_DELETE_STYLE), UINT(CFormPage::IDC_RENAME_STYLE),
              UINT(CFormPage::ID_EDIT_CUT), UINT(CFormPage::ID_EDIT_PASTE)})
            EXPECT_FALSE(MenuItemEnabled(id)) << id;
        EXPECT_TRUE(MenuItemEnabled(CFormPage::ID_EDIT_COPY));
        r.Press(VK_ESCAPE);
    });
}

// Lineweight numbers in the records count from one and list items from zero, so number 18 is item
// 17. Changing that item to 3 mm moves it in the sorted list, and the style must be given the new
// number.
TEST_F(FormCommands, EditLineweightsStartsOnTheStylesValueAndTheStyleFollowsItsValue)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kOutline);  // lineweight 18: 0.70 mm
    // The start value is no valid item, so the check below also fails if the dialog did not open.
    int nStartItem = -1;
    robot.OnModal(L"Edit Lineweights", [&](HWND box, Robot& r) {
        // FromHandlePermanent finds just the dialog's own C++ object and creates no temporary
        // wrapper, which the downcast could not turn into the dialog class.
        auto* pDialog = DYNAMIC_DOWNCAST(CLineWeightDlg, CWnd::FromHandlePermanent(box));
        ASSERT_NE(pDialog, nullptr);
        nStartItem = pDialog->m_list.GetNextItem(-1, LVNI_SELECTED);
        CRect rcItem;
        pDialog->m_list.GetItemRect(17, rcItem, LVIR_LABEL);
        r.Click(pDialog->m_list.m_hWnd, rcItem.CenterPoint());
        r.Press(VK_F2);
        r.Type(L"3");
        r.Press(VK_RETURN);
        r.ClickControl(box, IDOK);
    });
    robot.ClickControl(m_pPage->m_hWnd, CFormPage::IDC_EDIT_LINEWEIGHTS);
    robot.Advance(50);
    EXPECT_EQ(nStartItem, 17);
    EXPECT_EQ(Record(kOutline).m_nLineweight, 27);  // 3 mm sorts last
    EXPECT_EQ(ComboValue(CFormPage::IDC_LINEWEIGHT), 27);
    wchar_t szShown[64] = {};
    SendMessage(Control(CFormPage::IDC_LINEWEIGHT), CB_GETLBTEXT,
                SendMessage(Control(CFormPage::IDC_LINEWEIGHT), CB_GETCURSEL, 0, 0), reinterpret_cast<LPARAM>(szShown));
    EXPECT_EQ(std::wstring(szShown), L"3.0000 mm");
    EXPECT_TRUE(m_pDialog->HasUnsavedChangesFlag());
    CloseEditor(IDOK);
    const auto saved = ReadTable(m_path);
    double dValue = 0;
    // The number in the file counts from one and the value list from zero, hence the subtraction.
    // Hidden is checked too, because a style that was not edited must still point at its old value
    // after the sorting.
    saved->get_value_of_lineweight(StyleInFile(L"Outline")->get_lineweight() - 1, dValue);
    EXPECT_DOUBLE_EQ(dValue, 3.0);
    saved->get_value_of_lineweight(StyleInFile(L"Hidden")->get_lineweight() - 1, dValue);
    EXPECT_DOUBLE_EQ(dValue, 0.25);
}

// Save As moves the editor to the new file, so the edit must be in the copy while the original
// keeps its lineweight of 5.
TEST_F(FormCommands, SaveAsWritesTheTableUnderTheNewNameAndMarksItSaved)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kCentre);
    Choose(CFormPage::IDC_LINEWEIGHT, 3);
    robot.OnModal(L"Save As", [](HWND, Robot& r) {
        r.Type(L"copy.stb");
        r.Press(VK_RETURN);
    });
    robot.ClickControl(m_pPage->m_hWnd, CFormPage::IDC_SAVE_AS);
    EXPECT_EQ(std::wstring(m_pDialog->GetTablePath().GetString()), PathOf("copy.stb"));
    EXPECT_EQ(WindowText(m_pDialog->m_hWnd), L"Plot Style Table Editor - copy.stb");
    const std::wstring original = m_path;
    // The fixture reads styles from m_path and derives the title of the closing question from it,
    // so it has to follow the editor to the new file before either is used.
    m_path = PathOf("copy.stb");
    EXPECT_EQ(StyleInFile(L"Centre")->get_lineweight(), 3);
    CloseEditor(IDCANCEL);
    EXPECT_EQ(m_nQuestions, 0);  // saved: nothing to ask
    m_path = original;
    EXPECT_EQ(StyleInFile(L"Centre")->get_lineweight(), 5);
}

// The path is changed from another tab, which shows that the Form View asks for the current path
// each time instead of keeping the one it was opened with.
TEST_F(FormCommands, SaveAsOffersThePathTheEditorHasNow)
{
    OpenExample("drafting-line-styles.stb");
    ClickTab(m_pDialog->m_hWnd, CTabrixDlg::kTabTableView, robot);
    robot.OnModal(L"Save As", [](HWND, Robot& r) {
        r.Type(L"elsewhere.stb");
        r.Press(VK_RETURN);
    });
    HWND tableSaveAs = PageControl(m_pDialog->m_hWnd, CFormPage::IDC_SAVE_AS);  // the Table View's comes first
    // Both pages have a button with this id. The check makes sure that the one found does not sit
    // on the Form View's page.
    ASSERT_NE(GetParent(tableSaveAs), GetParent(Control(CFormPage::IDC_STYLE_LIST)));
    robot.Click(tableSaveAs);
    m_path = PathOf("elsewhere.stb");
    ASSERT_EQ(std::wstring(m_pDialog->GetTablePath().GetString()), m_path);

    ClickTab(m_pDialog->m_hWnd, CTabrixDlg::kTabFormView, robot);
    std::wstring offered;
    // This replaces the earlier answer, which would have typed a name and saved again. The name
    // has to be read while the dialog is open.
    robot.OnModal(L"Save As", [&](HWND box, Robot& r) {
        offered = WindowText(GetDlgItem(box, kFileDialogNameId));
        r.Press(VK_ESCAPE);
    });
    robot.ClickControl(m_pPage->m_hWnd, CFormPage::IDC_SAVE_AS);
    EXPECT_EQ(offered, L"elsewhere");
}

// Colours refer to styles by object name, so a rename must change both together. The stores on
// leaving the tab and on closing check that the link survives being written twice.
TEST_F(FormCommands, ARenamedStyleKeepsTheColoursMappedToIt)
{
    OpenExample("convertible-with-normal.ctb");  // colour-dependent, with a standard style
    ASSERT_EQ(ItemText(2), L"Pen 3");
    Rename(2, L"Dark Red");
    ClickTab(m_pDialog->m_hWnd, CTabrixDlg::kTabGeneral, robot);  // stored once
    ClickTab(m_pDialog->m_hWnd, CTabrixDlg::kTabFormView, robot);
    // After the first store "Dark Red" is already the style's name, so this rename is no change
    // and must not disturb the mapping made before.
    Rename(2, L"Dark Red");  // the same name again, then a new one
    Rename(3, L"Deep Yellow");
    EXPECT_TRUE(m_refusals.empty());
    CloseEditor(IDOK);

    const auto saved = ReadTable(m_path);
    VX_String mapped;
    // Colours count from one and items from zero: item 2 is the style of colour 3. Colour 5 is
    // read as well, to show that a style that was not renamed keeps its mapping.
    saved->get_color_style_name(mapped, 3);
    EXPECT_EQ(mapped.str(), L"Dark_Red");
    saved->get_color_style_name(mapped, 4);
    EXPECT_EQ(mapped.str(), L"Deep_Yellow");
    saved->get_color_style_name(mapped, 5);
    EXPECT_EQ(mapped.str(), L"Pen_5");
    VX_Named_Object_List<VX_Plot_Style> styles;
    saved->get_styles(styles);
    EXPECT_EQ(styles.at(2)->get_object_name().str(), L"Dark_Red");
    EXPECT_EQ(styles.at(2)->get_name().str(), L"Dark Red");
    EXPECT_EQ(styles.at(3)->get_object_name().str(), L"Deep_Yellow");
}

// The standard style is the last item here, so a test for item 0 would protect the wrong one: Pen
// 1 must accept a new name and item 255 must refuse it.
TEST_F(FormCommands, InAColourTableWithNormalLastPenOneIsRenamedAndNormalIsNot)
{
    OpenExample("convertible-with-normal.ctb");
    Rename(0, L"Thin Black");
    EXPECT_TRUE(m_refusals.empty());
    EXPECT_EQ(ItemText(0), L"Thin Black");

    ClickStyle(kNormalAfterPens);
    robot.Press(VK_F2);
    EXPECT_EQ(List().GetEditControl(), nullptr);
    WithContextMenu(kNormalAfterPens, [](Robot& r) {
        EXPECT_FALSE(MenuItemEnabled(CFormPage::IDC_RENAME_STYLE));
        EXPECT_TRUE(MenuItemEnabled(CFormPage::ID_EDIT_COPY));
        r.Press(VK_ESCAPE);
    });
    CloseEditor(IDOK);

    const auto saved = ReadTable(m_path);
    VX_String mapped;
    saved->get_color_style_name(mapped, 1);
    EXPECT_EQ(mapped.str(), L"Thin_Black");
    VX_Named_Object_List<VX_Plot_Style> styles;
    saved->get_styles(styles);
    EXPECT_EQ(styles.at(kNormalAfterPens)->get_name().str(), L"Normal");
}

// A menu opened from the keyboard has no mouse position to go by, so it is placed at the lower
// left corner of the focused style's label.
TEST_F(FormCommands, ShiftF10OpensTheMenuAtTheFocusedStyle)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kPen7);
    CPoint menuAt;
    robot.OnModal(kPopupMenuClass, [&](HWND menu, Robot& r) {
        CRect rcMenu;
        GetWindowRect(menu, &rcMenu);
        // The position is taken inside the answer because the menu window is gone once the command
        // has been clicked.
        menuAt = rcMenu.TopLeft();
        ClickMenuCommand(r, CFormPage::ID_EDIT_COPY);
    });
    robot.Press(VK_F10, kShift);
    robot.Pump();
    EXPECT_EQ(m_pPage->GetCopyRecord().m_strName, CString(L"Pen 7"));
    CRect rcItem;
    List().GetItemRect(kPen7, rcItem, LVIR_LABEL);
    // GetItemRect gives client coordinates and GetWindowRect screen coordinates; they can be
    // compared only after this conversion.
    List().ClientToScreen(&rcItem);
    EXPECT_EQ(menuAt.x, rcItem.left);
    EXPECT_NEAR(menuAt.y, rcItem.bottom, 2);
}

}  // namespace
