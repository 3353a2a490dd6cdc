// On a real screen (an X server such as Xvfb, with or without a window manager) the
// keyboard stays with our windows when a drop-down or a dialog that held it goes away.
// Skips when there is no screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/SdlDisplay.h"
#include "platform/win/WinApi.h"

namespace
{

HWND MakeTopLevel(const wchar_t* title, DWORD style, DWORD exStyle, const CRect& r, HWND owner = nullptr)
{
    static const ATOM registered = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = &DefWindowProc;
        wc.lpszClassName = L"SdlScreenFocusTestWindow";
        return RegisterClass(&wc);
    }();
    (void)registered;
    return CreateWindowEx(exStyle, L"SdlScreenFocusTestWindow", title, style, r.left, r.top, r.Width(), r.Height(),
                          owner, nullptr, nullptr, nullptr);
}

// The title of the window of ours SDL last heard has the keyboard, empty for none.
std::string KeyboardWindowTitle()
{
    SDL_Window* window = SDL_GetKeyboardFocus();
    return window ? SDL_GetWindowTitle(window) : "";
}

class SdlScreenFocus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no X screen (DISPLAY is not set)";
        try
        {
            m_display = std::make_unique<SdlDisplay>();
        }
        catch (const std::exception& e)
        {
            GTEST_SKIP() << e.what();
        }
        // The focus is the X server's to set; this test is about X.
        if (std::string(SDL_GetCurrentVideoDriver()) != "x11")
            GTEST_SKIP() << "not an X screen";
        SetDisplay(m_display.get());
        m_main = MakeTopLevel(L"focus test main", WS_POPUP | WS_DLGFRAME | WS_VISIBLE, 0, CRect(40, 40, 440, 340));
        ASSERT_TRUE(m_main);
        ASSERT_TRUE(WaitUntil([] { return KeyboardWindowTitle() == "focus test main"; }))
            << "the shown window never got the keyboard; it has: '" << KeyboardWindowTitle() << "'";
    }
    void TearDown() override
    {
        if (m_main)
            DestroyWindow(m_main);
        if (m_display)
            SetDisplay(nullptr);
    }

    // The X server answers in its own time: handle its events until the condition holds or
    // a generous limit passed.
    bool WaitUntil(const std::function<bool()>& condition)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            m_display->WaitForInput(20);
        }
        return true;
    }

    // Lets the window system see all the X server sends for a moment, so that a focus
    // that was lost is known to be lost.
    void Settle()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < until)
            m_display->WaitForInput(20);
    }

    std::unique_ptr<SdlDisplay> m_display;
    HWND m_main = nullptr;
};

// One test, so that parallel test runs on one screen never take the keyboard from each other.
TEST_F(SdlScreenFocus, KeyboardReturnsToTheActiveWindowWhenAPopupOrDialogCloses)
{
    struct Case
    {
        const char* what;
        bool dialog;
        std::function<void(HWND)> close;
    };
    const Case cases[] = {
        {"drop-down hidden", false, [](HWND popup) { ShowWindow(popup, SW_HIDE); }},
        {"drop-down destroyed", false, [](HWND popup) { DestroyWindow(popup); }},
        {"dialog hidden", true, [](HWND dialog) { ShowWindow(dialog, SW_HIDE); }},
        {"dialog destroyed", true, [](HWND dialog) { DestroyWindow(dialog); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        HWND window = nullptr;
        if (c.dialog)
        {
            window = MakeTopLevel(L"focus test dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0,
                                  CRect(100, 100, 300, 250), m_main);
            EXPECT_TRUE(WaitUntil([] { return KeyboardWindowTitle() == "focus test dialog"; }))
                << "the dialog never got the keyboard; it has: '" << KeyboardWindowTitle() << "'";
        }
        else
        {
            window = MakeTopLevel(L"focus test list", WS_POPUP | WS_BORDER, WS_EX_NOACTIVATE, CRect(60, 100, 260, 200),
                                  m_main);
            ShowWindow(window, SW_SHOWNOACTIVATE);
            Settle();
        }
        c.close(window);
        Settle();
        EXPECT_EQ(GetActiveWindow(), m_main);
        EXPECT_EQ(KeyboardWindowTitle(), "focus test main");
        if (IsWindow(window))
            DestroyWindow(window);
    }
}

}  // namespace
