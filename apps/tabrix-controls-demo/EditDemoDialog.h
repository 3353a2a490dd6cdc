#pragma once
// The editor's other property controls in a dialog, for a person to try: the three number
// edits with their spin buttons as a Form View dialog holds them, in the varies state of a
// multi-selection and as the grid's in-place editor (Escape goes back to the value it was
// opened with); the description editor with its tip over a small style table; a style
// list with "Add Style..." and its naming rules; and the colour dialog.
#include "apps/tabrix-controls-demo/DescriptionGrid.h"
#include "platform/dlg/DialogTemplate.h"
#include "platform/gdi/Brush.h"
#include "platform/mfc/Dialog.h"
#include "src/controls/FormEdit.h"
#include "src/controls/FormListCtrl.h"
#include "src/controls/FormSpinButtonCtrl.h"

#include <array>

class CEditDemoDialog : public CDialog
{
public:
    static constexpr int kNumbers = 3;  // pen number, virtual pen number, screening
    static constexpr int kColumns = 3;  // dialog, varies, grid editor
    static constexpr int kStyleListID = 1500, kAddStyleID = 1501, kAddedLineID = 1502, kColourID = 1503,
                         kSwatchID = 1504, kColourLineID = 1505, kGridID = 1506, kValueLineID = 1507;

    explicit CEditDemoDialog(CWnd* pParent = nullptr);
    ~CEditDemoDialog() override;

    static const wchar_t* Title() { return L"Number edits, descriptions, styles and colour"; }
    static int EditID(int nNumber, int nColumn) { return 1200 + nNumber * 10 + nColumn * 2; }
    static int SpinID(int nNumber, int nColumn) { return EditID(nNumber, nColumn) + 1; }
    CFormEdit& Edit(int nNumber, int nColumn) { return m_aEdits[nNumber][nColumn]; }
    CFormSpinButtonCtrl& Spin(int nNumber, int nColumn) { return m_aSpins[nNumber][nColumn]; }
    CDescriptionGrid& Grid() { return m_grid; }
    CFormListCtrl& StyleList() { return m_styleList; }
    COLORREF Colour() const { return m_color; }
    // The dialog without a modal loop of its own (screenshots).
    BOOL CreateModeless(CWnd* pParent = nullptr) { return CreateIndirect(&m_template, pParent); }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnAddStyle();
    void OnColour();

    DECLARE_MESSAGE_MAP()

private:
    static DialogTemplate MakeTemplate();
    void SetUpNumberEdits();
    void FillStyleList();
    void ShowNumber(int nNumber, int nColumn);
    void ShowColour();

    DialogTemplate m_template;
    std::array<std::array<CFormEdit, kColumns>, kNumbers> m_aEdits;
    std::array<std::array<CFormSpinButtonCtrl, kColumns>, kNumbers> m_aSpins;
    CDescriptionGrid m_grid;
    CFormListCtrl m_styleList;
    COLORREF m_color = 0x0000FF;  // red
    CBrush m_swatchBrush;
};
