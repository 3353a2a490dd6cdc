// The property combo boxes through the robot, in a dialog as the Form View holds them:
// lists and values, Escape in the grid, the choose-another-colour item and the colour
// dialog, custom colours, lineweight texts and greyed images.
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/tintdlg/TintControls.h"
#include "hostlibs/tintdlg/TintDialogIds.h"
#include "platform/base/Color.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/ListBox.h"
#include "platform/ctl/TabControl.h"
#include "platform/dlg/Dialog.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/mfc/Afx.h"
#include "platform/testkit/Robot.h"
#include "src/controls/FormBoolComboBox.h"
#include "src/controls/FormColorComboBox.h"
#include "src/controls/FormEndStyleComboBox.h"
#include "src/controls/FormFillStyleComboBox.h"
#include "src/controls/FormJoinStyleComboBox.h"
#include "src/controls/FormLineTypeComboBox.h"
#include "src/controls/FormLineWeightComboBox.h"
#include "src/main/ColorDialog.h"
#include "src/main/PaletteTable.h"
#include "src/main/SharedPalette.h"
#include "tests/resources/ResourceLibraryFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace
{

// The ids run without a gap from 1001 to 1007. OnCommand and the loop over the combo boxes treat
// kColorId as the first and kBoolId as the last, so a new id belongs between them.
enum : int
{
    kColorId = 1001,
    kLinetypeId,
    kLineweightId,
    kEndStyleId,
    kJoinStyleId,
    kFillStyleId,
    kBoolId,
};

constexpr const wchar_t* kTitle = L"Property combo boxes";
constexpr const wchar_t* kColorDialogTitle = L"Select Colour";
// CBS_HASSTRINGS makes an owner-drawn combo box keep its item texts, which GetLBText reads back in
// ItemText; without it only the item data would be stored.
constexpr DWORD kOwnerDrawnList = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;

DialogItemTemplate ComboItem(int nId, short y, DWORD style = kOwnerDrawnList)
{
    DialogItemTemplate item;
    item.className = WC_COMBOBOX;
    item.id = nId;
    item.style = style | WS_VISIBLE | WS_CHILD;
    item.x = 10;
    item.y = y;
    item.cx = 150;
    // The height of a drop-down combo box includes its opened list, so 120 units do not clash with
    // rows that are 18 units apart.
    item.cy = 120;
    return item;
}

DialogTemplate ComboTemplate()
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.cx = 170;
    t.cy = 150;
    t.title = kTitle;
    // The order of the items is also the tab order. The last box has no owner-draw styles, and a
    // box of that kind keeps its texts without CBS_HASSTRINGS.
    t.items = {
        ComboItem(kColorId, 8),
        ComboItem(kLinetypeId, 26),
        ComboItem(kLineweightId, 44),
        ComboItem(kEndStyleId, 62),
        ComboItem(kJoinStyleId, 80),
        ComboItem(kFillStyleId, 98),
        ComboItem(kBoolId, 116, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
    };
    return t;
}

// One WM_COMMAND of a combo box, recorded on arrival. The value is stored with it because the
// control may have moved on by the time a test looks.
struct Notification
{
    int nId;
    WORD nCode;
    int nValue;  // the combo box's value when the notification arrived
};

// Holds one combo box of each class and keeps a log of what they tell their parent. The controls
// are members, so fields such as m_pTable or m_hPalette can be set before the window exists.
class CComboDialog : public CDialog
{
public:
    explicit CComboDialog(const DialogTemplate* pTemplate) : CDialog(pTemplate) {}

    CFormColorComboBox m_color;
    CFormLineTypeComboBox m_linetype;
    CFormLineWeightComboBox m_lineweight;
    CFormEndStyleComboBox m_endStyle;
    CFormJoinStyleComboBox m_joinStyle;
    CFormFillStyleComboBox m_fillStyle;
    CFormBoolComboBox m_bool;
    std::vector<Notification> m_notifications;

    CFormComboBox* Combo(int nId)
    {
        // FromHandlePermanent finds only windows that are attached to a C++ object, and the cast
        // gives null for any other class. The result is therefore null until DDX_Control has
        // attached the box.
        return DYNAMIC_DOWNCAST(CFormComboBox, CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, nId)));
    }
    // The selection changes the parent heard of, from one combo box.
    int SelChanges(int nId) const
    {
        int n = 0;
        for (const Notification& note : m_notifications)
            n += note.nId == nId && note.nCode == CBN_SELCHANGE;
        return n;
    }
    // The notifications of one combo box, focus changes left out.
    std::vector<WORD> Codes(int nId) const
    {
        std::vector<WORD> codes;
        for (const Notification& note : m_notifications)
            if (note.nId == nId && note.nCode != CBN_SETFOCUS && note.nCode != CBN_KILLFOCUS)
                codes.push_back(note.nCode);
        return codes;
    }

protected:
    // The first exchange, made while the dialog initialises, attaches the members to the controls
    // of the template. Each id here needs its item in ComboTemplate.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, kColorId, m_color);
        DDX_Control(pDX, kLinetypeId, m_linetype);
        DDX_Control(pDX, kLineweightId, m_lineweight);
        DDX_Control(pDX, kEndStyleId, m_endStyle);
        DDX_Control(pDX, kJoinStyleId, m_joinStyle);
        DDX_Control(pDX, kFillStyleId, m_fillStyle);
        DDX_Control(pDX, kBoolId, m_bool);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const int nId = LOWORD(wParam);
        if (nId >= kColorId && nId <= kBoolId)
        {
            // The entry is made before the base class handles the message, so the value is the one
            // an owner would read in its own handler. A notification from a box that is not
            // attached yet is recorded with 0, which is also a valid value.
            CFormComboBox* pCombo = Combo(nId);
            m_notifications.push_back({nId, HIWORD(wParam), pCombo ? pCombo->GetValue() : 0});
        }
        return CDialog::OnCommand(wParam, lParam);
    }
};

std::vector<int> ItemData(const CComboBox& combo)
{
    std::vector<int> data;
    // The cast to int brings the item data of the varies item back as -1, although the control
    // returns it as an unsigned number.
    for (int i = 0; i < combo.GetCount(); ++i)
        data.push_back(static_cast<int>(combo.GetItemData(i)));
    return data;
}

CString ItemText(const CComboBox& combo, int nIndex)
{
    CString strText;
    combo.GetLBText(nIndex, strText);
    return strText;
}

// The drop-down list is a window of its own, so clicks and pixel reads on its items need this
// handle and not the combo box's.
HWND ListOf(const CComboBox& combo)
{
    COMBOBOXINFO info;
    combo.GetComboBoxInfo(&info);
    return info.hwndList;
}

// The rectangle is that of the selection field without the drop-down button, in the client
// coordinates of the combo box, as PixelAt is given them.
CRect FieldOf(const CComboBox& combo)
{
    COMBOBOXINFO info;
    combo.GetComboBoxInfo(&info);
    return CRect(info.rcItem);
}

CPoint ListItemCentre(HWND hList, int nIndex)
{
    // The rectangle is in client coordinates of the list and follows its scroll position, so the
    // item has to be in view for a click on its centre to hit it.
    RECT rect{};
    SendMessage(hList, LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&rect));
    return CRect(rect).CenterPoint();
}

// A modal loop's own pumping, for looking at the dialog between keys inside an answer.
void PumpModal()
{
    MSG msg;
    // PeekMessage returns at once when the queue is empty, so the loop ends there and the answer
    // can go on.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        // Keys are offered to PreTranslateMessage first, from the focused control up through its
        // parents. The Escape and open-list tests depend on this step; plain dispatching would go
        // past it.
        if (AfxPreTranslateMessage(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void PumpColorDialog(HWND hDialog)
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        // IsDialogMessage handles the dialog keys, such as Tab and Return, and dispatches what it
        // takes, so such a message must not be dispatched again.
        if (IsDialogMessage(hDialog, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// Answers the colour dialog with index colour nIndex from its index page.
Robot::Answer ChooseIndexColor(int nIndex)
{
    // The answer runs only when the dialog is open, long after this function has returned, so the
    // index is captured by value.
    return [nIndex](HWND hDialog, Robot& robot) {
        HWND hTabs = GetDlgItem(hDialog, kTintTabsId);
        RECT tab{};
        SendMessage(hTabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab));
        robot.Click(hTabs, CRect(tab).CenterPoint());
        // The click on the tab is still in the queue. It must be worked off before the grid is
        // measured, so that the index page is the one showing.
        PumpColorDialog(hDialog);
        RECT cell{};
        // The cell number is the colour number itself: 7 picks black and 8 picks the grey 0x808080
        // in the tests below.
        SendDlgItemMessage(hDialog, kTintGridId, TSG_GETCELLRECT, static_cast<WPARAM>(nIndex),
                           reinterpret_cast<LPARAM>(&cell));
        robot.Click(GetDlgItem(hDialog, kTintGridId), CRect(cell).CenterPoint());
        robot.ClickControl(hDialog, IDOK);
    };
}

// Answers the colour dialog with a true colour typed into its red, green and blue edits.
Robot::Answer TypeTrueColor(int nRed, int nGreen, int nBlue)
{
    return [=](HWND hDialog, Robot& robot) {
        HWND hTabs = GetDlgItem(hDialog, kTintTabsId);
        RECT tab{};
        SendMessage(hTabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
        robot.Click(hTabs, CRect(tab).CenterPoint());
        // The page with the three edits has to be showing before they are emptied and take the
        // focus.
        PumpColorDialog(hDialog);
        // Digits are typed into whatever an edit holds, so the values the dialog starts with are
        // removed first.
        for (int nId : {kTintRedId, kTintGreenId, kTintBlueId})
            SetDlgItemText(hDialog, nId, L"");
        // Only the red edit is focused directly. Tab then leads to green and blue, so the typing
        // relies on that tab order, and Return at the end accepts the dialog.
        SetFocus(GetDlgItem(hDialog, kTintRedId));
        robot.Type(std::to_wstring(nRed));
        robot.Press(VK_TAB);
        robot.Type(std::to_wstring(nGreen));
        robot.Press(VK_TAB);
        robot.Type(std::to_wstring(nBlue));
        robot.Press(VK_RETURN);
    };
}

// Opens the dialog with the resource library active, since the combo boxes take their texts and
// images from it. A test either calls OpenModeless and drives the robot from outside, or registers
// an answer and calls DoModal when keys must run inside a modal loop.
class FormComboBoxes : public ResourceLibrary
{
protected:
    void SetUp() override
    {
        ResourceLibrary::SetUp();
        UseLibrary();
        InitCommonControls();
        m_pTable = VX_Smart_Pointer<VX_Style_Sheet_Configuration>(new VX_Style_Sheet_Imp(true));
        // Table entry n is shown as list item n + 1, because item 0 is the use-object text: entry
        // 0 with 0.25 becomes item 1. The values are in millimetres.
        m_pTable->set_value_of_lineweight(0, 0.25);
        m_pTable->set_value_of_lineweight(1, 25.4);
        m_pTable->set_value_of_lineweight(2, 2.0);
        // The table is handed over before any window is created, so the list that the dialog opens
        // with already shows these weights.
        m_dialog.m_lineweight.m_pTable = m_pTable;
    }
    void TearDown() override
    {
        // The window goes first, while the library behind its controls is still loaded; the base
        // class frees that library at the end. After DoModal the handle is null and there is
        // nothing to destroy.
        if (m_dialog.m_hWnd)
            m_dialog.DestroyWindow();
        FreeColorDialogLibrary();
        ResourceLibrary::TearDown();
    }
    void OpenModeless()
    {
        ASSERT_TRUE(m_dialog.CreateIndirect(&m_template));
        m_dialog.ShowWindow(SW_SHOW);
        m_robot.Pump();
    }
    // Opens the colour combo box's list and clicks item nIndex.
    void ChooseFromList(CComboBox& combo, int nIndex)
    {
        // The item is measured only after this click has opened the list, because the colour box
        // adds its choose item, index 8, on opening.
        m_robot.Click(combo.m_hWnd);
        ASSERT_TRUE(combo.GetDroppedState());
        m_robot.Click(ListOf(combo), ListItemCentre(ListOf(combo), nIndex));
    }

    Robot m_robot;
    // m_dialog keeps the address of this template, and members are initialised in the order of
    // their declaration, so the template has to stay above the dialog.
    DialogTemplate m_template = ComboTemplate();
    CComboDialog m_dialog{&m_template};
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> m_pTable;
};

// ---- Lists and values ---------------------------------------------------------------------

TEST_F(FormComboBoxes, EachClassListsItsValuesInOrderAndStartsOnItemZero)
{
    OpenModeless();
    const std::vector<int> positions5 = {0, 1, 2, 3, 4};
    // A COLORREF has red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue. White is the
    // value of the use-object item.
    EXPECT_EQ(ItemData(m_dialog.m_color),
              (std::vector<int>{0xFFFFFF, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0x000000}));
    EXPECT_EQ(ItemText(m_dialog.m_color, 0), L"Use object colour");
    EXPECT_EQ(ItemText(m_dialog.m_color, 7), L"Black");
    // Item 0 and 31 linetypes make 32, and the data of each linetype equals its position, as the
    // check of item 31 shows.
    EXPECT_EQ(m_dialog.m_linetype.GetCount(), 32);
    EXPECT_EQ(ItemText(m_dialog.m_linetype, 0), L"Use object linetype");
    EXPECT_EQ(ItemText(m_dialog.m_linetype, 31), L"Dash, short dash, wide gaps");
    EXPECT_EQ(static_cast<int>(m_dialog.m_linetype.GetItemData(31)), 31);
    EXPECT_EQ(ItemData(m_dialog.m_endStyle), positions5);
    EXPECT_EQ(ItemData(m_dialog.m_joinStyle), positions5);
    EXPECT_EQ(ItemText(m_dialog.m_joinStyle, 1), L"Mitre");
    EXPECT_EQ(ItemData(m_dialog.m_fillStyle), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(ItemText(m_dialog.m_fillStyle, 2), L"Checkerboard");
    EXPECT_EQ(ItemData(m_dialog.m_bool), (std::vector<int>{0, 1}));
    EXPECT_EQ(ItemText(m_dialog.m_bool, 1), L"On");
    EXPECT_EQ(m_dialog.m_lineweight.GetCount(), 28);
    for (int nId = kColorId; nId <= kBoolId; ++nId)
    {
        EXPECT_EQ(m_dialog.Combo(nId)->GetCurSel(), 0) << nId;
        // The object keeps m_nCurIndex beside the selection of the control itself; both have to
        // start on item 0.
        EXPECT_EQ(m_dialog.Combo(nId)->m_nCurIndex, 0) << nId;
    }
}

TEST_F(FormComboBoxes, ItemHeightsFollowTheFontAndTheImages)
{
    OpenModeless();
    CFormLineTypeComboBox& linetype = m_dialog.m_linetype;
    EXPECT_GT(linetype.m_nItemHeight, 3);
    // Index -1 asks for the height of the selection field, which must match that of the list
    // items.
    EXPECT_EQ(linetype.GetItemHeight(-1), linetype.m_nItemHeight);
    EXPECT_EQ(linetype.GetItemHeight(0), linetype.m_nItemHeight);
    EXPECT_EQ(linetype.GetSampleWidth(), 3 * linetype.m_nItemHeight);
    // Strips of five 24 x 12 end images, 16 x 12 joins and ten 12 x 12 fills.
    EXPECT_EQ(m_dialog.m_endStyle.m_nImageWidth, 24);
    EXPECT_EQ(m_dialog.m_endStyle.m_nImageHeight, 12);
    EXPECT_EQ(m_dialog.m_joinStyle.GetSampleWidth(), 16);
    EXPECT_EQ(m_dialog.m_fillStyle.m_nImageHeight, 12);
    // The taller of text and image decides, plus one pixel. A linetype height of 10 gives max(9,
    // 12) + 1 = 13, and a height of 17 gives max(16, 12) + 1 = 17.
    EXPECT_EQ(m_dialog.m_endStyle.m_nItemHeight, std::max(linetype.m_nItemHeight - 1, 12) + 1);
    EXPECT_EQ(m_dialog.m_lineweight.GetSampleWidth(), std::max(m_dialog.m_lineweight.m_nItemHeight, 26));
}

TEST_F(FormComboBoxes, SetValueSelectsTheItemOrReportsFalseAndKeepsTheSelection)
{
    OpenModeless();
    CFormLineTypeComboBox& linetype = m_dialog.m_linetype;
    EXPECT_TRUE(linetype.SetValue(5));
    EXPECT_EQ(linetype.GetCurSel(), 5);
    EXPECT_EQ(linetype.m_nCurIndex, 5);
    // The values run from 0 to 31, so 40 is not found. m_nCurIndex becomes -1 while the control
    // still shows item 5, and GetValue follows what is shown.
    EXPECT_FALSE(linetype.SetValue(40));
    EXPECT_EQ(linetype.GetCurSel(), 5) << "the visible selection stays";
    EXPECT_EQ(linetype.m_nCurIndex, -1);
    EXPECT_EQ(linetype.GetValue(), 5);
    linetype.SetCurSel(-1);
    EXPECT_EQ(linetype.GetValue(), CFormComboBox::kNoValue);
    EXPECT_EQ(m_dialog.SelChanges(kLinetypeId), 0) << "values set by the program send nothing";
}

TEST_F(FormComboBoxes, TheVariesItemIsABlankFirstItemWithDataMinusOne)
{
    OpenModeless();
    CFormEndStyleComboBox& endStyle = m_dialog.m_endStyle;
    endStyle.SetValue(3);
    // The flag is set first and Refresh then rebuilds the list from it. The blank item pushes the
    // others down by one, so value 3 moves from index 3 to index 4 and has to be found by its
    // data.
    endStyle.m_bVaries = TRUE;
    endStyle.Refresh();
    EXPECT_EQ(ItemData(endStyle), (std::vector<int>{-1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(ItemText(endStyle, 0), L" ");
    EXPECT_EQ(endStyle.GetValue(), 3) << "Refresh selects the value again";
    EXPECT_TRUE(endStyle.SetValue(CFormComboBox::kVariesValue));
    EXPECT_EQ(endStyle.GetCurSel(), 0);
    // The selected item is now the varies item with data -1, which no item carries once the list
    // is rebuilt.
    endStyle.m_bVaries = FALSE;
    endStyle.Refresh();
    EXPECT_EQ(endStyle.GetCurSel(), 0) << "a value that is gone falls back to item 0";
    EXPECT_EQ(endStyle.GetValue(), 0);
}

TEST_F(FormComboBoxes, ComboBoxesMadeByCreateTakeTheParentsFontAndInitialiseThemselves)
{
    OpenModeless();
    CFormFillStyleComboBox created;
    // This box does not go through DDX_Control, so it has to set itself up while it is being
    // created. Its id 2000 lies outside the range that OnCommand logs.
    ASSERT_TRUE(created.Create(kOwnerDrawnList | WS_CHILD | WS_VISIBLE, CRect(10, 200, 200, 400), &m_dialog, 2000));
    EXPECT_EQ(created.m_nComboFlags & CFormComboBox::kFlagCreated, CFormComboBox::kFlagCreated);
    EXPECT_EQ(created.GetFont()->GetSafeHandle(), m_dialog.GetFont()->GetSafeHandle());
    EXPECT_EQ(created.GetCount(), 10);
    EXPECT_EQ(created.GetItemHeight(-1), created.m_nItemHeight);
    EXPECT_EQ(m_dialog.m_color.m_nComboFlags & CFormComboBox::kFlagCreated, 0) << "attached to a dialog control";
    // The object is local and ends before its parent window does, so its window is destroyed here
    // while the object is still whole.
    created.DestroyWindow();
}

// ---- Escape -------------------------------------------------------------------------------

TEST_F(FormComboBoxes, EscapeInTheGridRestoresTheOpeningValueAndNotifiesOnce)
{
    CFormLineTypeComboBox& linetype = m_dialog.m_linetype;
    bool bOpenAfterEscape = false;
    // DoModal below returns only after this answer has closed the dialog, so the locals captured
    // by reference are still alive when it runs.
    m_robot.OnModal(kTitle, [&](HWND, Robot& robot) {
        // These fields put the box into the state of a grid editor that was opened on value 3;
        // Escape compares against that opening value.
        linetype.m_bInGrid = TRUE;
        linetype.SetValue(3);
        linetype.m_nOpeningValue = 3;
        linetype.SetFocus();
        // With the list closed, the key moves the selection itself, from 3 to 4, and sends one
        // selection change.
        robot.Press(VK_DOWN);
        PumpModal();
        EXPECT_EQ(linetype.GetValue(), 4);
        EXPECT_EQ(m_dialog.SelChanges(kLinetypeId), 1);
        // The log is emptied so that the codes checked next can only come from the Escape.
        m_dialog.m_notifications.clear();
        robot.Press(VK_ESCAPE);
        PumpModal();
        bOpenAfterEscape = m_dialog.IsWindowVisible() != FALSE;
        EXPECT_EQ(linetype.GetValue(), 3);
        EXPECT_EQ(linetype.m_nCurIndex, 3);
        ASSERT_EQ(m_dialog.Codes(kLinetypeId), std::vector<WORD>{CBN_SELCHANGE});
        for (const Notification& note : m_dialog.m_notifications)
        {
            if (note.nCode == CBN_SELCHANGE)
            {
                EXPECT_EQ(note.nValue, 3) << "the owner reads the restored value";
            }
        }
        m_dialog.m_notifications.clear();
        // This key is not pumped here. It stays for the dialog's own modal loop, which closes the
        // dialog with IDCANCEL after the answer has returned.
        robot.Press(VK_ESCAPE);  // nothing changed: the dialog's own Escape
    });
    EXPECT_EQ(m_dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(bOpenAfterEscape) << "the restoring Escape was taken by the combo box";
    EXPECT_EQ(m_dialog.SelChanges(kLinetypeId), 0) << "an Escape without a change notifies nothing";
    // Without this count, an answer that never ran would leave its checks unnoticed.
    EXPECT_EQ(m_robot.AnswersRun(), 1);
}

// Outside the grid no editor opened the combo box, so there is no opening value to go
// back to: Escape is the dialog's.
TEST_F(FormComboBoxes, EscapeOutsideTheGridLeavesTheValueAndClosesTheDialog)
{
    CFormLineTypeComboBox& linetype = m_dialog.m_linetype;
    m_robot.OnModal(kTitle, [&](HWND, Robot& robot) {
        linetype.SetValue(5);
        linetype.SetFocus();
        // m_bInGrid is not set in this test, so the first Escape already ends DoModal, although
        // the value was changed to 5 before.
        robot.Press(VK_ESCAPE);
    });
    EXPECT_EQ(m_dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(m_dialog.SelChanges(kLinetypeId), 0);
}

// A grid moves between its cells with the arrow keys and Return; the open list of its
// editor takes those keys first.
class CGridLikeDialog : public CComboDialog
{
public:
    using CComboDialog::CComboDialog;
    int m_nNavigationKeys = 0;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Returning TRUE swallows the key before it is dispatched, so a closed combo box does not
        // see it. F4 and Escape are not taken and reach the controls as usual.
        if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_RETURN))
        {
            ++m_nNavigationKeys;
            return TRUE;
        }
        return CComboDialog::PreTranslateMessage(pMsg);
    }
};

TEST_F(FormComboBoxes, KeysOfTheOpenListGoToTheComboBoxBeforeItsParent)
{
    // The test has a dialog of its own from the same template. m_dialog never gets a window here,
    // so TearDown skips it.
    CGridLikeDialog grid(&m_template);
    CFormEndStyleComboBox& endStyle = grid.m_endStyle;
    m_robot.OnModal(kTitle, [&](HWND, Robot& robot) {
        endStyle.SetFocus();
        robot.Press(VK_DOWN);
        PumpModal();
        EXPECT_EQ(grid.m_nNavigationKeys, 1) << "a closed combo box leaves the key to its parent";
        EXPECT_EQ(endStyle.GetValue(), 0);
        // F4 opens the list, two steps lead from item 0 to item 2, and Return commits it. The
        // count stays at 1 because the focused box is asked before its parent and keeps these
        // three keys.
        robot.Press(VK_F4);
        robot.Press(VK_DOWN);
        robot.Press(VK_DOWN);
        robot.Press(VK_RETURN);
        PumpModal();
        EXPECT_EQ(grid.m_nNavigationKeys, 1);
        EXPECT_FALSE(endStyle.GetDroppedState());
        EXPECT_EQ(endStyle.GetValue(), 2);
        EXPECT_EQ(endStyle.m_nCurIndex, 2);
        robot.Press(VK_ESCAPE);
    });
    EXPECT_EQ(grid.DoModal(), IDCANCEL);
}

// ---- The choose-another-colour item and the colour dialog ----------------------------------

TEST_F(FormComboBoxes, TheChooseColourItemExistsOnlyWhileTheListIsOpen)
{
    OpenModeless();
    CFormColorComboBox& color = m_dialog.m_color;
    EXPECT_EQ(color.GetCount(), 8);
    m_robot.Click(color.m_hWnd);
    ASSERT_TRUE(color.GetDroppedState());
    // The ninth item is the choose item, told apart by its data kMoreValue and not by its text. It
    // has to go again when the list closes, or it could stay selected as a colour.
    ASSERT_EQ(color.GetCount(), 9);
    EXPECT_EQ(static_cast<int>(color.GetItemData(8)), CFormComboBox::kMoreValue);
    EXPECT_EQ(ItemText(color, 8), L"Select Colour...");
    m_robot.Press(VK_ESCAPE);
    EXPECT_FALSE(color.GetDroppedState());
    EXPECT_EQ(color.GetCount(), 8);
    EXPECT_EQ(color.GetValue(), 0xFFFFFF);
    // Other classes never offer it.
    m_robot.Click(m_dialog.m_endStyle.m_hWnd);
    EXPECT_EQ(m_dialog.m_endStyle.GetCount(), 5);
    m_robot.Press(VK_ESCAPE);
}

TEST_F(FormComboBoxes, ChoosingAnItemOfTheOpenListCommitsIt)
{
    OpenModeless();
    CFormColorComboBox& color = m_dialog.m_color;
    ChooseFromList(color, 2);
    EXPECT_EQ(color.GetValue(), 0x00FFFF);
    EXPECT_EQ(color.m_nCurIndex, 2);
    EXPECT_EQ(color.GetCount(), 8);
    // The selection change comes last, after the list has closed, so an owner that reads the value
    // there gets the final one.
    EXPECT_EQ(m_dialog.Codes(kColorId), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(m_robot.AnswersRun(), 0) << "no colour dialog for a listed colour";
}

TEST_F(FormComboBoxes, TheSeventhStandardColourFromTheDialogSelectsItsItemWithoutACustomEntry)
{
    OpenModeless();
    CFormColorComboBox& color = m_dialog.m_color;
    color.SetValue(0x0000FF);
    // The answer must be registered before the click on the item, because the colour dialog opens
    // and closes inside ChooseFromList.
    m_robot.OnModal(kColorDialogTitle, ChooseIndexColor(7));
    ChooseFromList(color, 8);
    EXPECT_EQ(m_robot.AnswersRun(), 1);
    EXPECT_EQ(color.GetValue(), 0x000000);
    EXPECT_EQ(color.GetCurSel(), 7);
    EXPECT_EQ(color.m_nCurIndex, 7);
    EXPECT_EQ(color.m_nCustomCount, 0);
    EXPECT_EQ(color.GetCount(), 8) << "no custom item, and the choose item is gone";
    ASSERT_FALSE(m_dialog.m_notifications.empty());
    const Notification& last = m_dialog.m_notifications.back();
    EXPECT_EQ(last.nCode, CBN_SELCHANGE);
    EXPECT_EQ(last.nValue, 0x000000) << "the owner reads the chosen colour";
    // Picking the choose item and then getting black from the dialog counts as one change; the
    // step over the choose item is not reported.
    EXPECT_EQ(m_dialog.SelChanges(kColorId), 1);
}

TEST_F(FormComboBoxes, ATrueColourFromTheDialogIsListedByItsRedGreenAndBlue)
{
    OpenModeless();
    CFormColorComboBox& color = m_dialog.m_color;
    m_robot.OnModal(kColorDialogTitle, TypeTrueColor(10, 20, 30));
    ChooseFromList(color, 8);
    EXPECT_EQ(m_robot.AnswersRun(), 1);
    // Eight standard items and one custom colour. The choose item held index 8 while the list was
    // open, and the new colour takes that index once it is gone.
    ASSERT_EQ(color.GetCount(), 9);
    EXPECT_EQ(ItemText(color, 8), L"10,20,30");
    EXPECT_EQ(color.GetValue(), static_cast<int>(RGB(10, 20, 30)));
    EXPECT_EQ(color.GetCurSel(), 8);
    EXPECT_EQ(color.m_nCurIndex, 8);
    EXPECT_EQ(m_dialog.m_notifications.back().nValue, static_cast<int>(RGB(10, 20, 30)));
}

TEST_F(FormComboBoxes, APaletteColourBeyondTheStandardOnesIsListedByItsColourNumber)
{
    OpenModeless();
    CFormColorComboBox& color = m_dialog.m_color;
    m_robot.OnModal(kColorDialogTitle, ChooseIndexColor(8));
    ChooseFromList(color, 8);
    ASSERT_EQ(color.GetCount(), 9);
    // The colour is in the palette but not among the standard items, so it gets a custom entry
    // named by its number and not by its red, green and blue.
    EXPECT_EQ(ItemText(color, 8), L"Colour 8");
    EXPECT_EQ(color.GetValue(), 0x808080);
}

TEST_F(FormComboBoxes, CancellingTheColourDialogKeepsThePreviousColour)
{
    OpenModeless();
    CFormColorComboBox& color = m_dialog.m_color;
    color.SetValue(0x00FF00);
    m_robot.OnModal(kColorDialogTitle, [](HWND hDialog, Robot& robot) { robot.ClickControl(hDialog, IDCANCEL); });
    ChooseFromList(color, 8);
    EXPECT_EQ(m_robot.AnswersRun(), 1);
    EXPECT_EQ(color.GetValue(), 0x00FF00);
    // Green is item 3 of the standard list, so the selection has left the choose item and is back
    // where it was.
    EXPECT_EQ(color.GetCurSel(), 3);
    EXPECT_EQ(color.GetCount(), 8);
}

TEST_F(FormComboBoxes, TheSeventeenthCustomColourPushesTheOldestOut)
{
    OpenModeless();
    CFormColorComboBox& color = m_dialog.m_color;
    // The 17 colours differ only in their red part, so the texts show which are left. Sixteen fit:
    // the last one pushes out red 1, which leaves red 2 at item 8 and red 17 at item 23.
    for (int i = 1; i <= 17; ++i)
        ASSERT_TRUE(color.SetValue(static_cast<int>(RGB(i, 100, 200)))) << i;
    EXPECT_EQ(color.m_nCustomCount, 16);
    ASSERT_EQ(color.GetCount(), 8 + 16);
    EXPECT_EQ(ItemText(color, 8), L"2,100,200") << "the first colour went";
    EXPECT_EQ(ItemText(color, 23), L"17,100,200");
    EXPECT_EQ(color.GetCurSel(), 23);
    // A colour held already adds nothing; a standard colour needs no entry.
    EXPECT_TRUE(color.SetValue(static_cast<int>(RGB(5, 100, 200))));
    EXPECT_TRUE(color.SetValue(0xFF00FF));
    EXPECT_EQ(color.GetCount(), 8 + 16);
    // Magenta is item 6 of the standard list and is found there, so the count above has stayed the
    // same.
    EXPECT_EQ(color.GetCurSel(), 6);
}

// ---- Lineweights -------------------------------------------------------------------------

TEST_F(FormComboBoxes, LineweightsAreListedInMillimetresOrInInches)
{
    OpenModeless();
    CFormLineWeightComboBox& lineweight = m_dialog.m_lineweight;
    EXPECT_EQ(ItemText(lineweight, 0), L"Use object lineweight");
    EXPECT_EQ(ItemText(lineweight, 1), L"0.2500 mm");
    EXPECT_EQ(ItemText(lineweight, 2), L"25.4000 mm");
    // Thickness is in hundredths of a millimetre, so 0.25 gives 25 and 25.4 gives 2540. Its index
    // is one below that of the list item.
    EXPECT_EQ(lineweight.m_anThickness[0], 25);
    EXPECT_EQ(lineweight.m_anThickness[1], 2540);
    m_pTable->set_units_of_lineweights(1);
    lineweight.SetValue(3);
    lineweight.Refresh();
    // The millimetres are divided by 25.4 and shown with four decimals: 0.25 gives 0.0098 and 2.0
    // gives 0.0787. The stored values do not change.
    EXPECT_EQ(ItemText(lineweight, 1), L"0.0098 in");
    EXPECT_EQ(ItemText(lineweight, 2), L"1.0000 in");
    EXPECT_EQ(ItemText(lineweight, 3), L"0.0787 in");
    EXPECT_EQ(lineweight.m_anThickness[2], 200) << "thickness stays in hundredths of a millimetre";
    EXPECT_EQ(lineweight.GetValue(), 3);
    EXPECT_EQ(lineweight.GetCount(), 28);
}

// ---- Pixels ------------------------------------------------------------------------------

struct SampleInk
{
    int nBlack = 0;
    int nShadow = 0;
};

// Right and bottom are not part of the area. Only exact matches count, so any shade between black
// and the shadow colour is left out of both numbers.
SampleInk CountInk(Robot& robot, HWND hwnd, const CRect& area)
{
    SampleInk ink;
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    for (int y = area.top; y < area.bottom; ++y)
    {
        for (int x = area.left; x < area.right; ++x)
        {
            const COLORREF pixel = robot.PixelAt(hwnd, CPoint(x, y));
            ink.nBlack += pixel == RGB(0, 0, 0);
            ink.nShadow += pixel == shadow;
        }
    }
    return ink;
}

TEST_F(FormComboBoxes, ADisabledBitmapComboBoxDrawsItsImagesGreyed)
{
    OpenModeless();
    CFormEndStyleComboBox& endStyle = m_dialog.m_endStyle;
    endStyle.SetValue(1);
    // The new value has to be painted before pixels are read, and the same holds after the box is
    // disabled below.
    m_robot.Pump();
    CRect image = FieldOf(endStyle);
    // The area is cut down to the image, since the item text to its right would add ink of its
    // own.
    image.right = image.left + endStyle.m_nImageWidth;
    const SampleInk enabled = CountInk(m_robot, endStyle.m_hWnd, image);
    EXPECT_GT(enabled.nBlack, 20) << "the butt end is drawn in black";
    endStyle.EnableWindow(FALSE);
    m_robot.Pump();
    const SampleInk disabled = CountInk(m_robot, endStyle.m_hWnd, image);
    EXPECT_EQ(disabled.nBlack, 0);
    EXPECT_GT(disabled.nShadow, 20) << "the same image in the embossed grey";
}

TEST_F(FormComboBoxes, SwatchesShowTheColourButItemZeroHasNone)
{
    OpenModeless();
    CFormColorComboBox& color = m_dialog.m_color;
    const CRect field = FieldOf(color);
    // The swatch is a square at the left end of the field, so half the field height to the right
    // lands in its middle.
    const CPoint swatch(field.left + field.Height() / 2, field.CenterPoint().y);
    color.SetValue(0x0000FF);
    m_robot.Pump();
    EXPECT_EQ(m_robot.PixelAt(color.m_hWnd, swatch), RGB(255, 0, 0));
    // The swatch's frame is black, one pixel outside the 3-pixel inset.
    EXPECT_EQ(m_robot.PixelAt(color.m_hWnd, CPoint(field.left + 2, field.CenterPoint().y)), RGB(0, 0, 0));
    color.SetValue(0xFFFFFF);
    m_robot.Pump();
    // The frame's place is probed and not the middle: the value is white, and a white swatch could
    // not be told from a white window background.
    EXPECT_EQ(m_robot.PixelAt(color.m_hWnd, CPoint(field.left + 2, field.CenterPoint().y)), GetSysColor(COLOR_WINDOW))
        << "use object colour has no swatch";
}

TEST_F(FormComboBoxes, TheOpenColourListShowsThePaletteMosaicOnTheChooseItem)
{
    OpenModeless();
    CFormColorComboBox& color = m_dialog.m_color;
    m_robot.Click(color.m_hWnd);
    HWND hList = ListOf(color);
    RECT item{};
    SendMessage(hList, LB_GETITEMRECT, 8, reinterpret_cast<LPARAM>(&item));
    // Inside the black frame of the square swatch: palette colours only, many of them.
    const int nSide = item.bottom - 1 - item.top;
    std::set<COLORREF> colors;
    for (int y = item.top + 3; y < item.top + nSide - 3; ++y)
    {
        for (int x = item.left + 3; x < item.left + nSide - 3; ++x)
        {
            const COLORREF pixel = m_robot.PixelAt(hList, CPoint(x, y));
            // A negative index means that the colour is not in the palette, so blended or dithered
            // pixels would fail here.
            EXPECT_GE(FindPaletteIndex(pixel), 0) << x << "," << y;
            colors.insert(pixel);
        }
    }
    EXPECT_GE(colors.size(), 20u);
    EXPECT_EQ(m_robot.PixelAt(hList, CPoint(item.left + 2, item.top + 3)), RGB(0, 0, 0));
    m_robot.Press(VK_ESCAPE);
}

// On a 256-colour display the pages hand the colour combo box the shared palette: the
// mosaic then shows far more than the twenty static colours.
TEST_F(FormComboBoxes, OnAPaletteDisplayTheMosaicIsDrawnWithTheSharedPalette)
{
    // The destructor puts the display back to 32 bits even when an ASSERT leaves the test early;
    // otherwise the tests that follow would run with 256 colours.
    struct PaletteDisplay
    {
        PaletteDisplay() { SetDisplayColorDepth(8); }
        ~PaletteDisplay()
        {
            DeleteSharedPalette();
            SetDisplayColorDepth(32);
        }
    } paletteDisplay;
    // The display is already at 8 bits here. The palette is created next and given to the colour
    // box before its window opens, so the first painting can use it.
    ASSERT_NE(CreateSharedPalette(), nullptr);
    m_dialog.m_color.m_hPalette = HPALETTE(*g_pSharedPalette);
    OpenModeless();
    CFormColorComboBox& color = m_dialog.m_color;
    m_robot.Click(color.m_hWnd);
    HWND hList = ListOf(color);
    RECT item{};
    SendMessage(hList, LB_GETITEMRECT, 8, reinterpret_cast<LPARAM>(&item));
    const int nSide = item.bottom - 1 - item.top;
    std::set<COLORREF> colors;
    for (int y = item.top + 3; y < item.top + nSide - 3; ++y)
        for (int x = item.left + 3; x < item.left + nSide - 3; ++x)
            colors.insert(m_robot.PixelAt(hList, CPoint(x, y)));
    // The rectangle is used again for item 1, red, to show that a plain swatch keeps its exact
    // colour on this display too.
    SendMessage(hList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    const CPoint red(item.left + (item.bottom - item.top) / 2, (item.top + item.bottom) / 2);
    EXPECT_EQ(m_robot.PixelAt(hList, red), RGB(255, 0, 0));
    m_robot.Press(VK_ESCAPE);
    // The window is destroyed before paletteDisplay goes out of scope, so the box that holds the
    // palette handle is gone when the palette is deleted.
    m_dialog.DestroyWindow();
    EXPECT_GT(colors.size(), 30u);
}

}  // namespace
