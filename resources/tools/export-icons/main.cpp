// tabrix-export-icons FOLDER: writes the program's icons from the resource library's pixel
// art as the desktop's icon theme lays them out, FOLDER/SIZExSIZE/KIND/NAME.png:
//   apps/tabrix                                  the editor (icon 128)
//   mimetypes/application-x-tabrix-named-table   named tables (icon 128)
//   mimetypes/application-x-tabrix-colour-table  colour-dependent tables (icon 130)
// 32 is the art itself; 16 averages each 2 x 2 block; larger sizes repeat pixels.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi/Surface.h"
#include "platform/win/Module.h"
#include "platform/win/PixelArt.h"
#include "platform/win/Resource.h"

namespace
{

// alpha keeps one byte per pixel, row by row, so the pixel at x, y is at y * width + x. It stands
// beside the surface because the colours are read and written as plain red, green and blue.
struct Icon
{
    Surface pixels;
    std::vector<std::uint8_t> alpha;
};

// One picture to write: the resource id it is decoded from, and the folder and file name it gets
// under each size.
struct Export
{
    UINT id;
    const char* kind;
    const char* name;
};

constexpr Export kExports[] = {
    {128, "apps", "tabrix"},
    {128, "mimetypes", "application-x-tabrix-named-table"},
    {130, "mimetypes", "application-x-tabrix-colour-table"},
};
constexpr int kSizes[] = {16, 32, 48, 256};

// Returns false when the library has no such icon, when its entry carries no data, or when the art
// does not decode. The one-bit opacity of the art becomes an alpha of 0 or 255, which Scaled tests
// per source pixel.
bool Decode(HMODULE resources, UINT id, Icon& icon)
{
    const ResourceEntry* entry = FindResourceEntry(resources, ResourceType::Icon, id);
    if (!entry || !entry->data)
        return false;
    std::vector<bool> opaque;
    if (!DecodePixelArt(*static_cast<const PixelArtImage*>(entry->data), icon.pixels, &opaque))
        return false;
    icon.alpha.clear();
    for (bool o : opaque)
        icon.alpha.push_back(o ? 255 : 0);
    return true;
}

// Each target pixel takes the colour of the opaque source pixels under it and their
// share as its alpha.
Icon Scaled(const Icon& source, int size)
{
    // The one width serves both axes, so the art has to be square.
    const int width = source.pixels.Width();
    Icon out{Surface(size, size), std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size)};
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            // The source range under a target pixel, its end excluded. From art 32 wide, x = 5 at
            // size 16 covers columns 10 and 11. At size 48, x = 0 and 1 both take column 0 and x =
            // 2 takes column 1. When enlarging, both divisions can give the same number; max then
            // keeps the range one pixel wide, so count is never zero.
            const int x0 = x * width / size, x1 = std::max(x0 + 1, (x + 1) * width / size);
            const int y0 = y * width / size, y1 = std::max(y0 + 1, (y + 1) * width / size);
            unsigned r = 0, g = 0, b = 0, covered = 0, count = 0;
            for (int sy = y0; sy < y1; ++sy)
            {
                for (int sx = x0; sx < x1; ++sx, ++count)
                {
                    // The loop header still advances count here, so a transparent pixel lowers the
                    // alpha without darkening the averaged colour.
                    if (!source.alpha[static_cast<std::size_t>(sy) * width + sx])
                        continue;
                    const std::uint32_t p = source.pixels.GetPixel(sx, sy);
                    r += (p >> 16) & 0xFF;
                    g += (p >> 8) & 0xFF;
                    b += p & 0xFF;
                    ++covered;
                }
            }
            // With nothing opaque underneath there is no colour to average, and dividing by
            // covered would be a division by zero; the alpha below becomes 0.
            if (covered)
                out.pixels.SetPixel(x, y, ((r / covered) << 16) | ((g / covered) << 8) | (b / covered));
            // Three opaque pixels out of four give 255 * 3 / 4 = 191.
            out.alpha[static_cast<std::size_t>(y) * size + x] = static_cast<std::uint8_t>(255 * covered / count);
        }
    }
    return out;
}

}  // namespace

// Exits with 2 for a wrong argument count, 1 when anything could not be loaded, decoded or
// written, and 0 otherwise.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fputs("usage: tabrix-export-icons FOLDER\n", stderr);
        return 2;
    }
    HMODULE resources = LoadLibrary(L"tabrixres.dll");
    if (!resources)
    {
        std::fputs("tabrix-export-icons: the resource library libtabrixres.so cannot be loaded\n", stderr);
        return 1;
    }
    // An icon that does not decode sets this and the loop goes on with the next one, whereas an
    // exception ends the whole export. Either way the library is released before returning.
    int status = 0;
    try
    {
        for (const Export& e : kExports)
        {
            Icon icon;
            if (!Decode(resources, e.id, icon))
            {
                std::fprintf(stderr, "tabrix-export-icons: icon %u is missing or does not decode\n", e.id);
                status = 1;
                continue;
            }
            for (int size : kSizes)
            {
                const std::filesystem::path folder =
                    std::filesystem::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / e.kind;
                // Creates missing parent folders too and accepts a folder that exists, so the
                // export can be repeated into the same place; a real failure throws.
                std::filesystem::create_directories(folder);
                const Icon scaled = Scaled(icon, size);
                scaled.pixels.WritePng((folder / (std::string(e.name) + ".png")).string(), scaled.alpha);
            }
        }
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "tabrix-export-icons: %s\n", error.what());
        status = 1;
    }
    FreeLibrary(resources);
    return status;
}
