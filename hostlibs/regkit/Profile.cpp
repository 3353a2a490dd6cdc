/*
 * Finds one setting in the user's INI file and builds the application's key string. A lookup goes
 * one way: the environment gives the folder, the folder the path, and the file is read whole,
 * widened from UTF-8 and scanned line by line until the first match. Nothing is kept between
 * calls. A missing folder, an unreadable file and an absent value all end in the caller's default.
 */
#include "hostlibs/regkit/Profile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/base/Utf.h"

namespace
{

// An empty HOME counts as unset; the password entry of the real user ID then answers.
std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return {};
}

std::string ConfigFolder()
{
    // Relative values are to be ignored, so the answer does not depend on the working folder.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
        return xdg;
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.config";
}

// Settings files are small; anything larger is not one.
constexpr size_t kMaxSettingsBytes = size_t{1} << 20;

// Reads a regular file (links followed) of at most kMaxSettingsBytes; a device, FIFO,
// folder or oversized file counts as no settings file.
bool ReadWholeFile(const std::string& path, std::string& text)
{
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO. The type is
    // checked on the open descriptor, so the file tested is the file read.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info
    {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<size_t>(info.st_size) > kMaxSettingsBytes)
    {
        close(fd);
        return false;
    }
    text.clear();
    char buffer[8192];
    for (;;)
    {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // The bound is tested again here because the file may grow after fstat.
        if (got <= 0 || text.size() + static_cast<size_t>(got) > kMaxSettingsBytes)
        {
            close(fd);
            if (got == 0)
                break;
            return false;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    // Left in place, the mark would stand before a "[section]" on the first line and hide it.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    return true;
}

// Blanks outside the quotes go, those inside stay: the cell ' " a " ' gives ' a '. The length test
// keeps a lone quote from being taken for a pair.
CString Unquoted(CString s)
{
    s.Trim();
    if (s.GetLength() >= 2 && s[0] == L'"' && s[s.GetLength() - 1] == L'"')
        s = s.Mid(1, s.GetLength() - 2);
    return s;
}

// Lines are "[section]", "name = value", or comments starting with ';' or '#'.
bool FindInIni(const std::wstring& text, const wchar_t* section, const wchar_t* value, CString& out)
{
    bool inSection = false;
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        CString line(text.substr(start, end - start));
        start = end + 1;
        line.Trim();
        if (line.IsEmpty() || line[0] == L';' || line[0] == L'#')
            continue;
        if (line[0] == L'[')
        {
            // Text after the bracket is ignored, so "[ Main ] x" opens Main. A header without a
            // closing bracket opens no section and ends the current one.
            const int close = line.Find(L']');
            inSection = close > 0 && line.Mid(1, close - 1).Trim().CompareNoCase(section) == 0;
            continue;
        }
        if (!inSection)
            continue;
        // Only the first '=' splits the line: "a = b=c" gives "b=c". A line starting with '=' has
        // no name and is skipped.
        const int equals = line.Find(L'=');
        if (equals <= 0)
            continue;
        if (line.Left(equals).Trim().CompareNoCase(value) != 0)
            continue;
        out = Unquoted(line.Mid(equals + 1));
        return true;
    }
    return false;
}

}  // namespace

std::string GetProfileFilePath()
{
    const std::string folder = ConfigFolder();
    return folder.empty() ? std::string() : folder + "/tabrix/settings.ini";
}

BOOL GetProfileStr(const wchar_t* section, const wchar_t* value, CString& out, const wchar_t* defaultValue)
{
    const std::string path = GetProfileFilePath();
    std::string bytes;
    if (section && value && !path.empty() && ReadWholeFile(path, bytes))
    {
        CString found;
        if (FindInIni(Utf8ToWide(bytes), section, value, found))
        {
            out = found;
            return TRUE;
        }
    }
    out = defaultValue;
    return FALSE;
}

CString GetAppKey(const wchar_t* product)
{
    const CString name = product ? CString(product) : CString(L"Tabrix");
    if (name.IsEmpty())
        throw L"The product name of the application key is empty.";
    for (int i = 0; i < name.GetLength(); ++i)
    {
        // A backslash separates the levels of the key, so one in the name would add a level.
        if (name[i] == L'\\' || name[i] < 0x20 || name[i] == 0x7F)
            throw L"The product name of the application key holds a character a key cannot have.";
    }
    return L"Software\\Tabrix\\" + name + L"\\R1";
}
