// The Form View through the robot on the bundled examples: the controls show what the
// selected styles share and a change reaches every selected style but the standard one.
#include "tests/src/formview/FormViewFixture.h"

namespace
{

using namespace form_test;

// Item data of the blank entry that a combo box shows when the selected styles differ. ComboValue
// reports a box without a selection as kNoValue instead.
constexpr int kVaries = CFormComboBox::kVariesValue;

// Changing one property of a mixed selection must leave the other differing ones alone: both
// styles get lineweight 12, but their colours stay black and grey.
TEST_F(FormView, TwoStylesWithDifferentColoursShowTheBlankItemAndALineweightReachesBoth)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kOutline);
    ClickStyle(kHidden, kCtrl);
    EXPECT_EQ(ComboValue(CFormPage::IDC_COLOR), kVaries);
    EXPECT_EQ(ComboValue(CFormPage::IDC_LINEWEIGHT), kVaries);  // 18 and 9
    EXPECT_EQ(ComboValue(CFormPage::IDC_GRAYSCALE), 0);         // shared

    Choose(CFormPage::IDC_LINEWEIGHT, 12);
    // Selecting a third style checks two things at once: the edit stays with the styles it was
    // made for, and the controls load Centre's own 5 instead of keeping 12.
    ClickStyle(kCentre);
    EXPECT_EQ(Record(kOutline).m_nLineweight, 12);
    EXPECT_EQ(Record(kHidden).m_nLineweight, 12);
    EXPECT_EQ(Record(kOutline).m_crColor, 0x000000u);
    EXPECT_EQ(Record(kHidden).m_crColor, 0x808080u);
    EXPECT_EQ(Record(kCentre).m_nLineweight, 5);
    EXPECT_EQ(ComboValue(CFormPage::IDC_LINEWEIGHT), 5);

    CloseEditor(IDOK);
    EXPECT_EQ(m_nQuestions, 0);
    const std::string shown = ShowTable();
    EXPECT_NE(shown.find("Outline  (object name \"Outline\")\n     description: Visible edges, 0.70 mm\n"
                         "     colour 0,0,0 (palette colour), policy 4 (style colour)\n"
                         "     pen 0 (automatic), virtual pen 0 (automatic), screening 100\n"
                         "     linetype 31 (use object linetype), adaptive on, lineweight 12 (0.4 mm)"),
              std::string::npos)
        << shown;
    EXPECT_EQ(StyleInFile(L"Outline")->get_lineweight(), 12);
    EXPECT_EQ(StyleInFile(L"Hidden")->get_lineweight(), 12);
    EXPECT_EQ(StyleInFile(L"Hidden")->get_color_policy(), 4);
    EXPECT_EQ(StyleInFile(L"Centre")->get_lineweight(), 5);
}

// An empty description field is ambiguous: it can mean that the texts differ or that there is
// none. It may be written to the styles only after the user has typed in it.
TEST_F(FormView, DifferingDescriptionsStayUnlessTheUserTypesOne)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kOutline);
    ClickStyle(kHidden, kCtrl);
    EXPECT_EQ(Text(CFormPage::IDC_DESCRIPTION), L"");
    // Editing another property makes the page apply a change while the description field is blank,
    // which is when the two texts could be wiped by mistake.
    Choose(CFormPage::IDC_DITHER, 1);
    ClickStyle(kCentre);
    EXPECT_EQ(Record(kOutline).m_strDescription, CString(L"Visible edges, 0.70 mm"));
    EXPECT_EQ(Record(kHidden).m_strDescription, CString(L"Hidden edges, dashed"));
    EXPECT_EQ(Record(kHidden).m_nDither, 1);

    ClickStyle(kOutline);
    ClickStyle(kHidden, kCtrl);
    TypeInto(CFormPage::IDC_DESCRIPTION, L"Edges");
    ClickStyle(kCentre);
    EXPECT_EQ(Record(kOutline).m_strDescription, CString(L"Edges"));
    EXPECT_EQ(Record(kHidden).m_strDescription, CString(L"Edges"));
    EXPECT_EQ(Record(kCentre).m_strDescription, CString(L"Centre lines"));
}

// With pens 0 and 7 selected the field is blank. Typing a number and emptying it again has to end
// in the same state as not typing at all, while Home sets 0 for both.
TEST_F(FormView, AnEmptiedPenNumberLeavesThePensAndHomeMakesThemAutomatic)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kOutline);
    ClickStyle(kPen7, kCtrl);  // pens 0 and 7
    EXPECT_EQ(Text(CFormPage::IDC_PEN), L"");
    TypeInto(CFormPage::IDC_PEN, L"5 ");  // 5, then a blank empties the field again
    EXPECT_EQ(Text(CFormPage::IDC_PEN), L"");
    ClickStyle(kCentre);
    EXPECT_EQ(Record(kOutline).m_nPen, 0);
    EXPECT_EQ(Record(kPen7).m_nPen, 7);

    ClickStyle(kOutline);
    ClickStyle(kPen7, kCtrl);
    robot.Click(Control(CFormPage::IDC_PEN));
    robot.Press(VK_HOME);
    ClickStyle(kCentre);
    EXPECT_EQ(Record(kOutline).m_nPen, 0);
    EXPECT_EQ(Record(kPen7).m_nPen, 0);
    // Home gives both styles pen 0, but Outline had it already. A style counts as modified only if
    // its value really changed.
    EXPECT_TRUE(Record(kPen7).m_bModified);
    EXPECT_FALSE(Record(kOutline).m_bModified);
}

// The number edit must not swallow Escape, since the key has to close the editor as it does
// elsewhere in the dialog.
TEST_F(FormView, EscapeInANumberEditLeavesItsValueAndReachesTheDialog)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kPen7);
    robot.Click(Control(CFormPage::IDC_PEN));
    robot.Press(VK_ESCAPE);  // nothing changed: the editor closes without a question
    EXPECT_EQ(m_nQuestions, 0);
    // No button is clicked here, so the end message is taken by hand instead of through
    // CloseEditor.
    const std::optional<MSG> end = TakeEndMessage();
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->wParam, kCloseCancelled);
    EndEditor(m_pDialog, end->wParam);
    // TearDown closes any editor that is still set, so the pointer is cleared after the editor has
    // ended.
    m_pDialog = nullptr;
    EXPECT_EQ(StyleInFile(L"Pen 7")->get_physical_pen(), 7);
}

// Dither is switched on by the step down from 100, not by a value below 100: 100 to 99 turns it
// on, while 50 to 80 and 80 to 70 leave it off.
TEST_F(FormView, ScreeningFromAHundredSwitchesDitherOnAndFromEightyItDoesNot)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kOutline);  // screening 100, dither off
    ASSERT_EQ(ComboValue(CFormPage::IDC_DITHER), 0);
    TypeInto(CFormPage::IDC_SCREENING, L"99");
    EXPECT_EQ(ComboValue(CFormPage::IDC_DITHER), 1);

    ClickStyle(kHatch);  // screening 50, dither off
    TypeInto(CFormPage::IDC_SCREENING, L"80");
    // Going to another style and back makes the second entry start from a stored 80, not from the
    // 50 that the style had at first.
    ClickStyle(kCentre);
    ClickStyle(kHatch);
    TypeInto(CFormPage::IDC_SCREENING, L"70");
    EXPECT_EQ(ComboValue(CFormPage::IDC_DITHER), 0);
    ClickStyle(kCentre);
    EXPECT_EQ(Record(kOutline).m_nScreening, 99);
    EXPECT_EQ(Record(kOutline).m_nDither, 1);
    EXPECT_EQ(Record(kHatch).m_nScreening, 70);
    EXPECT_EQ(Record(kHatch).m_nDither, 0);
}

// The standard style blocks editing when it is selected alone. Together with another style the
// controls work, but the change passes it by.
TEST_F(FormView, TheStandardStyleAloneDisablesTheControlsAndIsNeverChanged)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kNormal);
    for (int id : {CFormPage::IDC_COLOR, CFormPage::IDC_PEN, CFormPage::IDC_PEN_SPIN, CFormPage::IDC_DESCRIPTION,
                   CFormPage::IDC_FILL_STYLE, CFormPage::IDC_DELETE_STYLE})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(CFormPage::IDC_ADD_STYLE));

    ClickStyle(kCentre, kCtrl);
    EXPECT_TRUE(Enabled(CFormPage::IDC_COLOR));
    // Delete follows a stricter rule than the property controls: one standard style in the
    // selection is enough to disable it.
    EXPECT_FALSE(Enabled(CFormPage::IDC_DELETE_STYLE));
    Choose(CFormPage::IDC_FILL_STYLE, 3);
    ClickStyle(kHidden);
    EXPECT_EQ(Record(kCentre).m_nFillStyle, 3);
    EXPECT_EQ(Record(kNormal).m_nFillStyle, 0);
    EXPECT_FALSE(Record(kNormal).m_bModified);
}

// The standard style has to be recognised by what it is and not by its position: item 0 is an
// ordinary pen here and Normal is item 255.
TEST_F(FormView, InAColourTableWithNormalLastPenOneIsEditedAndNormalNever)
{
    OpenExample("convertible-with-normal.ctb");
    ASSERT_EQ(ItemText(0), L"Pen 1");
    ASSERT_EQ(ItemText(kNormalAfterPens), L"Normal");
    const int controls[] = {CFormPage::IDC_COLOR, CFormPage::IDC_PEN, CFormPage::IDC_PEN_SPIN,
                            CFormPage::IDC_DESCRIPTION, CFormPage::IDC_END_STYLE};
    ClickStyle(0);
    for (int id : controls)
        EXPECT_TRUE(Enabled(id)) << id;
    Choose(CFormPage::IDC_END_STYLE, 3);

    ClickStyle(kNormalAfterPens);
    EXPECT_EQ(Record(0).m_nEndStyle, 3);
    for (int id : controls)
        EXPECT_FALSE(Enabled(id)) << id;

    // Adds Pen 2 to the selected Normal, so the join style below is set on a mixed selection and
    // may reach Pen 2 only.
    ClickStyle(1, kCtrl);
    EXPECT_TRUE(Enabled(CFormPage::IDC_JOIN_STYLE));
    Choose(CFormPage::IDC_JOIN_STYLE, 3);
    ClickStyle(2);
    EXPECT_EQ(Record(1).m_nJoinStyle, 3);
    EXPECT_FALSE(Record(kNormalAfterPens).m_bModified);
    CloseEditor(IDOK);

    VX_Named_Object_List<VX_Plot_Style> styles;
    ReadTable(m_path)->get_styles(styles);
    // The 255 pens and Normal make 256 styles, so none was lost or added by the store.
    ASSERT_EQ(styles.count(), 256u);
    // The record and the file number these styles differently: the 3 chosen for the end style and
    // for the join style is a 2 in the file. Normal's 4 and 5 are file values.
    EXPECT_EQ(styles.at(0)->get_end_style(), 2);
    EXPECT_EQ(styles.at(1)->get_join_style(), 2);
    const auto& normal = styles.at(kNormalAfterPens);
    EXPECT_EQ(normal->get_object_name().str(), L"Normal");
    EXPECT_EQ(normal->get_end_style(), 4);
    EXPECT_EQ(normal->get_join_style(), 5);
}

// This table has no standard style, so item 0 must not be treated as one. Its styles are fixed by
// the colours, which is why Add and Delete are disabled even though the properties can be edited.
TEST_F(FormView, InAColourNumberedTableItemZeroIsColourOnesStyleAndIsEdited)
{
    OpenExample("all-black-seven-lineweights.ctb");
    EXPECT_EQ(List().GetItemCount(), 255);
    EXPECT_EQ(ItemText(0), L"Colour 1");
    EXPECT_EQ(SelectedItems(), std::vector<int>{0});
    EXPECT_TRUE(Enabled(CFormPage::IDC_COLOR));
    for (int id : {CFormPage::IDC_ADD_STYLE, CFormPage::IDC_DELETE_STYLE})
        EXPECT_FALSE(Enabled(id)) << id;
    Choose(CFormPage::IDC_END_STYLE, 3);
    ClickStyle(1);
    EXPECT_EQ(Record(0).m_nEndStyle, 3);
    CloseEditor(IDOK);

    VX_Named_Object_List<VX_Plot_Style> styles;
    ReadTable(m_path)->get_styles(styles);
    ASSERT_EQ(styles.count(), 255u);
    EXPECT_EQ(styles.at(0)->get_end_style(), 2);
    // The neighbouring style still has its 4, so the edit went to the selected item alone.
    EXPECT_EQ(styles.at(1)->get_end_style(), 4);
}

TEST_F(FormView, CancelAfterAnEditAsksAndNoLeavesTheFileAsItWas)
{
    const std::wstring path = CopyExample("drafting-line-styles.stb");
    // The bytes are read before the editor opens the file, so opening it is covered by the
    // comparison as well. That is why the copy and the opening are separate steps here.
    const std::string before = FileBytes(path);
    Open(path);
    ClickStyle(kCentre);
    Choose(CFormPage::IDC_COLOR, 0x00FF00);
    CloseEditor(IDCANCEL, IDNO);
    EXPECT_EQ(m_nQuestions, 1);
    EXPECT_EQ(FileBytes(path), before);
}

// Two styles with different values leave some controls blank. Leaving the tab must not take these
// blanks for edits, or the table would be marked as changed and closing would ask.
TEST_F(FormView, LeavingTheTabWithoutAChangeStoresNothing)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kCentre);
    ClickStyle(kHidden, kCtrl);
    ClickTab(m_pDialog->m_hWnd, CTabrixDlg::kTabGeneral, robot);
    EXPECT_FALSE(m_pDialog->HasUnsavedChangesFlag());
    CloseEditor(IDCANCEL);
    EXPECT_EQ(m_nQuestions, 0);
}

// Leaving the tab stores the edit in the table but not in the file, so the flag is set and Cancel
// still has to ask.
TEST_F(FormView, ACommittedEditIsKeptWhenTheTabIsLeftAndShownWhenItComesBack)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kHatch);
    TypeInto(CFormPage::IDC_SCREENING, L"30");
    ClickTab(m_pDialog->m_hWnd, CTabrixDlg::kTabGeneral, robot);  // stores without another click
    EXPECT_TRUE(m_pDialog->HasUnsavedChangesFlag());
    ClickTab(m_pDialog->m_hWnd, CTabrixDlg::kTabFormView, robot);
    robot.Advance(50);
    // The selection is kept along with the value; otherwise the field below would show another
    // style's screening.
    EXPECT_EQ(SelectedItems(), std::vector<int>{kHatch});
    EXPECT_EQ(Text(CFormPage::IDC_SCREENING), L"30");
    CloseEditor(IDCANCEL, IDNO);
    EXPECT_EQ(m_nQuestions, 1);
}

// The unnamed style sits in the middle, so list and table positions part: list item 1 is the
// table's style 2. Storing by list position would overwrite the unnamed one.
TEST_F(FormView, StylesWithoutANameAreNotListedAndSurviveAStore)
{
    auto table = TableOf(false, 3);
    VX_Named_Object_List<VX_Plot_Style> styles;
    table->get_styles(styles);
    styles.at(1)->set_name(L"");
    // A value of its own lets the check at the end tell whether this style came through the store
    // untouched.
    styles.at(1)->set_lineweight(7);
    table->set_styles(styles);
    Open(WriteTable("unnamed.stb", table));
    ASSERT_EQ(List().GetItemCount(), 2);
    EXPECT_EQ(ItemText(1), L"Style_3");
    ClickStyle(1);
    Choose(CFormPage::IDC_LINEWEIGHT, 20);
    CloseEditor(IDOK);

    VX_Named_Object_List<VX_Plot_Style> saved;
    ReadTable(m_path)->get_styles(saved);
    ASSERT_EQ(saved.count(), 3u);
    EXPECT_EQ(saved.at(1)->get_name(), VX_String(L""));
    EXPECT_EQ(saved.at(1)->get_lineweight(), 7);
    EXPECT_EQ(saved.at(2)->get_name(), VX_String(L"Style_3"));
    EXPECT_EQ(saved.at(2)->get_lineweight(), 20);
}

TEST_F(FormView, TheListAndItsColumnGrowWithTheEditor)
{
    OpenExample("drafting-line-styles.stb");
    CRect rcList;
    List().GetClientRect(rcList);
    const int nColumn = List().GetColumnWidth(0);
    EXPECT_GT(nColumn, rcList.Width() / 2);
    m_pDialog->SetWindowPos(nullptr, 0, 0, 900, 700, SWP_NOZORDER | SWP_NOMOVE);
    robot.Pump();
    CRect rcGrown;
    List().GetClientRect(rcGrown);
    // The list has to grow for the column check below to mean something; with no growth at all
    // both differences would be zero and equal.
    EXPECT_GT(rcGrown.Width(), rcList.Width());
    EXPECT_GT(rcGrown.Height(), rcList.Height());
    EXPECT_EQ(List().GetColumnWidth(0) - nColumn, rcGrown.Width() - rcList.Width());
}

// Return belongs to the description edit and must not press the default button. The table keeps
// the text on one line, so the line break is stored as a single blank.
TEST_F(FormView, ReturnInTheDescriptionBreaksTheLineAndTheTableGetsABlank)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kCentre);
    robot.Click(Control(CFormPage::IDC_DESCRIPTION));
    robot.Press('A', kCtrl);
    robot.Type(L"Axes");
    robot.Press(VK_RETURN);
    robot.Type(L"and centres");
    EXPECT_FALSE(TakeEndMessage().has_value());
    CloseEditor(IDOK);
    EXPECT_EQ(StyleInFile(L"Centre")->get_description().str(), L"Axes and centres");
}

// After the edit the combo box shows 9, but Normal still holds 0. When Hidden joins, the merge has
// to use the records 0, 9 and 9, which differ, and not compare Hidden's 9 with the 9 on display.
TEST_F(FormView, AStyleJoiningAfterAnEditIsMergedWithWhatTheStylesHold)
{
    OpenExample("drafting-line-styles.stb");
    ClickStyle(kNormal);
    ClickStyle(kCentre, kCtrl);  // lineweights 0 and 5
    Choose(CFormPage::IDC_LINEWEIGHT, 9);
    ClickStyle(kHidden, kCtrl);  // 9, like Centre now; the standard style kept its 0
    EXPECT_EQ(Record(kCentre).m_nLineweight, 9);
    EXPECT_EQ(Record(kNormal).m_nLineweight, 0);
    EXPECT_EQ(ComboValue(CFormPage::IDC_LINEWEIGHT), CFormComboBox::kVariesValue);
    ClickStyle(kNormal, kCtrl);  // Normal leaves: Centre and Hidden share 9
    EXPECT_EQ(ComboValue(CFormPage::IDC_LINEWEIGHT), 9);
    // The selection lists its items in the order they were clicked, so Centre (3) comes before
    // Hidden (2).
    EXPECT_EQ(m_pPage->GetSelection().Items(), (std::vector<int>{kCentre, kHidden}));
}

}  // namespace
