#include "src/tableview/TablePage.h"

IMPLEMENT_DYNAMIC(CTablePage, CFenuiTabChildDialog)

CTablePage::CTablePage(const CString& strTablePath, VX_Smart_Pointer<VX_Plot_Config_Manager> spManager,
                       VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable,
                       VX_Smart_Pointer<VX_Thin_Plot_Config_Manager> spServices)
    : m_strTablePath(strTablePath),
      m_spManager(std::move(spManager)),
      m_spTable(std::move(spTable)),
      m_spServices(std::move(spServices))
{
}

// The page holds no records of its own yet, so nothing of it can be modified.
bool CTablePage::HasModifiedRecords() const { return false; }

void CTablePage::StoreStyles() {}

void CTablePage::ClearModifiedFlags() { SetDirty(FALSE); }

int CTablePage::GetStyleCount() const
{
    if (!m_spTable)
        return 0;
    VX_Named_Object_List<VX_Plot_Style> styles;
    m_spTable->get_styles(styles);
    int nCount = 0;
    for (const VX_Smart_Pointer<VX_Plot_Style>& spStyle : styles)
    {
        if (spStyle)
            ++nCount;
    }
    return nCount;
}

void CTablePage::StartEditing() {}
