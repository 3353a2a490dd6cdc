/*
 * Runs a dialog with number edits and spin buttons, an editable description grid, a style list and
 * a colour picker. MakeTemplate lays out the windows, DoDataExchange attaches the member controls
 * to them, and OnInitDialog then sets limits, rows and colour, in that order because the setup
 * calls need windows. Afterwards EN_CHANGE leads to ShowNumber and the two buttons to OnAddStyle
 * and OnColour, which report in separate text lines. The colour also reaches the swatch, through
 * m_swatchBrush and OnCtlColor.
 */
#include "apps/tabrix-controls-demo/EditDemoDialog.h"

#include "platform/ctl/Button.h"
#include "platform/ctl/Edit.h"
#include "platform/ctl/ListView.h"
#include "platform/ctl/Static.h"
#include "platform/ctl/UpDown.h"
#include "platform/dlg/Dialog.h"
#include "platform/mfc/DataExchange.h"
#include "src/main/ColorDialog.h"
#include "src/model/FormAddDlg.h"
#include "src/model/FormStyle.h"

namespace
{

// In dialog units. A column of 68 holds an edit of 50, a spin button of 10 and a gap of 8; the
// width comes to 14 + 56 + 3 * 68 = 274.
constexpr short kLeft = 7, kLabelWidth = 56, kColumnWidth = 68, kEditWidth = 50, kSpinWidth = 10, kRowHeight = 17,
                kTop = 20, kWidth = kLeft * 2 + kLabelWidth + CEditDemoDialog::kColumns * kColumnWidth;

// One row of the number table. SetUpNumberEdits copies the limit and steps into the row's three
// edits; nStart is skipped for the varies column.
struct NumberSetting
{
    const wchar_t* pszName;
    int nMax;
    int nLineStep;
    int nPageStep;
    BOOL bZeroText;
    int nStart;
};
// The Table View's settings; 0 is "Automatic" for the pens, a plain 0 for screening.
const NumberSetting kNumberSettings[CEditDemoDialog::kNumbers] = {
    {L"Pen number", 32, 1, 10, TRUE, 7},
    {L"Virtual pen", 255, 1, 10, TRUE, 0},
    {L"Screening", 100, 5, 20, FALSE, 100},
};
const wchar_t* const kColumnNames[CEditDemoDialog::kColumns] = {L"In a dialog", L"Styles differ", L"Grid editor (Esc)"};
const wchar_t* const kStyleNames[] = {L"Normal lines", L"Thin lines", L"Hatching"};

DialogItemTemplate Item(const wchar_t* pszClass, int nID, DWORD dwStyle, short x, short y, short cx, short cy,
                        const wchar_t* pszText = L"", DWORD dwExStyle = 0)
{
    DialogItemTemplate item;
    item.className = pszClass;
    item.text = pszText;
    item.id = nID;
    item.style = dwStyle | WS_CHILD | WS_VISIBLE;
    item.exStyle = dwExStyle;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    return item;
}

// The order of the pushes matters, as it becomes the tab and window order of the dialog. The IDs
// come in pairs too: number 2 in column 1 has edit 1222 and spin button 1223.
void AddNumberItems(DialogTemplate& t)
{
    for (int nColumn = 0; nColumn < CEditDemoDialog::kColumns; ++nColumn)
    {
        const short x = static_cast<short>(kLeft + kLabelWidth + nColumn * kColumnWidth);
        t.items.push_back(Item(WC_STATIC, -1, SS_LEFT, x, 7, kColumnWidth, 9, kColumnNames[nColumn]));
    }
    for (int nNumber = 0; nNumber < CEditDemoDialog::kNumbers; ++nNumber)
    {
        const short y = static_cast<short>(kTop + nNumber * kRowHeight);
        t.items.push_back(Item(WC_STATIC, -1, SS_LEFT, kLeft, static_cast<short>(y + 2), kLabelWidth, 9,
                               kNumberSettings[nNumber].pszName));
        for (int nColumn = 0; nColumn < CEditDemoDialog::kColumns; ++nColumn)
        {
            const short x = static_cast<short>(kLeft + kLabelWidth + nColumn * kColumnWidth);
            t.items.push_back(Item(WC_EDIT, CEditDemoDialog::EditID(nNumber, nColumn), ES_AUTOHSCROLL | WS_TABSTOP, x,
                                   y, kEditWidth, 12, L"", WS_EX_CLIENTEDGE));
            // Right after its edit, which it takes as its buddy.
            t.items.push_back(Item(UPDOWN_CLASS, CEditDemoDialog::SpinID(nNumber, nColumn),
                                   UDS_ALIGNRIGHT | UDS_AUTOBUDDY, static_cast<short>(x + kEditWidth), y, kSpinWidth,
                                   12));
        }
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CEditDemoDialog, CDialog)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(CEditDemoDialog::kAddStyleID, &CEditDemoDialog::OnAddStyle)
    ON_BN_CLICKED(CEditDemoDialog::kColourID, &CEditDemoDialog::OnColour)
END_MESSAGE_MAP()

CEditDemoDialog::CEditDemoDialog(CWnd* pParent) : m_template(MakeTemplate())
{
    // The base class works from this pointer when DoModal runs, so the template is a member and
    // lives as long as the dialog.
    m_pTemplate = &m_template;
    m_pParentWnd = pParent;
}

CEditDemoDialog::~CEditDemoDialog() = default;

DialogTemplate CEditDemoDialog::MakeTemplate()
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.title = Title();
    t.cx = kWidth;
    AddNumberItems(t);

    // The blocks are stacked from here down: with three number rows the grid block starts at 20 +
    // 51 + 6 = 77, the style block at 151 and the bottom row at 233, which makes the dialog 254
    // high. The later positions are worked out from this one, so a further number row moves them
    // down with it.
    const short yGrid = static_cast<short>(kTop + kNumbers * kRowHeight + 6);
    t.items.push_back(Item(WC_STATIC, -1, SS_LEFT, kLeft, yGrid, static_cast<short>(kWidth - 2 * kLeft), 9,
                           L"Descriptions: rest the pointer on a long one; click one to edit it"));
    t.items.push_back(Item(WC_LISTVIEW, kGridID, LVS_REPORT | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP, kLeft,
                           static_cast<short>(yGrid + 11), static_cast<short>(kWidth - 2 * kLeft), 56));

    const short yStyles = static_cast<short>(yGrid + 74);
    // The right half begins 8 units after the list, which is 104 wide, and runs to the margin, so
    // 148 units are left for its text lines.
    const short xRight = static_cast<short>(kLeft + 112);
    const short cxRight = static_cast<short>(kWidth - kLeft - xRight);
    t.items.push_back(Item(WC_STATIC, -1, SS_LEFT, kLeft, yStyles, 100, 9, L"Styles"));
    t.items.push_back(Item(WC_LISTVIEW, kStyleListID,
                           LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER | WS_BORDER | WS_TABSTOP,
                           kLeft, static_cast<short>(yStyles + 11), 104, 62));
    t.items.push_back(Item(WC_BUTTON, kAddStyleID, BS_PUSHBUTTON | WS_TABSTOP, xRight, static_cast<short>(yStyles + 11),
                           60, 14, L"Add Style\x2026"));
    t.items.push_back(Item(WC_STATIC, kAddedLineID, SS_LEFT, xRight, static_cast<short>(yStyles + 28), cxRight, 18,
                           L"Try a reserved name such as \x201CNormal\x201D or one in use."));
    t.items.push_back(Item(WC_BUTTON, kColourID, BS_PUSHBUTTON | WS_TABSTOP, xRight, static_cast<short>(yStyles + 50),
                           60, 14, L"Colour\x2026"));
    t.items.push_back(Item(WC_STATIC, kSwatchID, SS_LEFT | WS_BORDER, static_cast<short>(xRight + 66),
                           static_cast<short>(yStyles + 51), 20, 12));
    t.items.push_back(Item(WC_STATIC, kColourLineID, SS_LEFT, xRight, static_cast<short>(yStyles + 66), cxRight, 9));

    const short yBottom = static_cast<short>(yStyles + 82);
    t.items.push_back(Item(WC_STATIC, kValueLineID, SS_LEFT, kLeft, static_cast<short>(yBottom + 3),
                           static_cast<short>(kWidth - 2 * kLeft - 56), 9,
                           L"Type or step a number; the owner's reading shows here."));
    t.items.push_back(Item(WC_BUTTON, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, static_cast<short>(kWidth - kLeft - 50),
                           yBottom, 50, 14, L"Close"));
    t.cy = static_cast<short>(yBottom + 21);
    return t;
}

// The handle tests let this run again later without subclassing a window twice. The first pass
// comes from the base OnInitDialog.
void CEditDemoDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int nNumber = 0; nNumber < kNumbers; ++nNumber)
    {
        for (int nColumn = 0; nColumn < kColumns; ++nColumn)
        {
            if (!m_aEdits[nNumber][nColumn].m_hWnd)
                DDX_Control(pDX, EditID(nNumber, nColumn), m_aEdits[nNumber][nColumn]);
            if (!m_aSpins[nNumber][nColumn].m_hWnd)
                DDX_Control(pDX, SpinID(nNumber, nColumn), m_aSpins[nNumber][nColumn]);
        }
    }
    if (!m_grid.m_hWnd)
        DDX_Control(pDX, kGridID, m_grid);
    if (!m_styleList.m_hWnd)
        DDX_Control(pDX, kStyleListID, m_styleList);
}

BOOL CEditDemoDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetUpNumberEdits();
    m_grid.SetUpGrid();
    FillStyleList();
    ShowColour();
    // The values set above changed the texts; the line is for the user's changes.
    SetDlgItemText(kValueLineID, L"Type or step a number; the owner's reading shows here.");
    return TRUE;
}

void CEditDemoDialog::SetUpNumberEdits()
{
    for (int nNumber = 0; nNumber < kNumbers; ++nNumber)
    {
        const NumberSetting& setting = kNumberSettings[nNumber];
        for (int nColumn = 0; nColumn < kColumns; ++nColumn)
        {
            CFormEdit& edit = m_aEdits[nNumber][nColumn];
            // Limits, steps and the zero text go in before SetValue, so the edit already has them
            // when its first value arrives.
            edit.m_nMax = setting.nMax;
            edit.m_nLineStep = setting.nLineStep;
            edit.m_nPageStep = setting.nPageStep;
            edit.m_bZeroText = setting.bZeroText;
            if (nColumn == 1)
            {
                // The Form View while the selected styles disagree: empty, and a blank or a
                // step down from 0 empties the field again.
                edit.m_bAllowVaries = TRUE;
                edit.m_nMin = CFormEdit::kVariesValue;
                edit.SetValue(CFormEdit::kVariesValue);
                continue;
            }
            edit.SetValue(setting.nStart);
            if (nColumn == 2)
                edit.m_nOpeningValue = setting.nStart;
        }
    }
}

void CEditDemoDialog::FillStyleList()
{
    // The list's style hides the header, but a report list still needs a column to show its items.
    m_styleList.InsertColumn(0, L"Name", LVCFMT_LEFT, 150);
    for (const wchar_t* pszName : kStyleNames)
    {
        auto* pStyle = new CFormStyle;
        pStyle->m_strName = pszName;
        // The list takes over the style when the insert succeeds; a negative index means it did
        // not, and the object is deleted here.
        if (m_styleList.InsertStyleItem(pStyle, -1, -1) < 0)
            delete pStyle;
    }
}

void CEditDemoDialog::ShowNumber(int nNumber, int nColumn)
{
    const int nValue = m_aEdits[nNumber][nColumn].GetValue();
    CString strLine;
    // The varies value is read as such just where the edit permits it; elsewhere the same number
    // prints as a plain value.
    if (nValue == CFormEdit::kVariesValue && m_aEdits[nNumber][nColumn].m_bAllowVaries)
        strLine.Format(L"%s (%s): varies", kNumberSettings[nNumber].pszName, kColumnNames[nColumn]);
    else
        strLine.Format(L"%s (%s): value %d", kNumberSettings[nNumber].pszName, kColumnNames[nColumn], nValue);
    SetDlgItemText(kValueLineID, strLine);
}

// Updates the reading when the ID matches one of the nine edits, and passes the command on in
// every case, as the message map's button handlers are reached through the base class.
BOOL CEditDemoDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    if (HIWORD(wParam) == EN_CHANGE)
    {
        for (int nNumber = 0; nNumber < kNumbers; ++nNumber)
            for (int nColumn = 0; nColumn < kColumns; ++nColumn)
                if (nID == EditID(nNumber, nColumn))
                    ShowNumber(nNumber, nColumn);
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CEditDemoDialog::OnAddStyle()
{
    CString strName;
    m_styleList.MakeUniqueItemName(-1, strName);
    CFormAddDlg dialog(nullptr, &m_styleList);
    // The proposed name goes in through m_strName, and the accepted one is read from the same
    // member after OK.
    dialog.m_strName = strName;
    if (dialog.DoModal() != IDOK)
    {
        SetDlgItemText(kAddedLineID, L"Cancelled: no style added.");
        return;
    }
    auto* pStyle = new CFormStyle;
    pStyle->m_strName = dialog.m_strName;
    const int nItem = m_styleList.InsertStyleItem(pStyle, -1, -1);
    if (nItem < 0)
    {
        delete pStyle;
        SetDlgItemText(kAddedLineID, L"The style could not be added to the list.");
        return;
    }
    // Selects the new style. The list goes on showing the selection while the button has the
    // focus, because of LVS_SHOWSELALWAYS.
    m_styleList.SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_styleList.EnsureVisible(nItem, FALSE);
    CString strLine;
    strLine.Format(L"Added \x201C%s\x201D.", dialog.m_strName.GetString());
    SetDlgItemText(kAddedLineID, strLine);
}

void CEditDemoDialog::OnColour()
{
    // The colour dialog works on a copy, so a cancelled choice leaves m_color and the swatch as
    // they were.
    COLORREF color = m_color;
    if (!RunColorDialog(m_hWnd, color))
    {
        SetDlgItemText(kColourLineID, L"No colour chosen (cancelled or no colour dialog).");
        return;
    }
    m_color = color;
    ShowColour();
}

// Brings text, brush and swatch in line with m_color, at the start and after a choice. A COLORREF
// holds red in its lowest byte, so the initial 0x0000FF reads as red 255, green 0, blue 0.
void CEditDemoDialog::ShowColour()
{
    CString strLine;
    strLine.Format(L"Red %d, green %d, blue %d", GetRValue(m_color), GetGValue(m_color), GetBValue(m_color));
    SetDlgItemText(kColourLineID, strLine);
    // The old brush has to go first, since a CBrush holds one handle at a time.
    m_swatchBrush.DeleteObject();
    m_swatchBrush.CreateSolidBrush(m_color);
    // The repaint makes the swatch ask for its background through OnCtlColor, which then returns
    // the new brush.
    if (CWnd* pSwatch = GetDlgItem(kSwatchID))
        pSwatch->Invalidate();
}

// Colours the swatch by supplying its background brush. The dialog keeps ownership, so the brush
// must outlive the painting. Other controls, and the swatch while there is no brush, get the base
// class's answer.
HBRUSH CEditDemoDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor == CTLCOLOR_STATIC && pWnd && pWnd->GetDlgCtrlID() == kSwatchID && m_swatchBrush.m_hObject)
        return HBRUSH(m_swatchBrush);
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}
