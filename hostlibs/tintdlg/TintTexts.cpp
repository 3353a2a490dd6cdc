#include "hostlibs/tintdlg/TintTexts.h"

#include <cstdarg>
#include <cwchar>
#include <vector>

namespace {

const wchar_t* const kTexts[] = {
    L"Select Colour",
    L"Index Colour",
    L"True Colour",
    L"Index colour: %d",
    L"Index colour: none",
    L"Red, green, blue: %d,%d,%d",
    L"&Red:",
    L"&Green:",
    L"&Blue:",
    L"red",
    L"green",
    L"blue",
    L"Hue: %d\u00B0   Saturation: %d%%   Luminance: %d%%",
    L"Old",
    L"New",
    L"OK",
    L"Cancel",
    L"Type a whole number from 0 to 255 for %ls.",
    L"\"%ls\" is no value for %ls. Type a whole number from 0 to 255.",
};

}  // namespace

const wchar_t* GetTintText(TintText id) { return kTexts[static_cast<int>(id)]; }

std::wstring FormatTintText(TintText id, ...) {
  std::vector<wchar_t> buffer(256);
  va_list args;
  va_start(args, id);
  const int n = std::vswprintf(buffer.data(), buffer.size(), GetTintText(id), args);
  va_end(args);
  return n < 0 ? std::wstring() : std::wstring(buffer.data(), static_cast<std::size_t>(n));
}
