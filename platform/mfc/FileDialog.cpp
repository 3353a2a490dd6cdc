/*
 * Shows the open or save dialog and reads the chosen path back from buffers this object owns. The
 * constructor points m_ofn into those buffers, DoModal lets the dialog write to them, and the
 * getters cut the path into its parts. Because m_ofn holds raw pointers, the buffers must not be
 * resized afterwards.
 */
#include "platform/mfc/FileDialog.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace
{
// Counted in characters, with the terminating zero included.
constexpr size_t kPathBuffer = 4096;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CDialog(static_cast<UINT>(0), pParentWnd),
      m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt ? lpszDefExt : L""),
      m_file(kPathBuffer, L'\0'),
      m_fileTitle(kPathBuffer, L'\0')
{
    if (lpszFilter)
    {
        // "Desc|*.ext|Desc2|*.*||" becomes the zero-separated list the dialog reads.
        for (const wchar_t* p = lpszFilter; *p; ++p)
            m_filter.push_back(*p == L'|' ? L'\0' : *p);
        // The list ends at an empty string, so two zeros are added even if the filter came without
        // its closing bars.
        m_filter.push_back(L'\0');
        m_filter.push_back(L'\0');
    }
    if (lpszFileName)
    {
        // Copies at most 4095 characters, which leaves the last one zero as terminator.
        const size_t n = std::min(std::wcslen(lpszFileName), kPathBuffer - 1);
        std::copy(lpszFileName, lpszFileName + n, m_file.begin());
    }
    m_ofn.Flags = dwFlags;
    // Taken only once the filter is complete, since adding characters can move its storage.
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.data();
    // Filters are numbered from 1.
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_file.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_file.size());
    m_ofn.lpstrFileTitle = m_fileTitle.data();
    m_ofn.nMaxFileTitle = static_cast<DWORD>(m_fileTitle.size());
    m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.GetString();
}

INT_PTR CFileDialog::DoModal()
{
    m_ofn.hwndOwner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    const BOOL chosen = m_bOpenFileDialog ? GetOpenFileName(&m_ofn) : GetSaveFileName(&m_ofn);
    // A failed dialog also answers IDCANCEL, just like a cancelled one.
    return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const { return CString(m_ofn.lpstrFile ? m_ofn.lpstrFile : L""); }

CString CFileDialog::GetFileName() const
{
    const CString path = GetPathName();
    // In "/home/a.txt" the name starts at offset 6; the offset is capped at the path's length.
    return path.Mid(std::min<int>(m_ofn.nFileOffset, path.GetLength()));
}

CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    // A leading dot does not start an extension: ".profile" stays whole, while "a.tar.gz" gives
    // "a.tar".
    return dot > 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    // "a.tar.gz" gives "gz"; ".profile" and names without a dot give an empty string.
    return dot > 0 ? name.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFolderPath() const
{
    const CString path = GetPathName();
    const int slash = path.ReverseFind(L'/');
    // "/home/a.txt" gives "/home", "/a.txt" keeps the root "/", and a path without a slash gives
    // an empty string.
    return slash > 0 ? path.Left(slash) : (slash == 0 ? CString(L"/") : CString());
}
