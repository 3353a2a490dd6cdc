#pragma once
#include <optional>
#include <string>

#include "platform/gdi/Surface.h"
#include "platform/win/Display.h"

// A screen that exists only in memory: tests, screenshots and runs without a desktop.
// The window surfaces belong to the window system; this display keeps only its own
// state and composes those surfaces when a picture is asked for.
class HeadlessDisplay final : public Display
{
public:
    // colorDepth 32 is true colour; 8 is a 256-colour palette display.
    explicit HeadlessDisplay(int colorDepth = 32, CSize screenSize = CSize(1280, 800));

    int ColorDepth() const override { return m_colorDepth; }
    CSize ScreenSize() const override { return m_screenSize; }
    void SetCursorShape(UINT cursorId) override { m_cursorShape = cursorId; }
    bool WaitForInput(std::optional<std::int64_t>) override { return false; }
    void SetClipboardText(const std::wstring& text) override { m_clipboard = text; }
    std::optional<std::wstring> ClipboardText() override { return m_clipboard; }

    // The last shape the window system asked for (0: none yet, or hidden).
    UINT CursorShape() const { return m_cursorShape; }

    // Every visible top-level window at its screen position, bottom of the Z order first,
    // on the desktop colour.
    Surface CaptureScreen() const;
    // One window (top-level or child) as it is drawn, frame included. Throws
    // std::invalid_argument for a handle that is not a window.
    Surface CaptureWindow(HWND hwnd) const;

    // Both throw std::runtime_error naming the file when it cannot be written.
    void WriteScreenPng(const std::string& path) const;
    void WriteWindowPng(HWND hwnd, const std::string& path) const;

private:
    int m_colorDepth;
    CSize m_screenSize;
    UINT m_cursorShape = 0;
    std::optional<std::wstring> m_clipboard;
};
