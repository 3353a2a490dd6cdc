#include "hostlibs/plotcfg/TableReader.h"

#include "hostlibs/plotcfg/FileName.h"
#include "hostlibs/plotcfg/SourceText.h"
#include "hostlibs/plotcfg/TableSaxHandler.h"
#include "hostlibs/plotcfg/VersionSaxHandler.h"
#include "src/service/VX_Exception.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr std::size_t version_prefix_bytes = 4096;

// An input iterator over the file's bytes whose position the handlers can see: the
// parser advances a cursor they hold a reference to, which is how a value's event learns
// where in the file the value lies. The end iterator holds a fixed position.
class Tracked_Iterator
{
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    explicit Tracked_Iterator(const char** cursor) : m_ppCursor(cursor) {}
    explicit Tracked_Iterator(const char* fixed) : m_pFixed(fixed) {}

    reference operator*() const { return **m_ppCursor; }
    Tracked_Iterator& operator++()
    {
        ++*m_ppCursor;
        return *this;
    }
    Tracked_Iterator operator++(int)
    {
        Tracked_Iterator before = *this;
        ++*m_ppCursor;
        return before;
    }
    friend bool operator==(const Tracked_Iterator& a, const Tracked_Iterator& b)
    {
        return a.position() == b.position();
    }

private:
    const char* position() const { return m_ppCursor != nullptr ? *m_ppCursor : m_pFixed; }

    const char** m_ppCursor = nullptr;
    const char* m_pFixed = nullptr;
};

std::string narrow_path(const std::wstring& path)
{
    std::string narrow = CFileName::to_bytes(path);
    if (narrow.empty())
        throw VX_Exception(vx_exception_invalid_argument, path, L"the file name holds characters that cannot be used");
    return narrow;
}

[[noreturn]] void fail_access(const std::wstring& path, const char* doing, int error)
{
    const std::wstring reason = VX_String::from_utf8(std::strerror(error)).value_or(L"unknown error");
    throw VX_Exception(vx_exception_file_access, path,
                       path + L": " + VX_String::from_utf8(doing).value_or(L"") + L": " + reason);
}

[[noreturn]] void fail_too_large(const std::wstring& path)
{
    throw VX_Exception(vx_exception_file_access, path,
                       path + L": is larger than " + std::to_wstring(CTableReader::max_file_bytes >> 20) +
                           L" MB, more than any plot style table holds; not read");
}

template <class Handler>
void run_parser(const CSourceText& source, Handler& handler, const char*& cursor)
{
    const char* end = source.bytes().data() + source.bytes().size();
    nlohmann::json::sax_parse(Tracked_Iterator(&cursor), Tracked_Iterator(end), &handler);
}

int open_table_file(const std::wstring& path, struct stat& info)
{
    // Non-blocking, so that opening a FIFO returns at once; it is refused below.
    const int fd = ::open(narrow_path(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        fail_access(path, "cannot open the table file", errno);
    if (::fstat(fd, &info) != 0)
    {
        const int error = errno;
        ::close(fd);
        fail_access(path, "cannot read the table file", error);
    }
    if (!S_ISREG(info.st_mode))
    {
        ::close(fd);
        const bool folder = S_ISDIR(info.st_mode);
        throw VX_Exception(
            vx_exception_file_access, path,
            path + (folder ? L": is a folder, not a table file"
                           : L": is not a regular file (a device, FIFO or socket); tables are read from files only"));
    }
    if (static_cast<std::uintmax_t>(info.st_size) > CTableReader::max_file_bytes)
    {
        ::close(fd);
        fail_too_large(path);
    }
    return fd;
}

// Appends the file's next bytes until bytes holds want of them; true when the file ended
// first. Closes fd on a failure.
bool read_up_to(int fd, const std::wstring& path, std::string& bytes, std::size_t want)
{
    char buffer[65536];
    while (bytes.size() < want)
    {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, want - bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            const int error = errno;
            ::close(fd);
            fail_access(path, "cannot read the table file", error);
        }
        if (got == 0)
            return true;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return false;
}
}  // namespace

std::string CTableReader::read_file(const std::wstring& path)
{
    struct stat info
    {};
    const int fd = open_table_file(path, info);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    // One byte past the limit tells a file that grew while it was read.
    read_up_to(fd, path, bytes, max_file_bytes + 1);
    ::close(fd);
    if (bytes.size() > max_file_bytes)
        fail_too_large(path);
    return bytes;
}

VX_Smart_Pointer<VX_Style_Sheet_Imp> CTableReader::read(const std::wstring& path)
{
    return parse(path, read_file(path));
}

VX_Smart_Pointer<VX_Style_Sheet_Imp> CTableReader::parse(const std::wstring& fileName, std::string bytes)
{
    const CSourceText source(fileName, std::move(bytes));
    const char* cursor = source.bytes().data();
    CTableSaxHandler handler(source, cursor);
    run_parser(source, handler, cursor);
    return handler.take_table();
}

double CTableReader::read_version(const std::wstring& path)
{
    // The version comes first in the files we write: read a growing prefix until it is
    // known instead of the whole table, which the table source reads anyway.
    struct stat info
    {};
    const int fd = open_table_file(path, info);
    std::string bytes;
    for (std::size_t want = version_prefix_bytes;; want = std::min(want * 2, max_file_bytes + 1))
    {
        const bool whole = read_up_to(fd, path, bytes, want);
        if (bytes.size() > max_file_bytes)
        {
            ::close(fd);
            fail_too_large(path);
        }
        const CSourceText source(path, bytes);
        const char* cursor = source.bytes().data();
        CVersionSaxHandler handler(source, cursor, !whole);
        try
        {
            run_parser(source, handler, cursor);
        }
        catch (...)
        {
            ::close(fd);
            throw;
        }
        if (handler.version() || whole)
        {
            ::close(fd);
            if (!handler.version())
                source.fail(source.token_start(0), "the table lacks the required field \"format_version\"");
            return *handler.version();
        }
    }
}
