/*
 * Reads whole files under a size limit and supplies the local date as text. Every failure in
 * reading goes through one helper that throws a VX_Exception with the path in front of the reason,
 * so a caller gets either the complete contents or an exception.
 */
#include "apps/tabrix-table/CommandFiles.h"

#include "apps/tabrix-table/ToolSupport.h"
#include "src/service/VX_Exception.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace command_files
{

namespace
{

[[noreturn]] void refuse(const std::string& path, const std::string& why)
{
    const std::string message = path + ": " + why;
    throw VX_Exception(vx_exception_file_access, tool::wide_path(path), tool::wide_path(message));
}

}  // namespace

std::string read_bounded(const std::string& path, std::size_t maxBytes)
{
    std::error_code error;
    const std::filesystem::path file(path);
    if (!std::filesystem::is_regular_file(file, error))
        refuse(path, error ? error.message() : "not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        refuse(path, error.message());
    // Turns an oversized file away before a buffer is allocated for it. The shift by 20 prints
    // whole megabytes, so 1048576 bytes read as "1 MB".
    if (size > maxBytes)
        refuse(path, "larger than " + std::to_string(maxBytes >> 20) + " MB; not read");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        refuse(path, std::strerror(errno));
    std::string bytes;
    // One byte more than allowed is asked for, so a file that grew after the size check shows up
    // as too long instead of being cut off silently.
    bytes.resize(maxBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // Reaching the end early sets eofbit and failbit but not badbit, so only bad() marks a real
    // read error here.
    if (in.bad())
        refuse(path, "cannot be read");
    if (bytes.size() > maxBytes)
        refuse(path, "larger than " + std::to_string(maxBytes >> 20) + " MB; not read");
    return bytes;
}

std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // An empty string, not an exception, tells the caller that no local date could be had.
    if (::localtime_r(&now, &local) == nullptr)
        return {};
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace command_files
