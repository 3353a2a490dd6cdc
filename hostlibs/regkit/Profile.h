#pragma once
// The host application's settings: a UTF-8 INI file in the user's configuration folder,
// $XDG_CONFIG_HOME/tabrix/settings.ini (or ~/.config/tabrix/settings.ini).
#include <string>

#include "platform/base/String.h"
#include "platform/base/Types.h"

// The settings file the profile is read from; empty when no configuration folder is known.
std::string GetProfileFilePath();

// Reads value of section into out. Section and value names ignore case; the first
// occurrence counts. Returns TRUE when found; otherwise out is defaultValue (empty for
// null) and the answer FALSE. The file is read on every call, so edits are seen at once.
BOOL GetProfileStr(const wchar_t* section, const wchar_t* value, CString& out, const wchar_t* defaultValue);

// The application's key in the settings store: "Software\Tabrix\<product>\R1", product
// "Tabrix" when null. A product that cannot name a key (empty, or holding a backslash or a
// control character) raises a text exception: a const wchar_t* naming the fault.
CString GetAppKey(const wchar_t* product);
