#pragma once
#include <string>

// Xlib parses the compose table of the user's locale (thousands of lines for the UTF-8
// locales) each time an input method is opened, unless it finds the table parsed before
// in a cache folder; it looks in none unless one is named. While this lives, a folder of
// ours, private to the user, is named for it, unless the user chose one (XCOMPOSECACHE)
// or no home is known; the environment is as it was again afterwards, for the programs
// we start. Xlib itself never writes a cache as root.
class ComposeCache
{
public:
    ComposeCache();
    ~ComposeCache();
    ComposeCache(const ComposeCache&) = delete;
    ComposeCache& operator=(const ComposeCache&) = delete;

    // The folder Xlib is told of; empty when none.
    const std::string& Folder() const { return m_folder; }

private:
    std::string m_folder;
    bool m_named = false;  // by us
};
