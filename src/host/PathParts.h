#pragma once
// A file path in the parts the editor builds new names from: drive, folder, file name
// and extension. Paths here have no drive, so the drive is always empty; it is kept so
// that joining the parts reads the same everywhere.
#include "platform/base/String.h"

class CPathParts
{
public:
    explicit CPathParts(const CString& strPath);

    const CString& GetDrive() const { return m_strDrive; }
    // The folder with its trailing separator; empty for a bare file name.
    const CString& GetDir() const { return m_strDir; }
    // The file name without its extension.
    const CString& GetFileName() const { return m_strFileName; }
    // The extension with its leading dot; empty when the name has none.
    const CString& GetExtension() const { return m_strExtension; }

    // File name and extension.
    CString GetFileTitle() const { return m_strFileName + m_strExtension; }
    // Drive and folder.
    CString GetFolder() const { return m_strDrive + m_strDir; }

private:
    CString m_strDrive;
    CString m_strDir;
    CString m_strFileName;
    CString m_strExtension;
};
