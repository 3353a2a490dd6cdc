#pragma once
// A dialog with every property combo box four times: as a Form View dialog holds it, in
// the varies state of a multi-selection, disabled, and as the grid's in-place editor
// (Escape goes back to the value it was opened with). A line at the bottom says which
// value the last selection change brought; "More controls..." opens the other controls.
#include "platform/dlg/DialogTemplate.h"
#include "platform/mfc/Dialog.h"
#include "src/controls/FormComboBox.h"
#include "src/service/VX_Smart_Pointer.h"
#include "src/service/VX_Style_Sheet_Configuration.h"

#include <array>
#include <memory>

class CComboDemoDialog : public CDialog
{
public:
    static constexpr int kKinds = 7;    // colour, linetype, lineweight, end, join, fill, on/off
    static constexpr int kColumns = 4;  // dialog, varies, disabled, grid editor
    // Opens the dialog of the number edits, descriptions, styles and colour.
    static constexpr int kMoreControlsID = 991;

    explicit CComboDemoDialog(VX_Smart_Pointer<VX_Style_Sheet_Configuration> pTable);
    ~CComboDemoDialog() override;

    static const wchar_t* Title() { return L"Property combo boxes"; }
    CFormComboBox* Combo(int nKind, int nColumn) const;
    // The dialog without a modal loop of its own (screenshots).
    BOOL CreateModeless() { return CreateIndirect(&m_template); }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static DialogTemplate MakeTemplate();
    static int ControlID(int nKind, int nColumn) { return 1000 + nKind * 10 + nColumn; }
    void ShowValue(int nKind, int nColumn);

    DialogTemplate m_template;
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> m_pTable;
    std::array<std::array<std::unique_ptr<CFormComboBox>, kColumns>, kKinds> m_apCombos;
};
