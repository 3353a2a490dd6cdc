/*
 * Builds a dialog that shows seven kinds of property combo box in four states. The constructor
 * makes the template in memory and creates the combo box objects; DoDataExchange later attaches
 * them to the windows made from that template, and OnInitDialog puts them in their column's state.
 * ControlID ties the steps together: it numbers the windows in the template, and OnCommand turns
 * the number back into kind and column. A selection change then goes through ShowValue to the line
 * at the bottom.
 */
#include "apps/tabrix-controls-demo/ComboDemoDialog.h"

#include "apps/tabrix-controls-demo/EditDemoDialog.h"
#include "platform/ctl/Button.h"
#include "platform/ctl/ComboBox.h"
#include "platform/ctl/Static.h"
#include "platform/dlg/Dialog.h"
#include "platform/gdi/Palette.h"
#include "platform/mfc/DataExchange.h"
#include "src/controls/FormBoolComboBox.h"
#include "src/controls/FormColorComboBox.h"
#include "src/controls/FormEndStyleComboBox.h"
#include "src/controls/FormFillStyleComboBox.h"
#include "src/controls/FormJoinStyleComboBox.h"
#include "src/controls/FormLineTypeComboBox.h"
#include "src/controls/FormLineWeightComboBox.h"
#include "src/main/SharedPalette.h"

namespace
{

constexpr int kValueLineID = 990;
constexpr short kLabelWidth = 56, kComboWidth = 104, kRowHeight = 18, kTop = 20, kLeft = 7;

// The index is nKind, the same one MakeCombo and kStartValues use, so a new order has to be made
// in all three. On/off has to stay last, because MakeTemplate picks the plain list style by kKinds
// - 1.
const wchar_t* const kKindNames[CComboDemoDialog::kKinds] = {
    L"Colour", L"Linetype", L"Lineweight", L"End style", L"Join style", L"Fill style", L"Dither",
};
const wchar_t* const kColumnNames[CComboDemoDialog::kColumns] = {
    L"In a dialog",
    L"Styles differ",
    L"Disabled",
    L"Grid editor (Esc)",
};
// The values the combo boxes start with: colour red, linetype 2, lineweight 9 (0.25 mm),
// end style round, join style bevel, fill style checkerboard, dither on.
const int kStartValues[CComboDemoDialog::kKinds] = {0x0000FF, 2, 9, 3, 2, 2, 1};

DialogItemTemplate Item(const wchar_t* pszClass, int nID, DWORD dwStyle, short x, short y, short cx, short cy,
                        const wchar_t* pszText = L"")
{
    DialogItemTemplate item;
    item.className = pszClass;
    item.text = pszText;
    item.id = nID;
    item.style = dwStyle | WS_CHILD | WS_VISIBLE;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    return item;
}

// Hands the caller ownership of a new object that has no window yet. Numbers outside 0 to 5 get
// the on/off combo box, which is how kind 6 is reached.
std::unique_ptr<CFormComboBox> MakeCombo(int nKind)
{
    switch (nKind)
    {
    case 0:
        return std::make_unique<CFormColorComboBox>();
    case 1:
        return std::make_unique<CFormLineTypeComboBox>();
    case 2:
        return std::make_unique<CFormLineWeightComboBox>();
    case 3:
        return std::make_unique<CFormEndStyleComboBox>();
    case 4:
        return std::make_unique<CFormJoinStyleComboBox>();
    case 5:
        return std::make_unique<CFormFillStyleComboBox>();
    default:
        return std::make_unique<CFormBoolComboBox>();
    }
}

}  // namespace

CComboDemoDialog::CComboDemoDialog(VX_Smart_Pointer<VX_Style_Sheet_Configuration> pTable)
    : m_template(MakeTemplate()),
      m_pTable(std::move(pTable))
{
    m_pTemplate = &m_template;
    for (int nKind = 0; nKind < kKinds; ++nKind)
    {
        for (int nColumn = 0; nColumn < kColumns; ++nColumn)
        {
            m_apCombos[nKind][nColumn] = MakeCombo(nKind);
            if (auto* pLineweight = dynamic_cast<CFormLineWeightComboBox*>(m_apCombos[nKind][nColumn].get()))
                pLineweight->m_pTable = m_pTable;
            // The palette is read once, here, so it has to be created before the dialog is.
            // Without one the colour combo boxes get a null handle.
            if (nKind == 0)
                m_apCombos[nKind][nColumn]->m_hPalette = g_pSharedPalette ? HPALETTE(*g_pSharedPalette) : nullptr;
        }
    }
}

CComboDemoDialog::~CComboDemoDialog() = default;

CFormComboBox* CComboDemoDialog::Combo(int nKind, int nColumn) const { return m_apCombos[nKind][nColumn].get(); }

DialogTemplate CComboDemoDialog::MakeTemplate()
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.title = Title();
    // In dialog units: two margins, the label column and four columns of 108 make 14 + 56 + 432 =
    // 502. The height is 20 + 7 * 18 + 40 = 186, where the 40 holds the bottom line and the
    // buttons.
    t.cx = static_cast<short>(kLeft * 2 + kLabelWidth + kColumns * (kComboWidth + 4));
    t.cy = static_cast<short>(kTop + kKinds * kRowHeight + 40);
    for (int nColumn = 0; nColumn < kColumns; ++nColumn)
    {
        const short x = static_cast<short>(kLeft + kLabelWidth + nColumn * (kComboWidth + 4));
        t.items.push_back(Item(WC_STATIC, -1, SS_LEFT, x, 7, kComboWidth, 9, kColumnNames[nColumn]));
    }
    for (int nKind = 0; nKind < kKinds; ++nKind)
    {
        const short y = static_cast<short>(kTop + nKind * kRowHeight);
        t.items.push_back(
            Item(WC_STATIC, -1, SS_LEFT, kLeft, static_cast<short>(y + 2), kLabelWidth, 9, kKindNames[nKind]));
        // The on/off combo boxes are plain lists, the others owner-drawn.
        const DWORD dwStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP |
                              (nKind == kKinds - 1 ? 0 : CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
        for (int nColumn = 0; nColumn < kColumns; ++nColumn)
        {
            const short x = static_cast<short>(kLeft + kLabelWidth + nColumn * (kComboWidth + 4));
            // For a combo box the height of 140 includes the dropped-down list, so it may exceed
            // the row height.
            t.items.push_back(Item(WC_COMBOBOX, ControlID(nKind, nColumn), dwStyle, x, y, kComboWidth, 140));
        }
    }
    const short yBottom = static_cast<short>(kTop + kKinds * kRowHeight + 6);
    t.items.push_back(Item(WC_STATIC, kValueLineID, SS_LEFT, kLeft, static_cast<short>(yBottom + 4),
                           static_cast<short>(t.cx - 2 * kLeft - 140), 9,
                           L"Pick a value; the owner's reading shows here."));
    t.items.push_back(Item(WC_BUTTON, kMoreControlsID, BS_PUSHBUTTON | WS_TABSTOP,
                           static_cast<short>(t.cx - kLeft - 130), yBottom, 76, 14, L"More controls\x2026"));
    t.items.push_back(Item(WC_BUTTON, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, static_cast<short>(t.cx - kLeft - 50),
                           yBottom, 50, 14, L"Close"));
    return t;
}

// Attaches the combo box objects to the dialog's windows. The handle test keeps later passes from
// subclassing a window a second time.
void CComboDemoDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int nKind = 0; nKind < kKinds; ++nKind)
        for (int nColumn = 0; nColumn < kColumns; ++nColumn)
            if (!m_apCombos[nKind][nColumn]->m_hWnd)
                DDX_Control(pDX, ControlID(nKind, nColumn), *m_apCombos[nKind][nColumn]);
}

BOOL CComboDemoDialog::OnInitDialog()
{
    // Has to come first: the base class runs the data exchange that attaches the combo boxes, and
    // the calls below need their windows.
    CDialog::OnInitDialog();
    for (int nKind = 0; nKind < kKinds; ++nKind)
    {
        for (int nColumn = 0; nColumn < kColumns; ++nColumn)
        {
            CFormComboBox& combo = *m_apCombos[nKind][nColumn];
            if (nColumn == 1)
            {
                // The flag is set before Refresh so that it is already in place there, and the
                // varies value follows. The continue keeps the start value from replacing it.
                combo.m_bVaries = TRUE;
                combo.Refresh();
                combo.SetValue(CFormComboBox::kVariesValue);
                continue;
            }
            combo.SetValue(kStartValues[nKind]);
            if (nColumn == 2)
                combo.EnableWindow(FALSE);
            if (nColumn == 3)
            {
                combo.m_bInGrid = TRUE;
                combo.m_nOpeningValue = kStartValues[nKind];
            }
        }
    }
    return TRUE;
}

void CComboDemoDialog::ShowValue(int nKind, int nColumn)
{
    const int nValue = m_apCombos[nKind][nColumn]->GetValue();
    CString strLine;
    // A colour prints as six hex digits in COLORREF order, blue first, so red reads 0x0000FF. A
    // negative value takes the decimal form, since -1 would print as 0xFFFFFFFF.
    if (nKind == 0 && nValue >= 0)
        strLine.Format(L"%s (%s): colour 0x%06X", kKindNames[nKind], kColumnNames[nColumn], nValue);
    else
        strLine.Format(L"%s (%s): value %d", kKindNames[nKind], kColumnNames[nColumn], nValue);
    SetDlgItemText(kValueLineID, strLine);
}

BOOL CComboDemoDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && nID == kMoreControlsID)
    {
        CEditDemoDialog dialog(this);
        dialog.DoModal();
        return TRUE;
    }
    // The range runs from 1000 up to, but not including, 1070. ID 1032 gives 32 / 10 = kind 3 and
    // 32 % 10 = column 2. An ID such as 1005 lies in the range but names no column, so nColumn is
    // tested before it is used as an index.
    if (HIWORD(wParam) == CBN_SELCHANGE && nID >= ControlID(0, 0) && nID < ControlID(kKinds, 0))
    {
        const int nKind = (nID - 1000) / 10, nColumn = (nID - 1000) % 10;
        if (nColumn < kColumns)
            ShowValue(nKind, nColumn);
    }
    return CDialog::OnCommand(wParam, lParam);
}
