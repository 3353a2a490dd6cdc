#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/base/Types.h"

class Surface;

// What the window system asks of a screen. Each top-level window (overlapped or popup)
// owns a Surface of its own size; the display shows it and feeds raw input back
// through the functions of Input.h.
class Display
{
public:
    virtual ~Display() = default;
    virtual int ColorDepth() const = 0;
    virtual CSize ScreenSize() const = 0;
    virtual void TopLevelCreated(HWND /*hwnd*/) {}
    virtual void TopLevelDestroyed(HWND /*hwnd*/) {}
    virtual void TopLevelShown(HWND /*hwnd*/, bool /*visible*/) {}
    // The window's rectangle on the screen changed; its surface already has the new size.
    virtual void TopLevelMoved(HWND /*hwnd*/, const CRect& /*screenRect*/) {}
    virtual void TopLevelTitleChanged(HWND /*hwnd*/, const std::wstring& /*title*/) {}
    // The window system made this window the active one; a desktop gives it the focus too.
    virtual void TopLevelActivated(HWND /*hwnd*/) {}
    // Pixels inside dirty (window coordinates) changed and may be shown.
    virtual void Present(HWND /*hwnd*/, const CRect& /*dirty*/) {}
    virtual void SetCursorShape(UINT /*cursorId*/) {}
    // A cursor of a resource library: key identifies it for caching; opaque marks the pixels
    // that belong to it; hot is the pointer's position in it. Without support the display
    // shows the arrow.
    virtual void SetCursorImage(UINT key, const Surface& /*image*/, const std::vector<bool>& /*opaque*/, POINT /*hot*/)
    {
        SetCursorShape(key);
    }
    // Blocks until input arrived (fed through Input.h) or the timeout passed; nullopt waits
    // without limit. Returns false when the display can never deliver input (headless).
    virtual bool WaitForInput(std::optional<std::int64_t> timeoutMs) = 0;
    virtual void SetClipboardText(const std::wstring& /*text*/) {}
    virtual std::optional<std::wstring> ClipboardText() { return std::nullopt; }
};

// The display in force. Without one, a headless 32-bit display of 1280 x 800 is used.
Display& CurrentDisplay();
void SetDisplay(Display* display);
