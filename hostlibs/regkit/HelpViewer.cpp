/*
 * Finds a help page on disk and shows it in an external viewer. _DoHtmlHelp takes a file, or a
 * topic that FindHelpPathname turns into one, and goes on only if the resolved path is a regular
 * file inside a folder from GetHelpFolders. The viewer is TABRIX_HELP_VIEWER or else xdg-open;
 * with TABRIX_TEST set and no viewer variable, the command is stored for GetLastHelpRequest
 * instead of being run. The stored request and the list of running viewers are static and used
 * without a lock, so calls belong on one thread.
 */
#include "hostlibs/regkit/HelpViewer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/base/Utf.h"

extern char** environ;

namespace
{

constexpr UINT kDisplayTopic = 0;

std::vector<std::string>& LastRequest()
{
    static std::vector<std::string> request;
    return request;
}

std::string ExecutableFolder()
{
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    // readlink writes no terminating zero, so the length must come from n.
    std::string path(buf, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool IsFolder(const std::string& path)
{
    struct stat st
    {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path)
{
    struct stat st
    {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string RealPath(const std::string& path)
{
    // Given a null buffer, realpath allocates the result, which is freed below. It fails for a
    // path that does not exist, and the empty string stands for that.
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return {};
    std::string result(resolved);
    std::free(resolved);
    return result;
}

// True when page, with every link resolved, is a file inside one of the help folders.
bool IsInsideHelpFolder(const std::string& page)
{
    const std::string real = RealPath(page);
    if (real.empty() || !IsRegularFile(real))
        return false;
    for (const std::string& folder : GetHelpFolders())
    {
        // The folder is resolved as well, since it may hold "/../", as the installed one does, and
        // would then not match a resolved page.
        const std::string realFolder = RealPath(folder);
        // The slash test keeps siblings out: for the folder /a/help, /a/help2/x.html has the same
        // prefix but a '2' where the '/' must be. The size test keeps that index in range.
        if (!realFolder.empty() && real.size() > realFolder.size() + 1 &&
            real.compare(0, realFolder.size(), realFolder) == 0 && real[realFolder.size()] == '/')
            return true;
    }
    return false;
}

// A file URI, percent-encoded, so that the viewer gets the anchor as well.
std::string FileUri(const std::string& path, const std::string& anchor)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    // The unsigned type keeps UTF-8 bytes above 127 valid for isalnum and as table indexes after
    // the shift. A space, 0x20, becomes %20.
    for (unsigned char c : path)
    {
        if (std::isalnum(c) || std::strchr("/-_.~", c))
        {
            uri += static_cast<char>(c);
        }
        else
        {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    // The anchor needs no encoding, because _DoHtmlHelp lets through only names that
    // IsValidHelpTopic accepts.
    if (!anchor.empty())
        uri += "#" + anchor;
    return uri;
}

// Collects viewers that have ended, so that none stays behind as a zombie.
void ReapFinishedViewers(std::vector<pid_t>& running)
{
    // waitpid gives 0 while the viewer still runs. The process id (ended) and -1 (no such child)
    // both take it off the list.
    std::erase_if(running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool StartViewer(const std::vector<std::string>& argv)
{
    // Kept between calls, so a viewer that has ended is collected when the next one is started.
    static std::vector<pid_t> running;
    ReapFinishedViewers(running);

    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp finds the end of the arguments by this null pointer.
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The viewer's chatter does not belong in the host's terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Looks args[0] up in PATH. Success means that a process was started, not that the page was
    // shown.
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    running.push_back(pid);
    return true;
}

}  // namespace

// The order is the search order: FindHelpPathname takes the first folder that has the page.
std::vector<std::string> GetHelpFolders()
{
    std::vector<std::string> folders;
    const std::string exe = ExecutableFolder();
    if (!exe.empty())
    {
        if (IsFolder(exe + "/help"))
            folders.push_back(exe + "/help");
        // An installed program: bin/ beside share/tabrix/help.
        if (IsFolder(exe + "/../share/tabrix/help"))
            folders.push_back(exe + "/../share/tabrix/help");
    }
#if defined(TABRIX_SOURCE_DIR) && defined(TABRIX_BUILD_PROGRAM_DIR)
    // The source tree is trusted only by a program run where the build put it, never by
    // an installed copy, whose pages are its own.
    const bool inBuildTree = !exe.empty() && RealPath(exe) == RealPath(TABRIX_BUILD_PROGRAM_DIR);
    if (const std::string dev = std::string(TABRIX_SOURCE_DIR) + "/docs/help"; inBuildTree && IsFolder(dev))
        folders.push_back(dev);
#endif
    return folders;
}

// Without '.' and '/' a topic cannot lead out of the folder it is appended to: "pen-1" passes,
// "../x" does not.
bool IsValidHelpTopic(const wchar_t* topic)
{
    if (!topic || !*topic)
        return false;
    for (const wchar_t* p = topic; *p; ++p)
    {
        const wchar_t c = *p;
        const bool ok =
            (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_' || c == L'-';
        if (!ok)
            return false;
    }
    return true;
}

BOOL FindHelpPathname(const wchar_t* name, CString& path)
{
    if (!IsValidHelpTopic(name))
        return FALSE;
    const std::string file = WideToUtf8(name) + ".html";
    for (const std::string& folder : GetHelpFolders())
    {
        const std::string candidate = folder + "/" + file;
        if (IsInsideHelpFolder(candidate))
        {
            path = CString(candidate.c_str());
            return TRUE;
        }
    }
    return FALSE;
}

BOOL _DoHtmlHelp(const wchar_t* helpFile, const wchar_t* topic, UINT command)
{
    if (command != kDisplayTopic)
        return FALSE;
    std::string page;
    std::string anchor;
    // With a help file, the topic is an anchor inside it and may be absent; without one, the topic
    // names the page itself and is required.
    if (helpFile)
    {
        page = WideToUtf8(helpFile);
        if (topic && *topic)
        {
            if (!IsValidHelpTopic(topic))
                return FALSE;
            anchor = WideToUtf8(topic);
        }
    }
    else
    {
        CString found;
        if (!FindHelpPathname(topic, found))
            return FALSE;
        page = found.ToUtf8();
    }
    // For a page given by the caller this is the only folder check; a page found by topic has
    // passed it once already.
    if (!IsInsideHelpFolder(page))
        return FALSE;

    const std::string real = RealPath(page);
    const char* viewer = std::getenv("TABRIX_HELP_VIEWER");
    // A page without an anchor goes to the viewer as a plain path; only an anchor calls for the
    // URI form.
    const std::vector<std::string> argv{viewer && *viewer ? viewer : "xdg-open",
                                        anchor.empty() ? real : FileUri(real, anchor)};
    if (std::getenv("TABRIX_TEST") && !viewer)
    {
        LastRequest() = argv;
        return TRUE;
    }
    return StartViewer(argv) ? TRUE : FALSE;
}

std::vector<std::string> GetLastHelpRequest() { return LastRequest(); }

void ClearLastHelpRequest() { LastRequest().clear(); }
