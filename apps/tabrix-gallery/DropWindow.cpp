/*
 * Runs a top-level window that accepts dragged colours and text and shows the last that arrived.
 * Once the constructor has registered the window as a drop target, drag calls come in through the
 * OnDrag methods and OnDrop; they change m_hovering, m_hasColor and m_color and invalidate the
 * window, and Paint later draws from those fields. WindowProc finds the object through
 * GWLP_USERDATA, and either of the two may go first: the destructor clears that slot before it
 * destroys the window, and WM_NCDESTROY clears m_hwnd when the window dies before the object.
 */
#include "apps/tabrix-gallery/DropWindow.h"

#include <cstring>

#include "platform/ctl/Static.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/SysColors.h"
#include "platform/ole/Clipboard.h"
#include "platform/ole/GlobalMemory.h"
#include "platform/ole/OleDataObject.h"

namespace
{

constexpr LPCWSTR kDropClass = L"TabrixGalleryDrop";
constexpr int kTextHeight = 40, kMargin = 12;

bool Offers(COleDataObject* data)
{
    return data->IsDataAvailable(GalleryColorFormat()) || data->IsDataAvailable(CF_UNICODETEXT);
}

// The block's contents, copied out; empty when the data is not there.
std::string ReadBlock(COleDataObject* data, CLIPFORMAT format)
{
    // The block belongs to this function from here on, so it is freed below once its bytes are
    // copied and it is unlocked.
    HGLOBAL block = data->GetGlobalData(format);
    if (!block)
        return {};
    std::string bytes;
    if (const void* p = GlobalLock(block))
    {
        // The explicit size keeps zero bytes, which a colour such as 0x000000FF (red) contains.
        bytes.assign(static_cast<const char*>(p), GlobalSize(block));
        GlobalUnlock(block);
    }
    GlobalFree(block);
    return bytes;
}

// Takes whole characters and stops at the first null, since a block can be larger than its text.
// With a two-byte wchar_t, 8 bytes holding R, e, d and a null give "Red"; without a null, find
// returns npos and substr keeps everything.
std::wstring TextOf(const std::string& bytes)
{
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    return text.substr(0, text.find(L'\0'));
}

}  // namespace

CLIPFORMAT GalleryColorFormat()
{
    // Registered on first use and then kept. Registering the same name gives the same number, so a
    // drag source and this window agree on the format by calling this function.
    static const auto format = static_cast<CLIPFORMAT>(RegisterClipboardFormat(L"Tabrix gallery colour"));
    return format;
}

DropWindow::DropWindow(HWND owner, const CRect& rect)
{
    static const bool registered = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = &DropWindow::WindowProc;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1));
        wc.lpszClassName = kDropClass;
        return RegisterClass(&wc) != 0;
    }();
    (void)registered;
    m_hwnd = CreateWindowEx(0, kDropClass, kDropWindowTitle, WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, rect.left,
                            rect.top, rect.Width(), rect.Height(), owner, nullptr, nullptr, this);
    if (!m_hwnd)
        return;
    // The text lies below the well that Paint draws. In a client area of 300 by 200 it starts at
    // 12, 148 and is 276 by 40, while the well ends at 136, one margin above it.
    RECT rc{};
    GetClientRect(m_hwnd, &rc);
    HWND text = CreateWindowEx(0, WC_STATIC, L"Drag a colour from the gallery's Drag and drop page onto this window.",
                               WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX, kMargin,
                               rc.bottom - kTextHeight - kMargin, rc.right - 2 * kMargin, kTextHeight, m_hwnd,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kDropTextId)), nullptr, nullptr);
    SendMessage(text, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    Register(m_hwnd);
}

DropWindow::~DropWindow()
{
    Revoke();
    if (IsWindow(m_hwnd))
    {
        // From here WindowProc finds no object, so the messages sent during destruction go to
        // DefWindowProc and not to a half-destroyed DropWindow.
        SetWindowLongPtr(m_hwnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hwnd);
    }
}

LRESULT DropWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE)
        SetWindowLongPtr(hwnd, GWLP_USERDATA,
                         reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<DropWindow*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    if (self && msg == WM_PAINT)
    {
        self->Paint();
        return 0;
    }
    if (self && msg == WM_NCDESTROY)
    {
        // Destroyed with its owner before the page lets go of it.
        self->Revoke();
        self->m_hwnd = nullptr;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

void DropWindow::Paint()
{
    PAINTSTRUCT ps;
    CDC& dc = *CDC::FromHandle(BeginPaint(m_hwnd, &ps));
    RECT rc{};
    GetClientRect(m_hwnd, &rc);
    CRect well(kMargin, kMargin, rc.right - kMargin, rc.bottom - kTextHeight - 2 * kMargin);
    // The fill covers the whole well, including the inner frame of an earlier hover, which is why
    // the repaints asked for elsewhere need no erasing.
    dc.FillSolidRect(&well, m_hasColor ? m_color : GetSysColor(COLOR_WINDOW));
    const COLORREF frame = m_hovering ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_BTNSHADOW);
    dc.Draw3dRect(&well, frame, frame);
    if (m_hovering)
    {
        // A second frame one pixel further in makes the border two pixels thick while data hovers.
        well.DeflateRect(1, 1);
        dc.Draw3dRect(&well, frame, frame);
    }
    EndPaint(m_hwnd, &ps);
}

void DropWindow::SetHovering(bool hovering)
{
    if (m_hovering == hovering)
        return;
    m_hovering = hovering;
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void DropWindow::Show(const std::wstring& text) { SetWindowText(GetDlgItem(m_hwnd, kDropTextId), text.c_str()); }

DROPEFFECT DropWindow::OnDragEnter(HWND, COleDataObject* data, DWORD, CPoint)
{
    const bool accepts = Offers(data);
    SetHovering(accepts);
    return accepts ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

DROPEFFECT DropWindow::OnDragOver(HWND, COleDataObject* data, DWORD, CPoint)
{
    return Offers(data) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

void DropWindow::OnDragLeave(HWND) { SetHovering(false); }

BOOL DropWindow::OnDrop(HWND, COleDataObject* data, DROPEFFECT, CPoint)
{
    // OLE sends a drop in place of a leave, so the hover frame has to be cleared here too.
    SetHovering(false);
    const std::string color = ReadBlock(data, GalleryColorFormat());
    const std::wstring text = TextOf(ReadBlock(data, CF_UNICODETEXT));
    if (color.size() != sizeof(COLORREF) && text.empty())
    {
        Show(L"What was dropped held no colour and no text.");
        return FALSE;
    }
    // Text without a colour also clears an earlier colour, and the well goes back to the window
    // colour. A refused drop returned above and leaves the old colour in place.
    m_hasColor = color.size() == sizeof(COLORREF);
    if (m_hasColor)
        std::memcpy(&m_color, color.data(), sizeof m_color);
    Show(L"Arrived: " + (text.empty() ? std::wstring(L"a colour") : text));
    InvalidateRect(m_hwnd, nullptr, FALSE);
    return TRUE;
}
