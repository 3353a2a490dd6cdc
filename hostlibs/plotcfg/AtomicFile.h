#pragma once

#include <functional>
#include <string>
#include <string_view>

// Replaces a file as a whole: the bytes go to a temporary file in the same folder, which
// is flushed to the disk and then renamed over the target. A failure at any step removes
// the temporary file and leaves the target as it was.
class CAtomicFile
{
public:
    enum class Stage
    {
        create,
        write,
        sync,
        rename
    };
    // Answers true to make the given stage fail as if the system had refused it (tests).
    using Fault_Hook = std::function<bool(Stage)>;

    // Raises VX_Exception (file access) saying which step failed and why.
    static void write(const std::wstring& path, std::string_view bytes, const Fault_Hook& fault = {});
};
