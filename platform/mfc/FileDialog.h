#pragma once
// CFileDialog: the open and save file dialogs in the class library's form. The filter is
// written with '|' between descriptions and patterns and "||" at the end.
#include <vector>

#include "platform/base/String.h"
#include "platform/dlg/FileDialog.h"
#include "platform/mfc/Dialog.h"

class CFileDialog : public CDialog
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);

    // IDOK with a file chosen, IDCANCEL otherwise.
    INT_PTR DoModal() override;

    CString GetPathName() const;
    CString GetFileName() const;
    // The name without its extension.
    CString GetFileTitle() const;
    // The extension without its dot.
    CString GetFileExt() const;
    CString GetFolderPath() const;

    OPENFILENAME m_ofn;

private:
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    std::vector<wchar_t> m_filter;
    std::vector<wchar_t> m_file;
    std::vector<wchar_t> m_fileTitle;
};
