/*
 * Builds the main window: a tab control with one child window per page laid over it, one of them
 * showing at a time. The tab control's selection is the single record of the current page;
 * ShowSelectedPage reads it and shows or hides the pages to match, after a click as well as after
 * ShowGalleryPage. A message hook on this thread sends keys through the dialog manager, so any
 * message loop gives dialog-style keys. The window's GalleryState is created in
 * CreateGalleryWindow, kept in GWLP_USERDATA and freed at WM_NCDESTROY.
 */
#include "apps/tabrix-gallery/GalleryWindow.h"

#include <array>
#include <memory>

#include "apps/tabrix-gallery/ButtonsPage.h"
#include "apps/tabrix-gallery/CorePage.h"
#include "apps/tabrix-gallery/DialogsPage.h"
#include "apps/tabrix-gallery/DragDropPage.h"
#include "apps/tabrix-gallery/GalleryIds.h"
#include "apps/tabrix-gallery/GalleryPage.h"
#include "apps/tabrix-gallery/ListsPage.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/TabControl.h"
#include "platform/dlg/Dialog.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/SysColors.h"

namespace
{

constexpr LPCWSTR kGalleryClass = L"TabrixGallery";
constexpr int kMargin = 8;

struct PageSpec
{
    const wchar_t* tab;  // "&&" shows one ampersand
    const wchar_t* title;
    std::unique_ptr<GalleryPage> (*make)();
};
// The row number is the tab index and also the offset of the page window's id: Lists is page 2 and
// has id kFirstPageId + 2, which is 22. Moving a row renumbers the pages for callers of
// ShowGalleryPage, and adding one means raising the array size.
const std::array<PageSpec, 5> kPages = {{
    {L"Core", L"Core", &MakeCorePage},
    {L"Buttons && text", L"Buttons & text", &MakeButtonsPage},
    {L"Lists", L"Lists", &MakeListsPage},
    {L"Dialogs && menus", L"Dialogs & menus", &MakeDialogsPage},
    {L"Drag and drop", L"Drag and drop", &MakeDragDropPage},
}};

struct GalleryState
{
    bool endsMessageLoop = true;
    HHOOK keyboardHook = nullptr;
};

HWND g_gallery = nullptr;  // one gallery per process: the keyboard hook serves it
// Gives null before WM_NCCREATE has stored the state and after WM_NCDESTROY has cleared it.
GalleryState* StateOf(HWND hwnd) { return reinterpret_cast<GalleryState*>(GetWindowLongPtr(hwnd, GWLP_USERDATA)); }
HWND TabOf(HWND gallery) { return GetDlgItem(gallery, kGalleryTabId); }

// Keys for the gallery go through the dialog manager first, as in a dialog. Ctrl+Tab
// belongs to the tab control whichever control has the focus.
LRESULT KeyboardHook(int code, WPARAM removed, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    const HHOOK self = g_gallery ? StateOf(g_gallery)->keyboardHook : nullptr;
    // Nested loops (dialogs, menus, drags) read their keys themselves.
    if (code == HC_ACTION && removed == PM_REMOVE && g_gallery && ModalLoopDepth() == 0 &&
        msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST &&
        (msg->hwnd == g_gallery || IsChild(g_gallery, msg->hwnd)))
    {
        // The PM_REMOVE test above keeps a key from acting twice, once when a loop peeks at it and
        // again when it takes it off the queue.
        bool handled = false;
        // GetKeyState sets the high bit of its short result while a key is down, which makes it
        // negative.
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0)
        {
            SendMessage(TabOf(g_gallery), WM_KEYDOWN, VK_TAB, msg->lParam);
            handled = true;
        }
        else
        {
            handled = IsDialogMessage(g_gallery, msg) != FALSE;
        }
        // IsDialogMessage has already dispatched a key it handled. The message still returns to
        // the loop after the hook, so it is turned into WM_NULL to keep the loop from translating
        // and dispatching it again.
        if (handled)
        {
            msg->message = WM_NULL;
            msg->wParam = 0;
            msg->lParam = 0;
        }
    }
    return CallNextHookEx(self, code, removed, lParam);
}

CRect PageArea(HWND gallery)
{
    RECT rc{};
    GetWindowRect(TabOf(gallery), &rc);
    // Two points are mapped, the corners of the rectangle, from screen to gallery coordinates.
    // TCM_ADJUSTRECT then takes off the tab row and borders, so the tabs and their font must be
    // set before this is called.
    MapWindowPoints(nullptr, gallery, reinterpret_cast<POINT*>(&rc), 2);
    SendMessage(TabOf(gallery), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&rc));
    return CRect(rc);
}

void ShowSelectedPage(HWND gallery)
{
    // Reads the selection from the tab control, so callers must have changed it before calling.
    const auto selected = static_cast<int>(SendMessage(TabOf(gallery), TCM_GETCURSEL, 0, 0));
    HWND focus = GetFocus();
    for (int i = 0; i < GalleryPageCount(); ++i)
    {
        HWND page = GalleryPageWindow(gallery, i);
        if (i == selected)
            continue;
        if (focus && (focus == page || IsChild(page, focus)))
            SetFocus(TabOf(gallery));  // the focus must not hide
        ShowWindow(page, SW_HIDE);
    }
    // Shown last, after the other pages are hidden, so two pages are not visible together.
    ShowWindow(GalleryPageWindow(gallery, selected), SW_SHOW);
}

bool CreateContents(HWND gallery)
{
    RECT rc{};
    GetClientRect(gallery, &rc);
    HWND tab = CreateWindowEx(0, WC_TABCONTROL, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, kMargin,
                              kMargin, rc.right - 2 * kMargin, rc.bottom - 2 * kMargin, gallery,
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kGalleryTabId)), nullptr, nullptr);
    if (!tab)
        return false;
    SendMessage(tab, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    for (int i = 0; i < GalleryPageCount(); ++i)
    {
        TCITEM item;
        item.mask = TCIF_TEXT;
        // The cast only satisfies the field's type: inserting an item reads the text and does not
        // write to it.
        item.pszText = const_cast<LPWSTR>(kPages[static_cast<size_t>(i)].tab);
        SendMessage(tab, TCM_INSERTITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    // Measured once, after the tabs are in, and used for every page.
    const CRect area = PageArea(gallery);
    for (int i = 0; i < GalleryPageCount(); ++i)
        if (!GalleryPage::Create(kPages[static_cast<size_t>(i)].make(), gallery, kFirstPageId + i, area))
            return false;
    // The pages lie over the tab control's display area, which must not paint over them;
    // so the tab control comes last in the Z order, and so last in the Tab order too.
    SetWindowPos(tab, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Setting the selection by message sends no TCN_SELCHANGE, so the page has to be shown by a
    // call of its own.
    SendMessage(tab, TCM_SETCURSEL, 0, 0);
    ShowSelectedPage(gallery);
    return true;
}

LRESULT GalleryProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_NCCREATE:
        SetWindowLongPtr(hwnd, GWLP_USERDATA,
                         reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams));
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_CREATE: {
        // Set before the hook is installed, since KeyboardHook looks up its own handle through it.
        g_gallery = hwnd;
        // Installed before the pages, so that hooks the pages install see keys first.
        StateOf(hwnd)->keyboardHook = SetWindowsHookEx(WH_GETMESSAGE, &KeyboardHook, nullptr, GetCurrentThreadId());
        return CreateContents(hwnd) ? 0 : -1;
    }
    case WM_NOTIFY: {
        const auto& hdr = *reinterpret_cast<const NMHDR*>(lParam);
        // TCN_SELCHANGE comes after the selection has moved, so ShowSelectedPage already reads the
        // new page.
        if (hdr.idFrom == kGalleryTabId && hdr.code == TCN_SELCHANGE)
            ShowSelectedPage(hwnd);
        return 0;
    }
    case WM_SETFOCUS: {
        const auto selected = static_cast<int>(SendMessage(TabOf(hwnd), TCM_GETCURSEL, 0, 0));
        // The gallery does not keep the focus itself: it goes to the first tab stop of the showing
        // page, or to the tab control when that page has none.
        HWND first = GetNextDlgTabItem(GalleryPageWindow(hwnd, selected), nullptr, FALSE);
        SetFocus(first ? first : TabOf(hwnd));
        return 0;
    }
    case WM_DESTROY:
        if (GalleryState* state = StateOf(hwnd))
        {
            if (state->keyboardHook)
                UnhookWindowsHookEx(state->keyboardHook);
            state->keyboardHook = nullptr;
            if (state->endsMessageLoop)
                PostQuitMessage(0);
        }
        // Cleared before WM_NCDESTROY frees the state, so KeyboardHook cannot follow g_gallery to
        // a state that is gone. From here on CreateGalleryWindow can make a new gallery.
        if (g_gallery == hwnd)
            g_gallery = nullptr;
        return 0;
    case WM_NCDESTROY:
        delete StateOf(hwnd);
        SetWindowLongPtr(hwnd, GWLP_USERDATA, 0);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

void RegisterGalleryClass()
{
    static const bool registered = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = &GalleryProc;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1));
        wc.lpszClassName = kGalleryClass;
        return RegisterClass(&wc) != 0;
    }();
    (void)registered;
}

}  // namespace

int GalleryPageCount() { return static_cast<int>(kPages.size()); }

// A bad index gives an empty string. The title comes from its own field because the tab text
// doubles its ampersands: "Buttons && text" against "Buttons & text".
std::wstring GalleryPageTitle(int page)
{
    return page >= 0 && page < GalleryPageCount() ? kPages[static_cast<size_t>(page)].title : L"";
}

HWND GalleryPageWindow(HWND gallery, int page) { return GetDlgItem(gallery, kFirstPageId + page); }

bool ShowGalleryPage(HWND gallery, int page)
{
    // The range is checked first because GalleryPageWindow turns any number into a child id
    // without testing it.
    if (page < 0 || page >= GalleryPageCount() || !IsWindow(gallery))
        return false;
    SendMessage(TabOf(gallery), TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
    ShowSelectedPage(gallery);
    return true;
}

HWND CreateGalleryWindow(bool endsMessageLoop)
{
    if (g_gallery)
        return nullptr;
    // The common control classes must exist before the window does, because WM_CREATE makes the
    // tab control.
    InitCommonControls();
    RegisterGalleryClass();
    auto* state = new GalleryState;
    state->endsMessageLoop = endsMessageLoop;
    // The frame cannot be sized or maximised, which fits a layout that CreateContents works out
    // once; there is no WM_SIZE handling.
    HWND hwnd = CreateWindowEx(WS_EX_CONTROLPARENT, kGalleryClass, L"Tabrix platform gallery",
                               WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX), 60, 60, 840, 600, nullptr,
                               nullptr, nullptr, state);
    if (!hwnd)
        return nullptr;  // WM_NCDESTROY has freed the state
    ShowWindow(hwnd, SW_SHOW);
    // Ends in the WM_SETFOCUS case of GalleryProc, which hands the focus on to a control of the
    // first page.
    SetFocus(hwnd);
    return hwnd;
}
