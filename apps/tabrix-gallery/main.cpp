// The platform gallery: the window system, the controls, dialogs, menus and drag and
// drop, page by page, for a person to try.
//   tabrix-gallery                       opens it on the desktop
//   tabrix-gallery --screenshot FILE.png paints the first page without a screen, writes FILE.png
//   tabrix-gallery --screenshot-all DIR  writes one PNG per page (and one of the drop window) into DIR
#include <cstdio>
#include <cwctype>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "apps/tabrix-gallery/DropWindow.h"
#include "apps/tabrix-gallery/GalleryWindow.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/display/SdlDisplay.h"
#include "platform/win/Display.h"

namespace
{

// Goes to stdout when help is asked for and to stderr after a wrong call.
constexpr const char* kUsage =
    "usage: tabrix-gallery [--screenshot FILE.png | --screenshot-all DIR]\n"
    "  without options the gallery opens on the desktop;\n"
    "  --screenshot paints the first page without a screen, writes the window to FILE.png and exits;\n"
    "  --screenshot-all writes every page (and the drop window) as PNG files into DIR, which must exist\n";

// "Buttons & text" -> "buttons-text".
std::string FileNameOf(const std::wstring& title)
{
    std::string name;
    for (wchar_t c : title)
    {
        // A run of other characters becomes one hyphen, and none is put at the start; one at the
        // end of the title would stay as a trailing hyphen.
        if (std::iswalnum(c))
            name += static_cast<char>(std::towlower(c));
        else if (!name.empty() && name.back() != '-')
            name += '-';
    }
    return name;
}

// Paints the gallery without a screen and hands it to `write`; 0 on success.
int WithHeadlessGallery(const std::function<void(HWND gallery, HeadlessDisplay& display)>& write)
{
    HeadlessDisplay display;
    // The display has to be set before the window is created, and it must outlive the window: the
    // gallery is destroyed and the display unset before the local object goes away.
    SetDisplay(&display);
    int status = 0;
    HWND gallery = CreateGalleryWindow(false);
    if (!gallery)
    {
        std::fprintf(stderr, "tabrix-gallery: the gallery window could not be created\n");
        status = 1;
    }
    else
    {
        // Catching here lets the clean-up below run when writing fails, and turns the failure into
        // status 1.
        try
        {
            write(gallery, display);
        }
        catch (const std::exception& e)
        {
            std::fprintf(stderr, "tabrix-gallery: %s\n", e.what());
            status = 1;
        }
        DestroyWindow(gallery);
    }
    SetDisplay(nullptr);
    return status;
}

int WriteScreenshot(const std::string& path)
{
    return WithHeadlessGallery([&](HWND gallery, HeadlessDisplay& display) {
        // No message loop runs in this mode, so the pending painting is done here, before the
        // picture is taken.
        UpdateAllWindows();
        display.WriteWindowPng(gallery, path);
    });
}

int WriteAllScreenshots(const std::string& folder)
{
    // Tested before a gallery is built; the folder is not created on demand.
    if (!std::filesystem::is_directory(folder))
    {
        std::fprintf(stderr, "tabrix-gallery: '%s' is not a folder\n", folder.c_str());
        return 1;
    }
    return WithHeadlessGallery([&](HWND gallery, HeadlessDisplay& display) {
        for (int i = 0; i < GalleryPageCount(); ++i)
        {
            ShowGalleryPage(gallery, i);
            UpdateAllWindows();
            // File numbers start at 1: page 0 titled "Buttons & text" would give
            // 1-buttons-text.png. The number also keeps two pages with the same title apart.
            const std::string file = (std::filesystem::path(folder) /
                                      (std::to_string(i + 1) + "-" + FileNameOf(GalleryPageTitle(i)) + ".png"))
                                         .string();
            display.WriteWindowPng(gallery, file);
            std::printf("%s\n", file.c_str());
        }
        // Not finding the drop window is no error; its picture is left out.
        if (HWND drop = FindWindowByTitle(kDropWindowTitle))
        {
            const std::string file = (std::filesystem::path(folder) / "drop-window.png").string();
            display.WriteWindowPng(drop, file);
            std::printf("%s\n", file.c_str());
        }
    });
}

int RunOnDesktop()
{
    // Declared outside the try block so that the display lives on through the message loop.
    std::unique_ptr<SdlDisplay> display;
    try
    {
        display = std::make_unique<SdlDisplay>();
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "tabrix-gallery: %s\n(to run without a screen: tabrix-gallery --screenshot FILE.png)\n",
                     e.what());
        return 1;
    }
    SetDisplay(display.get());
    int status = 1;
    if (CreateGalleryWindow())
    {
        MSG msg;
        // GetMessage answers 0 for WM_QUIT and -1 for an error; both end the loop.
        while (GetMessage(&msg, nullptr, 0, 0) > 0)
        {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        // After WM_QUIT, wParam holds the exit code given to PostQuitMessage.
        status = static_cast<int>(msg.wParam);
    }
    else
    {
        std::fprintf(stderr, "tabrix-gallery: the gallery window could not be created\n");
    }
    // Unset before the unique_ptr destroys the display it points to.
    SetDisplay(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string first = argc > 1 ? argv[1] : "";
    if (argc == 1)
        return RunOnDesktop();
    if (first == "--help" || first == "-h")
    {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // An option with the wrong number of arguments falls through to the messages below.
    if (first == "--screenshot" && argc == 3)
        return WriteScreenshot(argv[2]);
    if (first == "--screenshot-all" && argc == 3)
        return WriteAllScreenshots(argv[2]);
    if (first == "--screenshot")
        std::fputs("tabrix-gallery: --screenshot needs one file name\n", stderr);
    else if (first == "--screenshot-all")
        std::fputs("tabrix-gallery: --screenshot-all needs one folder\n", stderr);
    else
        std::fprintf(stderr, "tabrix-gallery: unknown option '%s'\n", first.c_str());
    std::fputs(kUsage, stderr);
    // 2 marks a wrong call, 1 a failure while running.
    return 2;
}
