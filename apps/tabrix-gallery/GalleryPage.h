#pragma once
// One page of the gallery: a child window over the tab control's display area that
// makes its controls on creation and answers their notifications. The page object lives
// as long as its window. Pages are control parents, so the dialog manager tabs through
// the controls of the page that is showing.
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Rect.h"
#include "platform/win/WinApi.h"

class GalleryPage
{
public:
    virtual ~GalleryPage() = default;
    GalleryPage(const GalleryPage&) = delete;
    GalleryPage& operator=(const GalleryPage&) = delete;

    // Makes the (hidden) page window; the window takes ownership of the page. Null on failure.
    static HWND Create(std::unique_ptr<GalleryPage> page, HWND parent, int id, const CRect& rect);
    // The page a window made by Create holds, or null.
    static GalleryPage* FromWindow(HWND hwnd);

    HWND Hwnd() const { return m_hwnd; }
    // The last thing that happened on the page, as its status line shows it.
    std::wstring LastEvent() const;

protected:
    GalleryPage() = default;

    // Called once the window exists: makes the controls.
    virtual void OnCreate() = 0;
    // Messages the page handles itself; the rest go to DefWindowProc.
    virtual std::optional<LRESULT> OnMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    // A child control in page coordinates, with the gallery's font.
    HWND AddControl(LPCWSTR className, LPCWSTR text, DWORD style, const CRect& rect, int id = 0, DWORD exStyle = 0);
    // A static label; "&" marks the mnemonic that focuses the control after it.
    HWND AddLabel(LPCWSTR text, const CRect& rect, DWORD style = 0);
    // Shows a line in the status bar along the bottom of the page.
    void ShowEvent(const std::wstring& text);
    CRect ClientRect() const;
    // The text of a control of this page.
    std::wstring ControlText(int id) const;

private:
    static LRESULT PageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static void RegisterPageClass();

    HWND m_hwnd = nullptr;
    HWND m_status = nullptr;
};

// Formatting for status lines.
std::wstring Format(const wchar_t* format, ...);
