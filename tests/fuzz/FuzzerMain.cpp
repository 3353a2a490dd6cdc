// libFuzzer's entry for the check named by TABRIX_FUZZ_ENTRY: a fault it reports
// becomes a crash, which libFuzzer saves as a finding.
#include "tests/fuzz/FuzzEntries.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string fault = TABRIX_FUZZ_ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty())
    {
        std::fprintf(stderr, "fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
