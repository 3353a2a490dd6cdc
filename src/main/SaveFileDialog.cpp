/*
 * Wraps the system's save dialog: the constructor keeps the wishes, DoModal turns them into an
 * OPENFILENAME and, on success, fills the three results that the getters return. After a Cancel
 * the results stay as they were, so read them only when DoModal returned true.
 */
#include "src/main/SaveFileDialog.h"

#include <algorithm>
#include <vector>

#include "platform/dlg/FileDialog.h"

namespace
{
constexpr int kMaxPath = 4096;

// "A|*.a||" becomes "A\0*.a\0\0", the form the file dialog reads.
std::vector<wchar_t> FilterList(const CString& strFilter)
{
    std::vector<wchar_t> list(strFilter.GetString(), strFilter.GetString() + strFilter.GetLength());
    for (wchar_t& ch : list)
    {
        if (ch == L'|')
            ch = L'\0';
    }
    // The dialog reads the list up to two nulls in a row; adding them here ends it even when the
    // filter text lacks its closing bars.
    list.push_back(L'\0');
    list.push_back(L'\0');
    return list;
}
}  // namespace

CSaveFileDialog::CSaveFileDialog(const CString& strDefaultExt, const CString& strFileName, const CString& strFolder,
                                 const CString& strFilter)
    : m_strDefaultExt(strDefaultExt),
      m_strFileName(strFileName),
      m_strFolder(strFolder),
      m_strFilter(strFilter)
{}

bool CSaveFileDialog::DoModal()
{
    std::vector<wchar_t> file(kMaxPath, L'\0');
    std::vector<wchar_t> title(kMaxPath, L'\0');
    // A longer name is cut to 4095 characters, so that the buffer keeps its final null.
    const int nInitial = std::min(m_strFileName.GetLength(), kMaxPath - 1);
    std::copy(m_strFileName.GetString(), m_strFileName.GetString() + nInitial, file.begin());
    const std::vector<wchar_t> filter = FilterList(m_strFilter);

    OPENFILENAME ofn;
    ofn.hwndOwner = nullptr;
    ofn.lpstrFilter = filter.data();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = kMaxPath;
    ofn.lpstrFileTitle = title.data();
    ofn.nMaxFileTitle = kMaxPath;
    ofn.lpstrInitialDir = m_strFolder.IsEmpty() ? nullptr : m_strFolder.GetString();
    ofn.lpstrDefExt = m_strDefaultExt.GetString();
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!GetSaveFileName(&ofn))
        return false;
    m_strPathName = file.data();
    m_strFileTitle = title.data();
    // The offset points just past the dot: 9 in "c:\dir\a.stb", which gives "stb".
    m_strFileExt = m_strPathName.Mid(ofn.nFileExtension);
    return true;
}
