#pragma once
#include <string>

// Xlib parses the compose table of the user's locale (thousands of lines for the UTF-8
// locales) each time SDL opens its input method, unless it finds the table parsed before
// in a cache folder; it looks in none unless one is named. Names a folder of ours for it,
// private to the user, unless the user chose one (XCOMPOSECACHE) or no home is known.
// Answers the folder in use, empty when none. Xlib itself refuses to write there as root.
std::string UseComposeCache();
