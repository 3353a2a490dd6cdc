/*
 * Chooses a compose cache folder when constructed, publishes it through the environment, and
 * withdraws the variable on destruction if it was set here.
 */
#include "platform/display/ComposeCache.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace
{

constexpr const char* kVariable = "XCOMPOSECACHE";

std::string CacheHome()
{
    // Relative paths are ignored, as they would depend on the current directory.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
        return xdg;
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::string(home) + "/.cache";
    return {};
}

// Xlib keeps no cache in a folder that others may write to.
bool MakePrivateFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) == 0)
        return true;
    struct stat info = {};
    // A folder that already exists is fine, but a plain file of that name is not.
    return errno == EEXIST && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

ComposeCache::ComposeCache()
{
    if (const char* chosen = std::getenv(kVariable); chosen && *chosen)
    {
        m_folder = chosen;
        return;
    }
    const std::string home = CacheHome();
    if (home.empty())
        return;
    const std::string ours = home + "/tabrix";
    const std::string folder = ours + "/compose";
    // mkdir makes one level at a time, so the parents must come first. If one fails, the variable
    // stays untouched and Folder() is empty.
    if (!MakePrivateFolder(home) || !MakePrivateFolder(ours) || !MakePrivateFolder(folder))
        return;
    if (setenv(kVariable, folder.c_str(), 1) != 0)
        return;
    m_folder = folder;
    m_named = true;
}

ComposeCache::~ComposeCache()
{
    if (m_named)
        unsetenv(kVariable);
}
