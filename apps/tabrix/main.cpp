// tabrix: the host program of the plot style table editor.
//   tabrix [FILE]                    edits FILE (chosen in a file dialog when not given)
//   tabrix --modeless FILE...        one modeless editor per file, in one process
//   tabrix --new FILE.ctb|FILE.stb   edits a new table that Save & Close writes
//   tabrix --screenshot DIR FILE     paints each tab without a screen into DIR
//   tabrix --time-first-frame FILE   for measuring start-up: prints when the first frame is shown
#include <chrono>
#include <clocale>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/tabrix/EditorHost.h"
#include "apps/tabrix/EditorModule.h"
#include "hostlibs/plotcfg/FileName.h"
#include "platform/base/Utf.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/display/SdlDisplay.h"
#include "platform/win/Display.h"
#include "platform/win/WinApi.h"

namespace
{

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: tabrix [FILE]                    edit a plot style table (.ctb or .stb); without FILE, choose one\n"
    "       tabrix --modeless FILE...        edit several tables side by side\n"
    "       tabrix --new FILE.ctb|FILE.stb   edit a new table (FILE must not exist yet); Save & Close writes it\n"
    "       tabrix --screenshot DIR FILE     write a PNG of each tab of the editor on FILE into DIR, without a screen\n"
    "       tabrix --time-first-frame FILE   for measuring start-up: edit FILE, print the monotonic clock in ns\n"
    "                                        when the first complete frame is on the screen, and close\n"
    "       tabrix --help | --version        print this text or the version\n"
    "The locale (LC_ALL, LC_MESSAGES, LANG) chooses the editor's language: German for de, else English.\n";

// The editor shows and saves to the full path.
std::wstring WidePath(const std::string& argument)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(argument, error);
    return CFileName::from_bytes(error ? argument : full.lexically_normal().string());
}

std::string LowerExtension(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& ch : extension)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return extension;
}

// A new table is checked here: the editor starts on it in memory and Save & Close writes
// it, so that Cancel leaves nothing behind (and asks before replacing a file that appeared
// there meanwhile).
bool CanCreateTable(const std::string& path)
{
    const std::string extension = LowerExtension(path);
    if (extension != ".ctb" && extension != ".stb")
    {
        std::fprintf(stderr, "tabrix: %s: a new table needs the extension .ctb (colour-dependent) or .stb (named)\n",
                     path.c_str());
        return false;
    }
    std::error_code error;
    // A dangling link counts as taken: saving would create the file it names.
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found && !error)
    {
        std::fprintf(stderr, "tabrix: %s: already exists; not overwritten\n", path.c_str());
        return false;
    }
    return true;
}

bool LoadModule(CEditorModule& module)
{
    std::string error;
    if (module.Load(error))
        return true;
    std::fprintf(stderr, "tabrix: %s\n", error.c_str());
    return false;
}

int WithScreen(const std::function<int(CEditorHost&)>& run, std::function<void()> onFirstFrame = {})
{
    std::unique_ptr<SdlDisplay> display;
    try
    {
        display = std::make_unique<SdlDisplay>();
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "tabrix: %s\n(to run without a screen: tabrix --screenshot DIR FILE)\n", e.what());
        return kExitFailed;
    }
    if (onFirstFrame)
        display->OnFirstFrame(std::move(onFirstFrame));
    SetDisplay(display.get());
    int status = kExitFailed;
    {
        CEditorModule module;
        if (LoadModule(module))
        {
            CEditorHost host(module, CEditorHost::Messages::OnScreen);
            status = run(host);
        }
    }
    SetDisplay(nullptr);
    return status;
}

int WriteScreenshots(const std::string& folder, const std::string& file)
{
    HeadlessDisplay display;
    SetDisplay(&display);
    int status = kExitFailed;
    {
        CEditorModule module;
        if (LoadModule(module))
        {
            CEditorHost host(module, CEditorHost::Messages::Terminal);
            status = host.WriteScreenshots(WidePath(file), folder, display);
        }
    }
    SetDisplay(nullptr);
    return status;
}

// The clock a measuring program reads before it starts us; then the editor closes as the
// desktop would ask it to, without a question since nothing changed.
void ReportFirstFrameAndClose()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    if (HWND active = GetActiveWindow())
        PostMessage(GetAncestor(active, GA_ROOTOWNER), WM_CLOSE);
    else
        PostQuitMessage(0);  // no window to close: the loops end all the same
}

int Usage(const char* problem)
{
    if (problem)
        std::fprintf(stderr, "tabrix: %s\n", problem);
    std::fputs(kUsage, stderr);
    return kExitUsage;
}

}  // namespace

static int Run(const std::vector<std::string>& args)
{
    if (args.empty())
        return WithScreen([](CEditorHost& host) { return host.ChooseAndEdit(); });
    const std::string& first = args[0];
    if (first == "--help" || first == "-h")
    {
        std::fputs(kUsage, stdout);
        return kExitOk;
    }
    if (first == "--version")
    {
        std::fputs("tabrix " TABRIX_VERSION "\n", stdout);
        return kExitOk;
    }
    if (first == "--screenshot")
    {
        if (args.size() != 3)
            return Usage("--screenshot needs a folder and one table file");
        return WriteScreenshots(args[1], args[2]);
    }
    if (first == "--time-first-frame")
    {
        if (args.size() != 2)
            return Usage("--time-first-frame needs one table file");
        return WithScreen([&](CEditorHost& host) { return host.EditModal(WidePath(args[1])); },
                          ReportFirstFrameAndClose);
    }
    if (first == "--modeless")
    {
        if (args.size() < 2)
            return Usage("--modeless needs at least one table file");
        std::vector<std::wstring> paths;
        for (std::size_t i = 1; i < args.size(); ++i)
            paths.push_back(WidePath(args[i]));
        return WithScreen([&](CEditorHost& host) { return host.EditModeless(paths); });
    }
    if (first == "--new")
    {
        if (args.size() != 2)
            return Usage("--new needs one table file");
        if (!CanCreateTable(args[1]))
            return kExitFailed;
        return WithScreen([&](CEditorHost& host) { return host.EditNew(WidePath(args[1])); });
    }
    if (first == "--" && args.size() == 2)
        return WithScreen([&](CEditorHost& host) { return host.EditModal(WidePath(args[1])); });
    if (first.size() > 1 && first[0] == '-')
        return Usage(("unknown option " + first).c_str());
    if (args.size() != 1)
        return Usage("give one table file, or use --modeless for several");
    return WithScreen([&](CEditorHost& host) { return host.EditModal(WidePath(first)); });
}

// No argument and no allocation failure ends the program by an uncaught exception.
int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    try
    {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    }
    catch (const std::bad_alloc&)
    {
        std::fputs("tabrix: out of memory\n", stderr);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "tabrix: %s\n", e.what());
    }
    return kExitFailed;
}
