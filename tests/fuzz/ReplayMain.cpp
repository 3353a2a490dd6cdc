// Runs the check named by TABRIX_FUZZ_ENTRY on every file of the folders given: the
// target's corpus and everything a fuzzer has found. Exit 1 on any fault, and when the
// corpus is empty (a wrong folder must not pass).
#include "tests/fuzz/FuzzEntries.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace
{
std::vector<fs::path> files_in(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
    {
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

int main(int argc, char** argv)
{
    std::size_t replayed = 0;
    std::size_t faults = 0;
    for (int i = 1; i < argc; ++i)
    {
        for (const fs::path& file : files_in(argv[i]))
        {
            ++replayed;
            const std::string fault = TABRIX_FUZZ_ENTRY(contents(file));
            if (!fault.empty())
            {
                ++faults;
                std::cerr << file.string() << ": " << fault << "\n";
            }
        }
    }
    std::cout << "replayed " << replayed << " inputs, " << faults << " faults\n";
    return replayed > 0 && faults == 0 ? 0 : 1;
}
