#pragma once
// String resources by number. The base layer knows no modules or resource files: the
// window system installs the loader that looks strings up in the current module.
#include <functional>
#include <string>

#include "platform/base/Types.h"

using StringResourceLoader = std::function<bool(UINT nID, std::wstring& out)>;

// Replaces the loader; an empty function removes it.
void SetStringResourceLoader(StringResourceLoader loader);

// False, with out unchanged, when no loader is installed or it has no such string.
bool LoadStringResource(UINT nID, std::wstring& out);
