#include "platform/display/SdlScreen.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>

#include "platform/base/Utf.h"
#include "platform/display/ComposeCache.h"
#include "platform/display/SdlKeyMap.h"
#include "platform/gdi/Surface.h"
#include "platform/win/Input.h"
#include "platform/win/WinApi.h"

namespace
{

// One of our top-level windows on the desktop.
struct ScreenWindow
{
    SDL_Window* window = nullptr;
    CSize size;  // of our window, as last told to SDL
    // The framebuffer last filled; a new one (after a resize) starts empty.
    SDL_Surface* framebuffer = nullptr;
    CSize framebufferSize;
    // Drop-down lists, menus and tooltips: shown without taking the focus.
    bool transient = false;
};

// A popup without a title bar is a drop-down, menu or tooltip rather than a dialog.
bool IsTransient(HWND hwnd)
{
    const auto style = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_EXSTYLE));
    if (exStyle & WS_EX_NOACTIVATE)
        return true;
    return (style & WS_POPUP) && !(style & WS_DLGFRAME);
}

CRect ScreenRectOf(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return CRect(r);
}

SDL_SystemCursor SystemCursorFor(UINT cursorId)
{
    switch (cursorId)
    {
    case IDC_IBEAM:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case IDC_WAIT:
        return SDL_SYSTEM_CURSOR_WAIT;
    case IDC_CROSS:
        return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case IDC_SIZENWSE:
        return SDL_SYSTEM_CURSOR_SIZENWSE;
    case IDC_SIZENESW:
        return SDL_SYSTEM_CURSOR_SIZENESW;
    case IDC_SIZEWE:
        return SDL_SYSTEM_CURSOR_SIZEWE;
    case IDC_SIZENS:
        return SDL_SYSTEM_CURSOR_SIZENS;
    case IDC_SIZEALL:
        return SDL_SYSTEM_CURSOR_SIZEALL;
    case IDC_NO:
        return SDL_SYSTEM_CURSOR_NO;
    case IDC_HAND:
        return SDL_SYSTEM_CURSOR_HAND;
    case IDC_APPSTARTING:
        return SDL_SYSTEM_CURSOR_WAITARROW;
    default:
        return SDL_SYSTEM_CURSOR_ARROW;  // arrow, up arrow, help and our own shapes
    }
}

std::optional<MouseButton> ButtonFor(Uint8 sdlButton)
{
    switch (sdlButton)
    {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

}  // namespace

struct SdlScreen::State
{
    std::map<HWND, ScreenWindow> windows;
    std::map<Uint32, HWND> byWindowId;
    std::map<SDL_SystemCursor, SDL_Cursor*> cursors;
    std::map<UINT, SDL_Cursor*> customCursors;
    // The character the last key press typed, so that SDL's text for the same press is
    // not typed a second time.
    wchar_t lastTypedChar = 0;
    std::int64_t pixelsSent = 0;
    // A window that held the keyboard went before another of ours could be given it.
    bool keyboardOwed = false;

    ~State();
    ScreenWindow* Find(HWND hwnd);
    ScreenWindow& Open(HWND hwnd);
    void Close(HWND hwnd);
    void Withdraw(HWND hwnd, bool destroy);
    bool GiveKeyboardTo(HWND hwnd);
    void Upload(HWND hwnd, ScreenWindow& sw, const CRect& dirty);
    void Render(ScreenWindow& sw);

    void Handle(const SDL_Event& e);
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void HandleKey(const SDL_KeyboardEvent& e);
    void HandleText(const char* utf8);
    void HandleQuit();
    void FocusGained(HWND hwnd);
    void FollowMove(HWND hwnd, int x, int y);
    std::optional<CPoint> ScreenPoint(Uint32 windowId, int x, int y) const;
};

SdlScreen::State::~State()
{
    while (!windows.empty())
        Close(windows.begin()->first);
    for (auto& [id, cursor] : cursors)
        SDL_FreeCursor(cursor);
    for (auto& [id, cursor] : customCursors)
        SDL_FreeCursor(cursor);
}

ScreenWindow* SdlScreen::State::Find(HWND hwnd)
{
    auto it = windows.find(hwnd);
    return it == windows.end() ? nullptr : &it->second;
}

// SDL windows are made when a window is first shown, so that hidden helper windows
// never reach the desktop and a popup's kind is known from its final style.
ScreenWindow& SdlScreen::State::Open(HWND hwnd)
{
    if (ScreenWindow* sw = Find(hwnd))
        return *sw;
    ScreenWindow sw;
    sw.transient = IsTransient(hwnd);
    const CRect r = ScreenRectOf(hwnd);
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
    if (sw.transient)
        flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP;
    const std::string title = WideToUtf8(GetWindowTextString(hwnd));
    sw.window = SDL_CreateWindow(title.c_str(), r.left, r.top, std::max(1, r.Width()), std::max(1, r.Height()), flags);
    if (!sw.window)
        throw std::runtime_error(std::string("cannot create a desktop window: ") + SDL_GetError());
    sw.size = r.Size();
    byWindowId[SDL_GetWindowID(sw.window)] = hwnd;
    return windows[hwnd] = sw;
}

void SdlScreen::State::Close(HWND hwnd)
{
    ScreenWindow* sw = Find(hwnd);
    if (!sw)
        return;
    byWindowId.erase(SDL_GetWindowID(sw->window));
    SDL_DestroyWindow(sw->window);
    windows.erase(hwnd);
}

// Without a window manager nobody passes the keyboard on when the window holding it goes
// (SDL focuses every window it shows there, popups included, and the focus reverts to
// none), so the active window is given it back. Only when the keyboard was ours: with a
// window manager the user may be typing in another program.
void SdlScreen::State::Withdraw(HWND hwnd, bool destroy)
{
    ScreenWindow* sw = Find(hwnd);
    if (!sw)
        return;
    const bool heldKeyboard = SDL_GetKeyboardFocus() != nullptr;
    if (destroy)
        Close(hwnd);
    else
        SDL_HideWindow(sw->window);
    if (heldKeyboard)
    {
        keyboardOwed = true;
        GiveKeyboardTo(GetActiveWindow());
    }
}

bool SdlScreen::State::GiveKeyboardTo(HWND hwnd)
{
    ScreenWindow* sw = Find(hwnd);
    if (!sw || sw->transient || !IsWindowVisible(hwnd) || !(SDL_GetWindowFlags(sw->window) & SDL_WINDOW_SHOWN))
        return false;
    SDL_RaiseWindow(sw->window);
    // Not every video driver can set the focus; raising is then all there is.
    SDL_SetWindowInputFocus(sw->window);
    keyboardOwed = false;
    return true;
}

// Our pixels go into the window's own framebuffer (shared memory with the X server where
// it can), and only the changed rectangle is put on the screen: no renderer, so no
// OpenGL context and none of its threads and memory.
void SdlScreen::State::Upload(HWND hwnd, ScreenWindow& sw, const CRect& dirty)
{
    POINT origin{};
    const Surface* surface = GetWindowSurface(hwnd, &origin);
    SDL_Surface* screen = SDL_GetWindowSurface(sw.window);
    if (!surface || !screen)
        return;
    CRect area = dirty;
    const CSize screenSize(screen->w, screen->h);
    if (screen != sw.framebuffer || screenSize != sw.framebufferSize)
    {
        sw.framebuffer = screen;
        sw.framebufferSize = screenSize;
        area = CRect(0, 0, screen->w, screen->h);
    }
    area &= CRect(0, 0, std::min(screen->w, surface->Width() - static_cast<int>(origin.x)),
                  std::min(screen->h, surface->Height() - static_cast<int>(origin.y)));
    if (area.IsRectEmpty())
        return;
    const std::uint32_t* from = surface->Row(area.top + origin.y) + area.left + origin.x;
    const int fromPitch = surface->Width() * static_cast<int>(sizeof(std::uint32_t));
    auto* to = static_cast<std::uint8_t*>(screen->pixels) + static_cast<std::ptrdiff_t>(area.top) * screen->pitch +
               static_cast<std::ptrdiff_t>(area.left) * screen->format->BytesPerPixel;
    // RGB888 is a 32-bit word 0x00RRGGBB, the layout of our surfaces.
    SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_RGB888, from, fromPitch, screen->format->format, to,
                      screen->pitch);
    const SDL_Rect changed{area.left, area.top, area.Width(), area.Height()};
    SDL_UpdateWindowSurfaceRects(sw.window, &changed, 1);
    pixelsSent += static_cast<std::int64_t>(changed.w) * changed.h;
}

// The desktop lost what it showed of the window: put the whole framebuffer back.
void SdlScreen::State::Render(ScreenWindow& sw)
{
    SDL_Surface* screen = SDL_GetWindowSurface(sw.window);
    if (!screen)
        return;
    SDL_UpdateWindowSurface(sw.window);
    pixelsSent += static_cast<std::int64_t>(screen->w) * screen->h;
}

std::optional<CPoint> SdlScreen::State::ScreenPoint(Uint32 windowId, int x, int y) const
{
    SDL_Window* window = byWindowId.count(windowId) ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!window)
        return std::nullopt;
    // Where the desktop has the window now, not where we last asked it to be: while a
    // window is being dragged, events still relative to its old place stay right.
    int left = 0, top = 0;
    SDL_GetWindowPosition(window, &left, &top);
    return CPoint(left + x, top + y);
}

void SdlScreen::State::Handle(const SDL_Event& e)
{
    switch (e.type)
    {
    case SDL_MOUSEMOTION:
        if (auto p = ScreenPoint(e.motion.windowID, e.motion.x, e.motion.y))
            InputMouseMove(*p);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const auto button = ButtonFor(e.button.button);
        const auto p = ScreenPoint(e.button.windowID, e.button.x, e.button.y);
        if (button && p)
            InputMouseButton(*button, e.type == SDL_MOUSEBUTTONDOWN, *p);
        break;
    }
    case SDL_MOUSEWHEEL: {
        int notches = e.wheel.y;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            notches = -notches;
        const auto p = ScreenPoint(e.wheel.windowID, e.wheel.mouseX, e.wheel.mouseY);
        if (notches && p)
            InputMouseWheel(notches * WHEEL_DELTA, *p);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(e.key);
        break;
    case SDL_TEXTINPUT:
        HandleText(e.text.text);
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(e.window);
        break;
    case SDL_QUIT:
        HandleQuit();
        break;
    default:
        break;
    }
}

void SdlScreen::State::HandleKey(const SDL_KeyboardEvent& e)
{
    const auto key = TranslateSdlKey(e.keysym.sym, e.keysym.mod);
    if (!key)
        return;
    if (e.type == SDL_KEYUP)
    {
        InputKey(key->vk, false, 0);
        return;
    }
    wchar_t ch = key->ch;
    // SDL queues the layout's text for this press right behind it: where our US table
    // types a printable character, the layout's own character wins (Shift+7 on other
    // layouts, dead keys composing).
    SDL_Event next;
    if (ch >= L' ' && SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1)
    {
        const std::wstring text = Utf8ToWide(next.text.text);
        if (text.size() == 1)
        {
            ch = text[0];
            SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
        }
    }
    lastTypedChar = ch;
    InputKey(key->vk, true, ch);
}

// Text without a key of its own (composed, or from a key we have no virtual key for).
void SdlScreen::State::HandleText(const char* utf8)
{
    const std::wstring text = Utf8ToWide(utf8);
    const bool alreadyTyped = text.size() == 1 && text[0] == lastTypedChar;
    lastTypedChar = 0;
    if (alreadyTyped)
        return;
    for (wchar_t ch : text)
        InputChar(ch);
}

void SdlScreen::State::HandleWindowEvent(const SDL_WindowEvent& e)
{
    auto it = byWindowId.find(e.windowID);
    if (it == byWindowId.end())
        return;
    const HWND hwnd = it->second;
    switch (e.event)
    {
    case SDL_WINDOWEVENT_EXPOSED:
        if (ScreenWindow* sw = Find(hwnd))
            Render(*sw);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        FocusGained(hwnd);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        // A disabled window (the owner of a modal dialog) cannot be closed by the user.
        if (IsWindowEnabled(hwnd))
            PostMessage(hwnd, WM_CLOSE);
        break;
    case SDL_WINDOWEVENT_MOVED:
        FollowMove(hwnd, e.data1, e.data2);
        break;
    case SDL_WINDOWEVENT_LEAVE: {
        int x = 0, y = 0;
        SDL_GetGlobalMouseState(&x, &y);
        InputMouseMove(CPoint(x, y));
        break;
    }
    default:
        break;
    }
}

void SdlScreen::State::FocusGained(HWND hwnd)
{
    ScreenWindow* sw = Find(hwnd);
    // A focus event of a window hidden since (a closed dialog) must not take the activation back.
    if (!sw || sw->transient || !IsWindowVisible(hwnd))
        return;
    if (IsWindowEnabled(hwnd))
    {
        if (GetActiveWindow() != hwnd)
            SetActiveWindow(hwnd);
        return;
    }
    // The owner of a modal dialog was clicked: the dialog keeps the activation.
    if (ScreenWindow* active = Find(GetActiveWindow()))
        SDL_RaiseWindow(active->window);
}

// The desktop moved the window (a window manager's key or drag): our rectangle follows,
// so that popups opened from it appear where the user sees it.
void SdlScreen::State::FollowMove(HWND hwnd, int x, int y)
{
    const CRect r = ScreenRectOf(hwnd);
    if (r.left == x && r.top == y)
        return;
    SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The session asks the program to end: close the main window the user works in.
void SdlScreen::State::HandleQuit()
{
    HWND target = GetActiveWindow() ? GetAncestor(GetActiveWindow(), GA_ROOTOWNER) : nullptr;
    if (!target)
        EnumTopLevelWindows([&](HWND hwnd) {
            if (IsWindowVisible(hwnd) && !GetWindow(hwnd, GW_OWNER))
                target = hwnd;
            return target == nullptr;
        });
    if (target)
        PostMessage(target, WM_CLOSE);
}

SdlScreen::SdlScreen() : m_state(std::make_unique<State>())
{
    // Ctrl+C in the terminal ends the program as usual; closing the last window is the
    // program's own decision.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL keeps the screen saver off while it runs, as a game would want; an editor
    // left open must not keep the screen awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Plain framebuffers: a software OpenGL renderer would cost threads, memory and a
    // copy of the whole window on every present.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int initialised = 0;
    {
        const ComposeCache composeCache;  // for the input method SDL opens now
        initialised = SDL_Init(SDL_INIT_VIDEO);
    }
    if (initialised != 0)
        throw std::runtime_error(std::string("cannot open the screen (") + SDL_GetError() +
                                 "); is a desktop session running and DISPLAY set?");
    // Without a desktop SDL falls back to drivers that show nothing and deliver no input:
    // a program waiting on them would hang unseen.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy")
    {
        SDL_Quit();
        throw std::runtime_error("cannot open the screen: no desktop session found (only SDL's '" + driver +
                                 "' driver started); is DISPLAY or WAYLAND_DISPLAY set?");
    }
    SDL_StartTextInput();
}

SdlScreen::~SdlScreen()
{
    m_state.reset();
    SDL_Quit();
}

CSize SdlScreen::ScreenSize() const
{
    SDL_Rect bounds{0, 0, 1280, 800};
    SDL_GetDisplayBounds(0, &bounds);
    return CSize(bounds.w, bounds.h);
}

void SdlScreen::TopLevelDestroyed(HWND hwnd) { m_state->Withdraw(hwnd, true); }

// Activated by our own window system (a click, a closed dialog's owner): the keyboard
// follows when it is ours, as a window manager would pass it; otherwise only raise.
void SdlScreen::TopLevelActivated(HWND hwnd)
{
    if (m_state->keyboardOwed || SDL_GetKeyboardFocus())
    {
        m_state->GiveKeyboardTo(hwnd);
        return;
    }
    ScreenWindow* sw = m_state->Find(hwnd);
    if (sw && !sw->transient && IsWindowVisible(hwnd))
        SDL_RaiseWindow(sw->window);
}

void SdlScreen::TopLevelShown(HWND hwnd, bool visible)
{
    if (!visible)
    {
        m_state->Withdraw(hwnd, false);
        return;
    }
    ScreenWindow& sw = m_state->Open(hwnd);
    const CRect r = ScreenRectOf(hwnd);
    SDL_ShowWindow(sw.window);
    m_state->Upload(hwnd, sw, CRect(0, 0, r.Width(), r.Height()));
    if (!sw.transient)
        SDL_RaiseWindow(sw.window);
}

void SdlScreen::TopLevelMoved(HWND hwnd, const CRect& screenRect)
{
    ScreenWindow* sw = m_state->Find(hwnd);
    if (!sw)
        return;
    SDL_SetWindowPosition(sw->window, screenRect.left, screenRect.top);
    if (screenRect.Size() == sw->size)
        return;
    sw->size = screenRect.Size();
    // The framebuffer follows the new size when it is next asked for; the window system
    // presents the repainted pixels right after.
    SDL_SetWindowSize(sw->window, std::max(1, screenRect.Width()), std::max(1, screenRect.Height()));
}

void SdlScreen::TopLevelTitleChanged(HWND hwnd, const std::wstring& title)
{
    if (ScreenWindow* sw = m_state->Find(hwnd))
        SDL_SetWindowTitle(sw->window, WideToUtf8(title).c_str());
}

void SdlScreen::Present(HWND hwnd, const CRect& dirty)
{
    ScreenWindow* sw = m_state->Find(hwnd);
    if (!sw)
        return;
    m_state->Upload(hwnd, *sw, dirty);
}

void SdlScreen::SetCursorShape(UINT cursorId)
{
    if (cursorId == 0)
    {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    const SDL_SystemCursor shape = SystemCursorFor(cursorId);
    SDL_Cursor*& cursor = m_state->cursors[shape];
    if (!cursor)
        cursor = SDL_CreateSystemCursor(shape);
    if (cursor)
        SDL_SetCursor(cursor);
    SDL_ShowCursor(SDL_ENABLE);
}

void SdlScreen::SetCursorImage(UINT key, const Surface& image, const std::vector<bool>& opaque, POINT hot)
{
    SDL_Cursor*& cursor = m_state->customCursors[key];
    if (!cursor)
    {
        SDL_Surface* pixels =
            SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!pixels)
            return;
        for (int y = 0; y < image.Height(); ++y)
        {
            auto* row =
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels->pixels) + y * pixels->pitch);
            for (int x = 0; x < image.Width(); ++x)
            {
                const bool on = opaque[static_cast<std::size_t>(y) * image.Width() + x];
                row[x] = on ? (0xFF000000u | image.GetPixel(x, y)) : 0u;
            }
        }
        cursor = SDL_CreateColorCursor(pixels, hot.x, hot.y);
        SDL_FreeSurface(pixels);
    }
    if (cursor)
        SDL_SetCursor(cursor);
    SDL_ShowCursor(SDL_ENABLE);
}

bool SdlScreen::WaitForInput(std::optional<std::int64_t> timeoutMs)
{
    SDL_Event e;
    const int got = timeoutMs
                        ? SDL_WaitEventTimeout(&e, static_cast<int>(std::clamp<std::int64_t>(*timeoutMs, 0, INT_MAX)))
                        : SDL_WaitEvent(&e);
    if (!got)
        return true;
    m_state->Handle(e);
    while (SDL_PollEvent(&e))
        m_state->Handle(e);
    return true;
}

std::int64_t SdlScreen::PixelsSent() const { return m_state->pixelsSent; }

void SdlScreen::SetClipboardText(const std::wstring& text) { SDL_SetClipboardText(WideToUtf8(text).c_str()); }

std::optional<std::wstring> SdlScreen::ClipboardText()
{
    if (!SDL_HasClipboardText())
        return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text)
        return std::nullopt;
    std::wstring wide = Utf8ToWide(text);
    SDL_free(text);
    return wide;
}

Display* TabrixOpenSdlScreen(std::string* error)
{
    try
    {
        return new SdlScreen();
    }
    catch (const std::exception& e)
    {
        if (error)
            *error = e.what();
        return nullptr;
    }
}

std::int64_t TabrixSdlScreenPixelsSent(const Display* screen)
{
    return static_cast<const SdlScreen*>(screen)->PixelsSent();
}
