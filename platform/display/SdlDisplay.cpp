/*
 * Forwards the display calls to a screen object that lives in a separately loaded library. The
 * constructor finds that library next to this one, looks up two entry points by name and opens the
 * screen through the first; the second serves PixelsSent. The only logic added on the way is the
 * first-frame callback, which TopLevelShown arms and WaitForInput fires.
 */
#include "platform/display/SdlDisplay.h"

#include <dlfcn.h>

#include <stdexcept>

namespace
{

constexpr const char* kScreenLibrary = "libplatform_display_sdl.so";

// The screen library lives beside this library, in the build tree and installed alike.
std::string ScreenLibraryPath()
{
    Dl_info info{};
    // The address of this very function identifies the file it was loaded from. From
    // "/opt/lib/a.so" the folder "/opt/lib/" is kept; without a slash, the bare name leaves the
    // search to the loader.
    if (dladdr(reinterpret_cast<void*>(&ScreenLibraryPath), &info) && info.dli_fname)
    {
        const std::string self = info.dli_fname;
        const auto slash = self.rfind('/');
        if (slash != std::string::npos)
            return self.substr(0, slash + 1) + kScreenLibrary;
    }
    return kScreenLibrary;
}

// Loaded once and kept: SDL's own clean-up runs when the screen is destroyed.
void* ScreenEntryPoint(const char* name)
{
    static void* library = nullptr;
    if (!library)
    {
        const std::string path = ScreenLibraryPath();
        // RTLD_NOW makes unresolved symbols fail here and not at some later call. After a failure
        // the pointer stays null, so the next call tries again.
        library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library)
        {
            const char* why = dlerror();
            throw std::runtime_error("cannot load the screen library " + path + ": " + (why ? why : "unknown error"));
        }
    }
    void* entry = dlsym(library, name);
    if (!entry)
        throw std::runtime_error(std::string("the screen library ") + kScreenLibrary + " has no " + name);
    return entry;
}

}  // namespace

SdlDisplay::SdlDisplay()
{
    // Both names are looked up before the screen is opened, so a library lacking either one throws
    // while there is still nothing to close.
    auto open = reinterpret_cast<Display* (*)(std::string*)>(ScreenEntryPoint("TabrixOpenSdlScreen"));
    m_pixelsSent = reinterpret_cast<std::int64_t (*)(const Display*)>(ScreenEntryPoint("TabrixSdlScreenPixelsSent"));
    std::string error;
    m_screen.reset(open(&error));
    if (!m_screen)
        throw std::runtime_error(error.empty() ? "cannot open the screen" : error);
}

SdlDisplay::~SdlDisplay() = default;

int SdlDisplay::ColorDepth() const { return m_screen->ColorDepth(); }
CSize SdlDisplay::ScreenSize() const { return m_screen->ScreenSize(); }
void SdlDisplay::TopLevelCreated(HWND hwnd) { m_screen->TopLevelCreated(hwnd); }
void SdlDisplay::TopLevelDestroyed(HWND hwnd) { m_screen->TopLevelDestroyed(hwnd); }
void SdlDisplay::TopLevelShown(HWND hwnd, bool visible)
{
    m_screen->TopLevelShown(hwnd, visible);
    // Once set, this stays set, even if the window is hidden again before the first wait.
    m_windowShown = m_windowShown || visible;
}
void SdlDisplay::TopLevelMoved(HWND hwnd, const CRect& screenRect) { m_screen->TopLevelMoved(hwnd, screenRect); }
void SdlDisplay::TopLevelTitleChanged(HWND hwnd, const std::wstring& title)
{
    m_screen->TopLevelTitleChanged(hwnd, title);
}
void SdlDisplay::TopLevelActivated(HWND hwnd) { m_screen->TopLevelActivated(hwnd); }
void SdlDisplay::Present(HWND hwnd, const CRect& dirty) { m_screen->Present(hwnd, dirty); }
void SdlDisplay::SetCursorShape(UINT cursorId) { m_screen->SetCursorShape(cursorId); }
void SdlDisplay::SetCursorImage(UINT key, const Surface& image, const std::vector<bool>& opaque, POINT hot)
{
    m_screen->SetCursorImage(key, image, opaque, hot);
}
bool SdlDisplay::WaitForInput(std::optional<std::int64_t> timeoutMs)
{
    // A wait of no time is a timer falling due, not the window system resting.
    const bool waits = !timeoutMs || *timeoutMs > 0;
    // No timeout or one of 50 ms counts as resting, while 0 goes straight to the screen.
    if (m_windowShown && m_onFirstFrame && waits)
    {
        // The member is emptied before the call, so the callback runs once even if it waits for
        // input itself, and it may set a new callback without losing it.
        const auto callback = std::move(m_onFirstFrame);
        m_onFirstFrame = nullptr;
        callback();
        return true;
    }
    return m_screen->WaitForInput(timeoutMs);
}
void SdlDisplay::SetClipboardText(const std::wstring& text) { m_screen->SetClipboardText(text); }
std::optional<std::wstring> SdlDisplay::ClipboardText() { return m_screen->ClipboardText(); }
std::int64_t SdlDisplay::PixelsSent() const { return m_pixelsSent(m_screen.get()); }
void SdlDisplay::OnFirstFrame(std::function<void()> callback) { m_onFirstFrame = std::move(callback); }
