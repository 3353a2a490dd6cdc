#include "hostlibs/plotcfg/AtomicFile.h"

#include "src/service/VX_Exception.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr int injected_error = EIO;

class Temporary_File
{
public:
    Temporary_File(std::wstring target, std::string narrowTarget)
        : m_strTarget(std::move(target)), m_strNarrowTarget(std::move(narrowTarget))
    {
    }

    ~Temporary_File()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_strPath.empty())
            ::unlink(m_strPath.c_str());
    }

    void create(const CAtomicFile::Fault_Hook& fault)
    {
        const std::filesystem::path target(m_strNarrowTarget);
        const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
        std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
        if (inject(fault, CAtomicFile::Stage::create))
            fail("cannot create a temporary file beside it", injected_error);
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0)
            fail("cannot create a temporary file beside it", errno);
        m_fd = fd;
        m_strPath = pattern;
        ::fchmod(m_fd, mode_for_new_file());
    }

    // Writes the first half, then the rest, so that a test can fail it midway.
    void write(std::string_view bytes, const CAtomicFile::Fault_Hook& fault)
    {
        const std::size_t half = bytes.size() / 2;
        write_all(bytes.substr(0, half));
        if (inject(fault, CAtomicFile::Stage::write))
            fail("cannot write the temporary file", injected_error);
        write_all(bytes.substr(half));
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

    void replace_target(const CAtomicFile::Fault_Hook& fault)
    {
        if (inject(fault, CAtomicFile::Stage::rename) || ::rename(m_strPath.c_str(), m_strNarrowTarget.c_str()) != 0)
            fail("cannot replace the file with the temporary file", inject_errno());
        m_strPath.clear();
        sync_folder();
    }

private:
    void write_all(std::string_view bytes)
    {
        while (!bytes.empty())
        {
            const ssize_t wrote = ::write(m_fd, bytes.data(), bytes.size());
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote < 0)
                fail("cannot write the temporary file", errno);
            bytes.remove_prefix(static_cast<std::size_t>(wrote));
        }
    }

    bool inject(const CAtomicFile::Fault_Hook& fault, CAtomicFile::Stage stage)
    {
        m_bInjected = fault && fault(stage);
        return m_bInjected;
    }

    int inject_errno() const { return m_bInjected ? injected_error : errno; }

    // The new file gets the old one's permissions, or those a newly created file gets.
    mode_t mode_for_new_file() const
    {
        struct stat info{};
        if (::stat(m_strNarrowTarget.c_str(), &info) == 0)
            return info.st_mode & 07777;
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }

    // Makes the rename itself durable; the file is in place whatever this answers.
    void sync_folder() const
    {
        const std::filesystem::path target(m_strNarrowTarget);
        const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0)
        {
            ::fsync(fd);
            ::close(fd);
        }
    }

    [[noreturn]] void fail(const char* step, int error) const
    {
        const bool exists = ::access(m_strNarrowTarget.c_str(), F_OK) == 0;
        const std::wstring reason = VX_String::from_utf8(std::strerror(error)).value_or(L"unknown error");
        std::wstring message = m_strTarget + L": not saved: " + VX_String::from_utf8(step).value_or(L"") + L": " + reason;
        message += exists ? L". The file on disk is unchanged." : L".";
        throw VX_Exception(vx_exception_file_access, m_strTarget, message);
    }

    std::wstring m_strTarget;
    std::string m_strNarrowTarget;
    std::string m_strPath;
    int m_fd = -1;
    bool m_bInjected = false;
};
} // namespace

void CAtomicFile::write(const std::wstring& path, std::string_view bytes, const Fault_Hook& fault)
{
    const auto narrow = VX_String::to_utf8(path);
    if (!narrow || narrow->empty())
        throw VX_Exception(vx_exception_invalid_argument, path, L"\"" + path + L"\" cannot be used as a file name");
    Temporary_File file(path, *narrow);
    file.create(fault);
    file.write(bytes, fault);
    file.sync(fault);
    file.replace_target(fault);
}
