/*
 * Joins a page window to its C++ object and gives it a status line, leaving the rest to the
 * derived page. Create passes the object as the creation parameter; PageProc stores it in the
 * window at WM_NCCREATE, makes the status line and calls OnCreate at WM_CREATE, offers later
 * messages to OnMessage, and deletes the object at WM_NCDESTROY. A pointer from FromWindow is
 * therefore good only while the window exists.
 */
#include "apps/tabrix-gallery/GalleryPage.h"

#include <cstdarg>
#include <cwchar>

#include "apps/tabrix-gallery/GalleryIds.h"
#include "platform/ctl/Static.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/SysColors.h"

namespace
{

constexpr LPCWSTR kPageClass = L"TabrixGalleryPage";
constexpr int kStatusHeight = 22, kStatusMargin = 8;
constexpr LPCWSTR kStatusHint = L"Try the controls: what they report shows here.";

}  // namespace

// The arguments pass through C varargs, so a string needs %ls and a wchar_t pointer, not a
// std::wstring. The result has to fit in 255 characters and the terminator.
std::wstring Format(const wchar_t* format, ...)
{
    wchar_t buffer[256];
    va_list args;
    va_start(args, format);
    std::vswprintf(buffer, 256, format, args);
    va_end(args);
    return buffer;
}

void GalleryPage::RegisterPageClass()
{
    static const bool registered = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = &GalleryPage::PageProc;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        // A class brush can be a system colour index plus one; the one keeps index 0 from looking
        // like no brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1));
        wc.lpszClassName = kPageClass;
        return RegisterClass(&wc) != 0;
    }();
    (void)registered;
}

HWND GalleryPage::Create(std::unique_ptr<GalleryPage> page, HWND parent, int id, const CRect& rect)
{
    RegisterPageClass();
    GalleryPage* raw = page.release();
    // From WM_NCCREATE on, the window owns the page (deleted on WM_NCDESTROY, also when
    // creation fails half-way).
    HWND hwnd = CreateWindowEx(WS_EX_CONTROLPARENT, kPageClass, L"", WS_CHILD | WS_CLIPSIBLINGS, rect.left, rect.top,
                               rect.Width(), rect.Height(), parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                               nullptr, raw);
    if (!hwnd && !raw->m_hwnd)
        delete raw;  // refused before the window took it
    return hwnd;
}

GalleryPage* GalleryPage::FromWindow(HWND hwnd)
{
    // The class is checked first because another window's user data may hold something that is not
    // a page.
    if (!hwnd || GetClassNameOf(hwnd) != kPageClass)
        return nullptr;
    return reinterpret_cast<GalleryPage*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
}

LRESULT GalleryPage::PageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE)
    {
        auto* page = static_cast<GalleryPage*>(reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams);
        // Set here because OnCreate and AddControl need the handle while CreateWindowEx is still
        // running and has returned nothing yet.
        page->m_hwnd = hwnd;
        SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(page));
    }
    auto* page = reinterpret_cast<GalleryPage*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    if (!page)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY)
    {
        // Clearing the slot first means that FromWindow and later messages find no page once
        // deletion starts. OnMessage does not get this message, so a page that needs its window
        // for cleaning up does so at WM_DESTROY.
        SetWindowLongPtr(hwnd, GWLP_USERDATA, 0);
        delete page;
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    if (msg == WM_CREATE)
    {
        const CRect client = page->ClientRect();
        // Made before OnCreate so that ShowEvent already has a target when controls report during
        // setup. In a client area 500 high the line runs from 470 to 492.
        page->m_status = page->AddControl(WC_STATIC, kStatusHint,
                                          SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS | SS_SUNKEN | SS_CENTERIMAGE,
                                          CRect(kStatusMargin, client.bottom - kStatusHeight - kStatusMargin,
                                                client.right - kStatusMargin, client.bottom - kStatusMargin),
                                          kStatusLineId);
        page->OnCreate();
        page->ShowEvent(kStatusHint);  // what the controls said while being set up is no news
        return 0;
    }
    // WM_NCCREATE comes through here too, ahead of OnCreate, so an override can run before its
    // controls exist.
    if (auto handled = page->OnMessage(msg, wParam, lParam))
        return *handled;
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

std::optional<LRESULT> GalleryPage::OnMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

// Adds no WS_TABSTOP or WS_GROUP: a control the Tab key should reach needs them in style. The id
// travels in the menu argument, as for any child window, and ControlText finds the control by it.
HWND GalleryPage::AddControl(LPCWSTR className, LPCWSTR text, DWORD style, const CRect& rect, int id, DWORD exStyle)
{
    HWND control =
        CreateWindowEx(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.Width(),
                       rect.Height(), m_hwnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    if (control)
        SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return control;
}

HWND GalleryPage::AddLabel(LPCWSTR text, const CRect& rect, DWORD style)
{
    return AddControl(WC_STATIC, text, SS_LEFT | style, rect);
}

void GalleryPage::ShowEvent(const std::wstring& text)
{
    if (m_status)
        SetWindowText(m_status, text.c_str());
}

std::wstring GalleryPage::LastEvent() const { return m_status ? GetWindowTextString(m_status) : std::wstring(); }

CRect GalleryPage::ClientRect() const
{
    RECT rc{};
    GetClientRect(m_hwnd, &rc);
    return CRect(rc);
}

std::wstring GalleryPage::ControlText(int id) const { return GetWindowTextString(GetDlgItem(m_hwnd, id)); }
