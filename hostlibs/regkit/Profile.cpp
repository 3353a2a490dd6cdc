#include "hostlibs/regkit/Profile.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/base/Utf.h"

namespace {

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

std::string ConfigFolder() {
  // Relative values are to be ignored, so the answer does not depend on the working folder.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') return xdg;
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "/.config";
}

bool ReadWholeFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return true;
}

CString Unquoted(CString s) {
  s.Trim();
  if (s.GetLength() >= 2 && s[0] == L'"' && s[s.GetLength() - 1] == L'"') s = s.Mid(1, s.GetLength() - 2);
  return s;
}

// Lines are "[section]", "name = value", or comments starting with ';' or '#'.
bool FindInIni(const std::wstring& text, const wchar_t* section, const wchar_t* value, CString& out) {
  bool inSection = false;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    CString line(text.substr(start, end - start));
    start = end + 1;
    line.Trim();
    if (line.IsEmpty() || line[0] == L';' || line[0] == L'#') continue;
    if (line[0] == L'[') {
      const int close = line.Find(L']');
      inSection = close > 0 && line.Mid(1, close - 1).Trim().CompareNoCase(section) == 0;
      continue;
    }
    if (!inSection) continue;
    const int equals = line.Find(L'=');
    if (equals <= 0) continue;
    if (line.Left(equals).Trim().CompareNoCase(value) != 0) continue;
    out = Unquoted(line.Mid(equals + 1));
    return true;
  }
  return false;
}

}  // namespace

std::string GetProfileFilePath() {
  const std::string folder = ConfigFolder();
  return folder.empty() ? std::string() : folder + "/tabrix/settings.ini";
}

BOOL GetProfileStr(const wchar_t* section, const wchar_t* value, CString& out, const wchar_t* defaultValue) {
  const std::string path = GetProfileFilePath();
  std::string bytes;
  if (section && value && !path.empty() && ReadWholeFile(path, bytes)) {
    CString found;
    if (FindInIni(Utf8ToWide(bytes), section, value, found)) {
      out = found;
      return TRUE;
    }
  }
  out = defaultValue;
  return FALSE;
}

CString GetAppKey(const wchar_t* product) {
  const CString name = product ? CString(product) : CString(L"Tabrix");
  if (name.IsEmpty()) throw L"The product name of the application key is empty.";
  for (int i = 0; i < name.GetLength(); ++i) {
    if (name[i] == L'\\' || name[i] < 0x20 || name[i] == 0x7F)
      throw L"The product name of the application key holds a character a key cannot have.";
  }
  return L"Software\\Tabrix\\" + name + L"\\R1";
}
