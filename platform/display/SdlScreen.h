#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/win/Display.h"

// The desktop screen through SDL2: every visible top-level window of ours is a
// borderless SDL window at the same screen position (our window system draws captions
// and frames itself), and SDL input becomes our raw input. SDL stays behind this class,
// in a library of its own that SdlDisplay loads when a screen is used; SdlDisplay knows it
// only as a Display and through the entry points below, so that it needs none of its symbols.
class SdlScreen final : public Display
{
public:
    // Throws std::runtime_error saying why when there is no screen to open.
    SdlScreen();
    ~SdlScreen() override;
    SdlScreen(const SdlScreen&) = delete;
    SdlScreen& operator=(const SdlScreen&) = delete;

    int ColorDepth() const override { return 32; }
    CSize ScreenSize() const override;
    void TopLevelDestroyed(HWND hwnd) override;
    void TopLevelShown(HWND hwnd, bool visible) override;
    void TopLevelMoved(HWND hwnd, const CRect& screenRect) override;
    void TopLevelTitleChanged(HWND hwnd, const std::wstring& title) override;
    void Present(HWND hwnd, const CRect& dirty) override;
    void SetCursorShape(UINT cursorId) override;
    void TopLevelActivated(HWND hwnd) override;
    void SetCursorImage(UINT key, const Surface& image, const std::vector<bool>& opaque, POINT hot) override;
    bool WaitForInput(std::optional<std::int64_t> timeoutMs) override;
    void SetClipboardText(const std::wstring& text) override;
    std::optional<std::wstring> ClipboardText() override;

    // Pixels handed to the screen so far (uploads and copies), for measuring presents.
    std::int64_t PixelsSent() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The entry points SdlDisplay looks up: a new screen, or null with the reason in *error;
// and the pixels a screen handed on so far.
extern "C" Display* TabrixOpenSdlScreen(std::string* error);
extern "C" std::int64_t TabrixSdlScreenPixelsSent(const Display* screen);
