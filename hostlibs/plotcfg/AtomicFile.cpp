#include "hostlibs/plotcfg/AtomicFile.h"

#include "hostlibs/plotcfg/FileName.h"
#include "src/service/VX_Exception.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr int injected_error = EIO;
constexpr int most_links_followed = 40;
constexpr std::size_t random_part_length = 6;  // mkstemp's XXXXXX
// A temporary file this much older than the save is a leftover of a save that died,
// not one that another editor is writing right now.
constexpr std::time_t stale_after_seconds = 60;

// A write beyond the file size limit then fails with EFBIG, reported like a full disk,
// instead of killing the program. A handler the host installed is left alone.
void ignore_file_size_signal()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current
        {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(SIGXFSZ, SIG_IGN);
    });
}

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save must replace: links are followed to the file they name, which may not
// exist yet. Gives an empty text with errno set when the links loop.
std::string resolve_links(std::string path)
{
    for (int hop = 0; hop < most_links_followed; ++hop)
    {
        struct stat info
        {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return path;
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : folder_of(path) + "/" + target;
    }
    errno = ELOOP;
    return {};
}

// The start of the temporary files' names for a target: ".NAME.", shortened so that the
// whole name with its random part stays within the folder's limit on name length.
std::string temporary_stem(const std::string& target)
{
    long limit = ::pathconf(folder_of(target).c_str(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = NAME_MAX;
    std::string name = name_of(target);
    const std::size_t room = static_cast<std::size_t>(limit) - random_part_length - 2;
    if (name.size() > room)
        name.resize(room);
    return "." + name + ".";
}

bool is_random_part(std::string_view text)
{
    if (text.size() != random_part_length)
        return false;
    for (char ch : text)
    {
        const bool alnum = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
        if (!alnum)
            return false;
    }
    return true;
}

// Removes temporary files of earlier saves of this target that died before renaming.
void remove_stale_temporaries(const std::string& target, const std::string& current)
{
    const std::string folder = folder_of(target);
    const std::string stem = temporary_stem(target);
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(listing))
    {
        const std::string_view name(entry->d_name);
        if (!name.starts_with(stem) || !is_random_part(name.substr(stem.size())))
            continue;
        const std::string path = folder + "/" + std::string(name);
        struct stat info
        {};
        if (path == current || ::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || now - info.st_mtime < stale_after_seconds)
            continue;
        ::unlink(path.c_str());
    }
    ::closedir(listing);
}

class Temporary_File
{
public:
    Temporary_File(std::wstring target, std::string narrowTarget)
        : m_strTarget(std::move(target)),
          m_strResolved(std::move(narrowTarget))
    {}

    ~Temporary_File()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_strPath.empty() && !m_bKeep)
            ::unlink(m_strPath.c_str());
    }

    void resolve()
    {
        m_strResolved = resolve_links(m_strResolved);
        if (m_strResolved.empty())
            fail("cannot follow the links to the file", errno);
        m_bTargetExists = ::stat(m_strResolved.c_str(), &m_targetInfo) == 0;
    }

    void create(const CAtomicFile::Fault_Hook& fault)
    {
        std::string pattern = folder_of(m_strResolved) + "/" + temporary_stem(m_strResolved) + "XXXXXX";
        if (inject(fault, CAtomicFile::Stage::create))
            fail("cannot create a temporary file beside it", injected_error);
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0)
            fail("cannot create a temporary file beside it", errno);
        m_fd = fd;
        m_strPath = pattern;
        take_over_attributes();
    }

    // Writes the first half, then the rest, so that a test can fail it midway.
    void write(std::string_view bytes, const CAtomicFile::Fault_Hook& fault)
    {
        const std::size_t half = bytes.size() / 2;
        write_all(m_fd, bytes.substr(0, half), "cannot write the temporary file");
        if (inject(fault, CAtomicFile::Stage::write))
            fail("cannot write the temporary file", injected_error);
        write_all(m_fd, bytes.substr(half), "cannot write the temporary file");
    }

    void sync(const CAtomicFile::Fault_Hook& fault)
    {
        if (inject(fault, CAtomicFile::Stage::sync) || ::fsync(m_fd) != 0)
            fail("cannot flush the temporary file to the disk", inject_errno());
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            fail("cannot close the temporary file", errno);
    }

    void replace_target(std::string_view bytes, const CAtomicFile::Fault_Hook& fault)
    {
        if (m_bInPlace)
            overwrite_target(bytes, fault);
        else if (inject(fault, CAtomicFile::Stage::rename) || ::rename(m_strPath.c_str(), m_strResolved.c_str()) != 0)
            fail("cannot replace the file with the temporary file", inject_errno());
        else
            m_strPath.clear();
        sync_folder();
        remove_stale_temporaries(m_strResolved, m_strPath);
    }

private:
    // The new file gets the old one's permissions, owner and group, or those a newly
    // created file gets. When the owner or group cannot be given (only the superuser may
    // give a file away), and when other names link to the same file, the old file is
    // rewritten in place instead, which keeps all of them.
    void take_over_attributes()
    {
        if (!m_bTargetExists)
        {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            ::fchmod(m_fd, 0666 & ~mask);
            return;
        }
        struct stat created
        {};
        ::fstat(m_fd, &created);
        const bool sameOwner = created.st_uid == m_targetInfo.st_uid && created.st_gid == m_targetInfo.st_gid;
        if (!sameOwner && ::fchown(m_fd, m_targetInfo.st_uid, m_targetInfo.st_gid) != 0)
            m_bInPlace = true;
        ::fchmod(m_fd, m_targetInfo.st_mode & 07777);
        if (m_targetInfo.st_nlink > 1)
            m_bInPlace = true;
    }

    // The temporary file holds the complete new bytes on the disk by now; should this
    // fail midway, it is kept and the message names it.
    void overwrite_target(std::string_view bytes, const CAtomicFile::Fault_Hook& fault)
    {
        const int fd = ::open(m_strResolved.c_str(), O_WRONLY | O_CLOEXEC);
        if (inject(fault, CAtomicFile::Stage::rename) || fd < 0)
            fail("cannot open the file to write it in place", inject_errno());
        m_fd = fd;
        m_bKeep = true;
        write_all(fd, bytes, "cannot write the file in place");
        if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0)
            fail("cannot write the file in place", errno);
        m_fd = -1;
        if (::close(fd) != 0)
            fail("cannot close the file", errno);
        m_bKeep = false;
    }

    void write_all(int fd, std::string_view bytes, const char* step)
    {
        while (!bytes.empty())
        {
            const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote < 0)
                fail(step, errno);
            bytes.remove_prefix(static_cast<std::size_t>(wrote));
        }
    }

    bool inject(const CAtomicFile::Fault_Hook& fault, CAtomicFile::Stage stage)
    {
        m_bInjected = fault && fault(stage);
        return m_bInjected;
    }

    int inject_errno() const { return m_bInjected ? injected_error : errno; }

    // Makes the rename itself durable; the file is in place whatever this answers.
    void sync_folder() const
    {
        const int fd = ::open(folder_of(m_strResolved).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0)
        {
            ::fsync(fd);
            ::close(fd);
        }
    }

    [[noreturn]] void fail(const char* step, int error) const
    {
        const bool exists = ::access(m_strResolved.c_str(), F_OK) == 0;
        const std::wstring reason = VX_String::from_utf8(std::strerror(error)).value_or(L"unknown error");
        std::wstring message =
            m_strTarget + L": not saved: " + VX_String::from_utf8(step).value_or(L"") + L": " + reason;
        if (m_bKeep)
            message += L". The file may be damaged; the complete new contents are in " +
                       CFileName::from_bytes(m_strPath) + L".";
        else
            message += exists ? L". The file on disk is unchanged." : L".";
        throw VX_Exception(vx_exception_file_access, m_strTarget, message);
    }

    std::wstring m_strTarget;
    std::string m_strResolved;
    std::string m_strPath;
    struct stat m_targetInfo
    {};
    bool m_bTargetExists = false;
    bool m_bInPlace = false;
    bool m_bKeep = false;
    int m_fd = -1;
    bool m_bInjected = false;
};
}  // namespace

void CAtomicFile::write(const std::wstring& path, std::string_view bytes, const Fault_Hook& fault)
{
    const std::string narrow = CFileName::to_bytes(path);
    if (narrow.empty())
        throw VX_Exception(vx_exception_invalid_argument, path, L"\"" + path + L"\" cannot be used as a file name");
    ignore_file_size_signal();
    Temporary_File file(path, narrow);
    file.resolve();
    file.create(fault);
    file.write(bytes, fault);
    file.sync(fault);
    file.replace_target(bytes, fault);
}
