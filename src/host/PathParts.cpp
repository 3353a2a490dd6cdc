/*
 * Splits a path at its last '/', then the name at its last dot: "plots/a.b.ctb" gives "plots/",
 * "a.b" and ".ctb".
 */
#include "src/host/PathParts.h"

CPathParts::CPathParts(const CString& strPath)
{
    const int nSlash = strPath.ReverseFind(L'/');
    m_strDir = strPath.Left(nSlash + 1);
    const CString strName = strPath.Mid(nSlash + 1);
    const int nDot = strName.ReverseFind(L'.');
    if (nDot < 0)
    {
        m_strFileName = strName;
        return;
    }
    m_strFileName = strName.Left(nDot);
    m_strExtension = strName.Mid(nDot);
}
