#include "src/formview/FormPage.h"

IMPLEMENT_DYNAMIC(CFormPage, CFenuiTabChildDialog)

CFormPage::CFormPage(const CString& strTablePath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
                     VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable,
                     VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices)
    : m_strTablePath(strTablePath),
      m_spManager(std::move(spManager)),
      m_spTable(std::move(spTable)),
      m_spServices(std::move(spServices))
{
}

// The page holds no records of its own yet: only its modified state can be set.
bool CFormPage::ApplyAndCheckModified() { return IsDirty() != FALSE; }

void CFormPage::StoreStyleList() {}

void CFormPage::ClearModifiedFlags() { SetDirty(FALSE); }
