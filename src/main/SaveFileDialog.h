#pragma once
// The save file dialog as the editor asks for it: default extension, initial name and
// folder, a filter written "Description|*.ext||", overwrite prompt, no read-only box,
// no parent window.
#include "platform/base/String.h"

class CSaveFileDialog
{
public:
    CSaveFileDialog(const CString& strDefaultExt, const CString& strFileName, const CString& strFolder,
                    const CString& strFilter);

    // True when the user chose a file; false on Cancel.
    bool DoModal();

    // The chosen full path, its name with extension, and its extension without the dot.
    const CString& GetPathName() const { return m_strPathName; }
    const CString& GetFileTitle() const { return m_strFileTitle; }
    const CString& GetFileExt() const { return m_strFileExt; }

private:
    CString m_strDefaultExt;
    CString m_strFileName;
    CString m_strFolder;
    CString m_strFilter;
    CString m_strPathName;
    CString m_strFileTitle;
    CString m_strFileExt;
};
