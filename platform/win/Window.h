#pragma once
// The window system's record of one window. Internal to platform/win.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/gdi/Region.h"
#include "platform/win/ChildGrid.h"
#include "platform/win/WinApi.h"

class Surface;

struct WindowClass
{
    WNDCLASS wc;
    std::wstring name;
};

struct Window
{
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> cls;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT_PTR id = 0;
    HINSTANCE instance = nullptr;
    LONG_PTR userData = 0;
    std::map<int, LONG_PTR> extra;  // dialog and class extra bytes, by offset
    std::map<std::wstring, void*> props;
    std::wstring text;
    HFONT font = nullptr;
    HICON icons[2] = {nullptr, nullptr};

    Window* parent = nullptr;       // child windows only
    Window* owner = nullptr;        // top-level windows only
    std::vector<Window*> children;  // Z order, top first

    CRect rect;        // in the parent's client coordinates; the screen for top-level windows
    CRect clientRect;  // in window coordinates (from WM_NCCALCSIZE)

    Region update;  // in client coordinates
    bool eraseNeeded = false;
    bool frameNeeded = false;  // the non-client area needs drawing
    bool inPaint = false;
    // This window or one below it may need painting; children before cleanChildren do
    // not. Kept by Painting so that finding the next window to paint skips clean parts.
    bool subtreeWork = false;
    std::size_t cleanChildren = 0;
    // Its paint waits, update region kept, because nothing of it showed when it was due;
    // named in its top-level window's coveredWaiting until something there moves.
    bool waitsUncovered = false;
    std::vector<HWND> coveredWaiting;  // top-level windows only
    // The children filed by position for clipping siblings, made for parents of many; a
    // cache, so made and filled in by readers.
    mutable std::unique_ptr<ChildGrid> childGrid;
    std::uint32_t siblingPlace = 0;  // in the parent's child list, as its grid last filed it

    std::unique_ptr<Surface> surface;  // top-level windows only
    bool destroying = false;
    bool childrenLeaving = false;  // all children are being destroyed with this window
    bool created = false;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool IsVisibleFlag() const { return (style & WS_VISIBLE) != 0; }
    bool IsDisabledFlag() const { return (style & WS_DISABLED) != 0; }
};
