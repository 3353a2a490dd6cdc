#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/win/Display.h"

// The desktop screen. SDL and the window system libraries it brings (X11, Wayland,
// sound) are loaded only when one is made, from the library beside this one, so that
// runs without a screen never load them.
class SdlDisplay final : public Display
{
public:
    // Throws std::runtime_error saying why when there is no screen to open.
    SdlDisplay();
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    int ColorDepth() const override;
    CSize ScreenSize() const override;
    void TopLevelCreated(HWND hwnd) override;
    void TopLevelDestroyed(HWND hwnd) override;
    void TopLevelShown(HWND hwnd, bool visible) override;
    void TopLevelMoved(HWND hwnd, const CRect& screenRect) override;
    void TopLevelTitleChanged(HWND hwnd, const std::wstring& title) override;
    void TopLevelActivated(HWND hwnd) override;
    void Present(HWND hwnd, const CRect& dirty) override;
    void SetCursorShape(UINT cursorId) override;
    void SetCursorImage(UINT key, const Surface& image, const std::vector<bool>& opaque, POINT hot) override;
    bool WaitForInput(std::optional<std::int64_t> timeoutMs) override;
    void SetClipboardText(const std::wstring& text) override;
    std::optional<std::wstring> ClipboardText() override;

    // Pixels handed to the screen so far, for measuring presents.
    std::int64_t PixelsSent() const;
    // Called once, when the window system first waits for input after a window was shown,
    // with no timer due: all it painted until then is on the screen. The wait after it returns at once, so
    // that messages the callback posts are handled.
    void OnFirstFrame(std::function<void()> callback);

private:
    std::unique_ptr<Display> m_screen;  // the SdlScreen of the screen library
    std::int64_t (*m_pixelsSent)(const Display*) = nullptr;
    std::function<void()> m_onFirstFrame;
    bool m_windowShown = false;
};
