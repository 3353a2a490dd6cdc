/*
 * Turns window messages into calls on handlers with fixed names in ThisClass, unpacking wParam and
 * lParam into typed arguments. Each macro gives AFX_MSG_ENTRY a message, the exact member-pointer
 * type, the handler and a body that calls through afxPfn on afxThis. The body stores a reply in
 * afxCall.result where the message has one, and its return value says whether the message was
 * handled. That is true except for a null brush in ON_WM_CTLCOLOR_REFLECT, so other handlers must
 * request default processing themselves. The colour entries pass a zero-based control type:
 * WM_CTLCOLORSTATIC, 0x0138, minus WM_CTLCOLORMSGBOX, 0x0132, gives 6, CTLCOLOR_STATIC.
 */
#pragma once
// The window message entries of message maps; each names the handler and its signature.
// Included by Wnd.h.
#include <cstdint>

// The handler's int becomes the reply to WM_CREATE: 0 lets creation go on, while -1 makes Windows
// destroy the window and the create call return a null handle.
#define ON_WM_CREATE()                                                                                                 \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_CREATE, 0, 0, 0, int (ThisClass::*)(LPCREATESTRUCT), &ThisClass::OnCreate, \
                  afxCall.result = (afxThis->*afxPfn)(reinterpret_cast<LPCREATESTRUCT>(afxCall.lParam));               \
                  return true;)
// Windows sends this to a parent before its children are destroyed, so the handler can still reach
// the child windows. No reply is expected, and afxCall.result is left as it was.
#define ON_WM_DESTROY()                                                                                                \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_DESTROY, 0, 0, 0, void (ThisClass::*)(), &ThisClass::OnDestroy,            \
                  (afxThis->*afxPfn)();                                                                                \
                  return true;)
// This is the last message a window receives, and its children are already gone. The body does not
// touch afxThis after the handler returns, so it does not itself need the object to outlive the
// call.
#define ON_WM_NCDESTROY()                                                                                              \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_NCDESTROY, 0, 0, 0, void (ThisClass::*)(), &ThisClass::OnNcDestroy,        \
                  (afxThis->*afxPfn)();                                                                                \
                  return true;)
// No device context is passed. The handler has to validate the update region, normally through
// BeginPaint, because the entry reports the message as handled and Windows keeps generating
// WM_PAINT while the region stays invalid.
#define ON_WM_PAINT()                                                                                                  \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_PAINT, 0, 0, 0, void (ThisClass::*)(), &ThisClass::OnPaint,                \
                  (afxThis->*afxPfn)();                                                                                \
                  return true;)
// Default processing of WM_CLOSE is what destroys the window. As the entry reports the message as
// handled, a handler that neither destroys the window nor forwards the message keeps it open,
// which is how a close can be refused.
#define ON_WM_CLOSE()                                                                                                  \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_CLOSE, 0, 0, 0, void (ThisClass::*)(), &ThisClass::OnClose,                \
                  (afxThis->*afxPfn)();                                                                                \
                  return true;)
// Passes the SIZE_ code from wParam, then the new client width and height from the low and high
// words of lParam. For example, lParam 0x01E00280 gives 640 by 480. With SIZE_MINIMIZED both can
// be 0, so a layout handler must not divide by them.
#define ON_WM_SIZE()                                                                                                   \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_SIZE, 0, 0, 0, void (ThisClass::*)(UINT, int, int), &ThisClass::OnSize,    \
                  (afxThis->*afxPfn)(static_cast<UINT>(afxCall.wParam), GET_X_LPARAM(afxCall.lParam),                  \
                                     GET_Y_LPARAM(afxCall.lParam));                                                    \
                  return true;)
// The position is that of the client area's top left corner. The words are read as signed because
// a window can lie left of or above the origin: lParam 0x0014FFF6 gives x = -10 and y = 20.
#define ON_WM_MOVE()                                                                                                   \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_MOVE, 0, 0, 0, void (ThisClass::*)(int, int), &ThisClass::OnMove,          \
                  (afxThis->*afxPfn)(GET_X_LPARAM(afxCall.lParam), GET_Y_LPARAM(afxCall.lParam));                      \
                  return true;)
// The timer identifier keeps its full pointer width, so one made from an address is not cut short
// in a 64-bit build. The callback address that WM_TIMER carries in lParam is not passed on.
#define ON_WM_TIMER()                                                                                                  \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_TIMER, 0, 0, 0, void (ThisClass::*)(UINT_PTR), &ThisClass::OnTimer,        \
                  (afxThis->*afxPfn)(static_cast<UINT_PTR>(afxCall.wParam));                                           \
                  return true;)
// The first argument holds the MK_ key and button flags, the second the cursor in client
// coordinates. GET_X_LPARAM and GET_Y_LPARAM extend the sign, which matters on a second press
// while the mouse is captured outside the window: lParam 0x0005FFFD gives (-3, 5), where LOWORD
// would give 65533.
#define ON_WM_LBUTTONDOWN()                                                                                            \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_LBUTTONDOWN, 0, 0, 0, void (ThisClass::*)(UINT, CPoint),                   \
                  &ThisClass::OnLButtonDown,                                                                           \
                  (afxThis->*afxPfn)(static_cast<UINT>(afxCall.wParam),                                                \
                                     CPoint(GET_X_LPARAM(afxCall.lParam), GET_Y_LPARAM(afxCall.lParam)));              \
                  return true;)
// While the window holds the mouse capture, the release arrives even when the cursor is outside
// it, so the point may be negative or beyond the client size. Without capture, a release over
// another window does not arrive here.
#define ON_WM_LBUTTONUP()                                                                                              \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_LBUTTONUP, 0, 0, 0, void (ThisClass::*)(UINT, CPoint),                     \
                  &ThisClass::OnLButtonUp,                                                                             \
                  (afxThis->*afxPfn)(static_cast<UINT>(afxCall.wParam),                                                \
                                     CPoint(GET_X_LPARAM(afxCall.lParam), GET_Y_LPARAM(afxCall.lParam)));              \
                  return true;)
// Windows sends this only to windows whose class has the CS_DBLCLKS style. It takes the place of
// the second button-down, so a double click arrives as down, up, double click, up, and the
// single-click handler has already run once.
#define ON_WM_LBUTTONDBLCLK()                                                                                          \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_LBUTTONDBLCLK, 0, 0, 0, void (ThisClass::*)(UINT, CPoint),                 \
                  &ThisClass::OnLButtonDblClk,                                                                         \
                  (afxThis->*afxPfn)(static_cast<UINT>(afxCall.wParam),                                                \
                                     CPoint(GET_X_LPARAM(afxCall.lParam), GET_Y_LPARAM(afxCall.lParam)));              \
                  return true;)
// Unpacked as for the left button: MK_ flags, then signed client coordinates.
#define ON_WM_RBUTTONDOWN()                                                                                            \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_RBUTTONDOWN, 0, 0, 0, void (ThisClass::*)(UINT, CPoint),                   \
                  &ThisClass::OnRButtonDown,                                                                           \
                  (afxThis->*afxPfn)(static_cast<UINT>(afxCall.wParam),                                                \
                                     CPoint(GET_X_LPARAM(afxCall.lParam), GET_Y_LPARAM(afxCall.lParam)));              \
                  return true;)
// Default processing of the right button's release is what produces WM_CONTEXTMENU. A handler that
// does not forward the message therefore also stops OnContextMenu from being reached by a right
// click in the client area.
#define ON_WM_RBUTTONUP()                                                                                              \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_RBUTTONUP, 0, 0, 0, void (ThisClass::*)(UINT, CPoint),                     \
                  &ThisClass::OnRButtonUp,                                                                             \
                  (afxThis->*afxPfn)(static_cast<UINT>(afxCall.wParam),                                                \
                                     CPoint(GET_X_LPARAM(afxCall.lParam), GET_Y_LPARAM(afxCall.lParam)));              \
                  return true;)
// Needs the CS_DBLCLKS class style, and replaces the second right button-down, just as for the
// left button.
#define ON_WM_RBUTTONDBLCLK()                                                                                          \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_RBUTTONDBLCLK, 0, 0, 0, void (ThisClass::*)(UINT, CPoint),                 \
                  &ThisClass::OnRButtonDblClk,                                                                         \
                  (afxThis->*afxPfn)(static_cast<UINT>(afxCall.wParam),                                                \
                                     CPoint(GET_X_LPARAM(afxCall.lParam), GET_Y_LPARAM(afxCall.lParam)));              \
                  return true;)
// Windows can send this without any real movement, for instance when the window under the cursor
// changes, so a handler that reacts to motion should compare the point with the last one. During
// capture the coordinates can be negative.
#define ON_WM_MOUSEMOVE()                                                                                              \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_MOUSEMOVE, 0, 0, 0, void (ThisClass::*)(UINT, CPoint),                     \
                  &ThisClass::OnMouseMove,                                                                             \
                  (afxThis->*afxPfn)(static_cast<UINT>(afxCall.wParam),                                                \
                                     CPoint(GET_X_LPARAM(afxCall.lParam), GET_Y_LPARAM(afxCall.lParam)));              \
                  return true;)
// The low word of wParam holds the key flags and the high word the signed rotation: wParam
// 0xFF880008 gives MK_CONTROL and -120, one notch towards the user. Unlike in the button messages,
// the point is in screen coordinates and needs converting before it is compared with client
// positions. The BOOL becomes the reply, but the entry returns true even when it is FALSE.
#define ON_WM_MOUSEWHEEL()                                                                                             \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_MOUSEWHEEL, 0, 0, 0, BOOL (ThisClass::*)(UINT, short, CPoint),             \
                  &ThisClass::OnMouseWheel,                                                                            \
                  afxCall.result =                                                                                     \
                      (afxThis->*afxPfn)(LOWORD(afxCall.wParam), GET_WHEEL_DELTA_WPARAM(afxCall.wParam),               \
                                         CPoint(GET_X_LPARAM(afxCall.lParam), GET_Y_LPARAM(afxCall.lParam)));          \
                  return true;)
// Arrives only after the window has asked for it through TrackMouseEvent with TME_LEAVE. Each
// request is used up by one message, so tracking must be requested again once the mouse returns.
// The message carries no position.
#define ON_WM_MOUSELEAVE()                                                                                             \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_MOUSELEAVE, 0, 0, 0, void (ThisClass::*)(), &ThisClass::OnMouseLeave,      \
                  (afxThis->*afxPfn)();                                                                                \
                  return true;)
// Passes the virtual key, the repeat count and the upper half of lParam. That upper half has the
// scan code in its low byte, 0x0100 for an extended key and 0x4000 if the key was already down.
// For example, lParam 0x401E0001 gives count 1 and flags 0x401E, an automatic repeat of scan code
// 0x1E. Taking the words from an unsigned value keeps both within 0 to 65535.
#define ON_WM_KEYDOWN()                                                                                                \
    AFX_MSG_ENTRY(                                                                                                     \
        AfxEntryKind::Message, WM_KEYDOWN, 0, 0, 0, void (ThisClass::*)(UINT, UINT, UINT), &ThisClass::OnKeyDown,      \
        (afxThis->*afxPfn)(static_cast<UINT>(afxCall.wParam), LOWORD(static_cast<std::uintptr_t>(afxCall.lParam)),     \
                           HIWORD(static_cast<std::uintptr_t>(afxCall.lParam)));                                       \
        return true;)
// Same layout as for a key press, but the previous-state and transition bits are both set on
// release: lParam 0xC01E0001 gives count 1 and flags 0xC01E.
#define ON_WM_KEYUP()                                                                                                  \
    AFX_MSG_ENTRY(                                                                                                     \
        AfxEntryKind::Message, WM_KEYUP, 0, 0, 0, void (ThisClass::*)(UINT, UINT, UINT), &ThisClass::OnKeyUp,          \
        (afxThis->*afxPfn)(static_cast<UINT>(afxCall.wParam), LOWORD(static_cast<std::uintptr_t>(afxCall.lParam)),     \
                           HIWORD(static_cast<std::uintptr_t>(afxCall.lParam)));                                       \
        return true;)
// The first argument is a character code, not a virtual key. In a Unicode window it is one UTF-16
// unit, so a character above U+FFFF arrives as two calls, high surrogate first. Count and flags
// describe the key press that produced it.
#define ON_WM_CHAR()                                                                                                   \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_CHAR, 0, 0, 0, void (ThisClass::*)(UINT, UINT, UINT), &ThisClass::OnChar,  \
                  (afxThis->*afxPfn)(static_cast<UINT>(afxCall.wParam),                                                \
                                     LOWORD(static_cast<std::uintptr_t>(afxCall.lParam)),                              \
                                     HIWORD(static_cast<std::uintptr_t>(afxCall.lParam)));                             \
                  return true;)
// Sent for F10 and for keys pressed while Alt is down; flag 0x2000 in the third argument tells
// that Alt was held. Default processing turns these keys into menu access and Alt+F4, so a handler
// must forward the keys it does not use.
#define ON_WM_SYSKEYDOWN()                                                                                             \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_SYSKEYDOWN, 0, 0, 0, void (ThisClass::*)(UINT, UINT, UINT),                \
                  &ThisClass::OnSysKeyDown,                                                                            \
                  (afxThis->*afxPfn)(static_cast<UINT>(afxCall.wParam),                                                \
                                     LOWORD(static_cast<std::uintptr_t>(afxCall.lParam)),                              \
                                     HIWORD(static_cast<std::uintptr_t>(afxCall.lParam)));                             \
                  return true;)
// The argument stands for the window that lost the focus, not the one gaining it. The handle in
// wParam can be NULL, so the handler must not count on there being a previous window.
#define ON_WM_SETFOCUS()                                                                                               \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_SETFOCUS, 0, 0, 0, void (ThisClass::*)(CWnd*), &ThisClass::OnSetFocus,     \
                  (afxThis->*afxPfn)(CWnd::FromHandle(reinterpret_cast<HWND>(afxCall.wParam)));                        \
                  return true;)
// Here wParam is the window about to receive the focus, and it can be NULL. The handler should not
// show or activate a window, since moving the focus in the middle of the change can leave the
// thread unresponsive.
#define ON_WM_KILLFOCUS()                                                                                              \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_KILLFOCUS, 0, 0, 0, void (ThisClass::*)(CWnd*), &ThisClass::OnKillFocus,   \
                  (afxThis->*afxPfn)(CWnd::FromHandle(reinterpret_cast<HWND>(afxCall.wParam)));                        \
                  return true;)
// The window is the one that was clicked, which may be a child of the receiver, and the point is
// in screen coordinates. When the menu is requested from the keyboard, lParam is -1 and sign
// extension makes the point (-1, -1), a value the handler should test for before placing a menu.
#define ON_WM_CONTEXTMENU()                                                                                            \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_CONTEXTMENU, 0, 0, 0, void (ThisClass::*)(CWnd*, CPoint),                  \
                  &ThisClass::OnContextMenu,                                                                           \
                  (afxThis->*afxPfn)(CWnd::FromHandle(reinterpret_cast<HWND>(afxCall.wParam)),                         \
                                     CPoint(GET_X_LPARAM(afxCall.lParam), GET_Y_LPARAM(afxCall.lParam)));              \
                  return true;)
// The handler's BOOL is the reply: nonzero says the background has been erased, zero leaves it
// marked for erasing, which BeginPaint later reports in fErase. The device context belongs to the
// sender, so the handler must not release it.
#define ON_WM_ERASEBKGND()                                                                                             \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_ERASEBKGND, 0, 0, 0, BOOL (ThisClass::*)(CDC*), &ThisClass::OnEraseBkgnd,  \
                  afxCall.result = (afxThis->*afxPfn)(CDC::FromHandle(reinterpret_cast<HDC>(afxCall.wParam)));         \
                  return true;)
// The low word of wParam is the SB_ code and the high word the thumb position, which has meaning
// only for SB_THUMBPOSITION and SB_THUMBTRACK. Being 16 bits, the position stops at 65535;
// GetScrollInfo gives the full one. lParam is NULL when the window's own scroll bar sent the
// message. The reinterpret_cast neither checks the object's type nor adjusts the address, so it
// relies on CWnd being at the start of CScrollBar.
#define ON_WM_HSCROLL()                                                                                                \
    AFX_MSG_ENTRY(                                                                                                     \
        AfxEntryKind::Message, WM_HSCROLL, 0, 0, 0, void (ThisClass::*)(UINT, UINT, CScrollBar*),                      \
        &ThisClass::OnHScroll,                                                                                         \
        (afxThis->*afxPfn)(LOWORD(afxCall.wParam), HIWORD(afxCall.wParam),                                             \
                           reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(afxCall.lParam))));   \
        return true;)
// Unpacks and casts exactly as the horizontal entry does. The two differ in message and handler
// alone, so a change to one normally belongs in the other.
#define ON_WM_VSCROLL()                                                                                                \
    AFX_MSG_ENTRY(                                                                                                     \
        AfxEntryKind::Message, WM_VSCROLL, 0, 0, 0, void (ThisClass::*)(UINT, UINT, CScrollBar*),                      \
        &ThisClass::OnVScroll,                                                                                         \
        (afxThis->*afxPfn)(LOWORD(afxCall.wParam), HIWORD(afxCall.wParam),                                             \
                           reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(afxCall.lParam))));   \
        return true;)
// The first argument is the control's identifier, or 0 when the item belongs to a menu. The
// handler returns nothing, so the body itself stores the TRUE that WM_DRAWITEM expects from a
// window that has processed it.
#define ON_WM_DRAWITEM()                                                                                               \
    AFX_MSG_ENTRY(                                                                                                     \
        AfxEntryKind::Message, WM_DRAWITEM, 0, 0, 0, void (ThisClass::*)(int, LPDRAWITEMSTRUCT),                       \
        &ThisClass::OnDrawItem,                                                                                        \
        (afxThis->*afxPfn)(static_cast<int>(afxCall.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(afxCall.lParam));      \
        afxCall.result = TRUE; return true;)
// The handler answers by writing the item's size into the structure behind lParam, which the
// sender reads afterwards. For list and combo boxes with items of fixed height the message comes
// once, while the control is being created, so the handler cannot rely on the control being
// attached to an object yet.
#define ON_WM_MEASUREITEM()                                                                                            \
    AFX_MSG_ENTRY(                                                                                                     \
        AfxEntryKind::Message, WM_MEASUREITEM, 0, 0, 0, void (ThisClass::*)(int, LPMEASUREITEMSTRUCT),                 \
        &ThisClass::OnMeasureItem,                                                                                     \
        (afxThis->*afxPfn)(static_cast<int>(afxCall.wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(afxCall.lParam));   \
        afxCall.result = TRUE; return true;)
// Gives the owner a chance to free data tied to an item that is being removed from a list or combo
// box. TRUE is stored for the same reason as when drawing: the handler itself has no return value.
#define ON_WM_DELETEITEM()                                                                                             \
    AFX_MSG_ENTRY(                                                                                                     \
        AfxEntryKind::Message, WM_DELETEITEM, 0, 0, 0, void (ThisClass::*)(int, LPDELETEITEMSTRUCT),                   \
        &ThisClass::OnDeleteItem,                                                                                      \
        (afxThis->*afxPfn)(static_cast<int>(afxCall.wParam), reinterpret_cast<LPDELETEITEMSTRUCT>(afxCall.lParam));    \
        afxCall.result = TRUE; return true;)
// The handler's int is the reply and keeps its sign when widened to LRESULT: -1 puts the first
// item before the second, 0 makes them equal and 1 puts it after. The order must be consistent, as
// a sorted list or combo box uses it to place items.
#define ON_WM_COMPAREITEM()                                                                                            \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_COMPAREITEM, 0, 0, 0, int (ThisClass::*)(int, LPCOMPAREITEMSTRUCT),        \
                  &ThisClass::OnCompareItem,                                                                           \
                  afxCall.result = (afxThis->*afxPfn)(static_cast<int>(afxCall.wParam),                                \
                                                      reinterpret_cast<LPCOMPAREITEMSTRUCT>(afxCall.lParam));          \
                  return true;)
// The reply is a set of DLGC_ flags telling the dialog manager which keys the control wants for
// itself, for example DLGC_WANTARROWS. The MSG pointer that lParam may carry is not handed to the
// handler.
#define ON_WM_GETDLGCODE()                                                                                             \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_GETDLGCODE, 0, 0, 0, UINT (ThisClass::*)(), &ThisClass::OnGetDlgCode,      \
                  afxCall.result = static_cast<LRESULT>((afxThis->*afxPfn)());                                         \
                  return true;)
// lParam holds the hit-test code in its low word and the mouse message in its high word:
// 0x02010001 means HTCLIENT with WM_LBUTTONDOWN. Both arrive unsigned, so a negative code such as
// HTERROR, -2, is seen as 65534. A TRUE reply halts further cursor processing; after setting a
// cursor, the handler must return it, or the default may replace the shape.
#define ON_WM_SETCURSOR()                                                                                              \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_SETCURSOR, 0, 0, 0, BOOL (ThisClass::*)(CWnd*, UINT, UINT),                \
                  &ThisClass::OnSetCursor,                                                                             \
                  afxCall.result = (afxThis->*afxPfn)(CWnd::FromHandle(reinterpret_cast<HWND>(afxCall.wParam)),        \
                                                      LOWORD(static_cast<std::uintptr_t>(afxCall.lParam)),             \
                                                      HIWORD(static_cast<std::uintptr_t>(afxCall.lParam)));            \
                  return true;)
// The message is WM_HELP, although macro and handler are named after the HELPINFO structure that
// lParam points to. The mouse position inside that structure is in screen coordinates.
#define ON_WM_HELPINFO()                                                                                               \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_HELP, 0, 0, 0, BOOL (ThisClass::*)(HELPINFO*), &ThisClass::OnHelpInfo,     \
                  afxCall.result = (afxThis->*afxPfn)(reinterpret_cast<HELPINFO*>(afxCall.lParam));                    \
                  return true;)
// The window gaining the capture comes in lParam, not in wParam as with the focus messages, and
// can be NULL. A window also gets this when it calls ReleaseCapture itself, so drag clean-up
// placed here must cope with a drag that has already ended.
#define ON_WM_CAPTURECHANGED()                                                                                         \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_CAPTURECHANGED, 0, 0, 0, void (ThisClass::*)(CWnd*),                       \
                  &ThisClass::OnCaptureChanged,                                                                        \
                  (afxThis->*afxPfn)(CWnd::FromHandle(reinterpret_cast<HWND>(afxCall.lParam)));                        \
                  return true;)
// The second argument is 0 when a ShowWindow call caused the change. Otherwise it is a code such
// as SW_PARENTCLOSING, telling that the parent is being minimised.
#define ON_WM_SHOWWINDOW()                                                                                             \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_SHOWWINDOW, 0, 0, 0, void (ThisClass::*)(BOOL, UINT),                      \
                  &ThisClass::OnShowWindow,                                                                            \
                  (afxThis->*afxPfn)(static_cast<BOOL>(afxCall.wParam), static_cast<UINT>(afxCall.lParam));            \
                  return true;)
// The arguments do not follow the packing order: wParam supplies the first, the WA_ state, and the
// last, the minimised flag, while lParam supplies the other window, whose handle can be NULL. The
// flag is the raw high word, so test it for nonzero rather than comparing it with TRUE.
#define ON_WM_ACTIVATE()                                                                                               \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_ACTIVATE, 0, 0, 0, void (ThisClass::*)(UINT, CWnd*, BOOL),                 \
                  &ThisClass::OnActivate,                                                                              \
                  (afxThis->*afxPfn)(LOWORD(afxCall.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(afxCall.lParam)), \
                                     HIWORD(afxCall.wParam));                                                          \
                  return true;)
// Sent after the enabled state has changed but before EnableWindow returns, so the handler already
// sees the new state when it asks the window.
#define ON_WM_ENABLE()                                                                                                 \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_ENABLE, 0, 0, 0, void (ThisClass::*)(BOOL), &ThisClass::OnEnable,          \
                  (afxThis->*afxPfn)(static_cast<BOOL>(afxCall.wParam));                                               \
                  return true;)
// Default processing of this message is what sends WM_SIZE and WM_MOVE. A class whose handler does
// not forward it will not get those two from a position change, so its OnSize and OnMove stay
// silent.
#define ON_WM_WINDOWPOSCHANGED()                                                                                       \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_WINDOWPOSCHANGED, 0, 0, 0, void (ThisClass::*)(WINDOWPOS*),                \
                  &ThisClass::OnWindowPosChanged, (afxThis->*afxPfn)(reinterpret_cast<WINDOWPOS*>(afxCall.lParam));    \
                  return true;)
// The handler changes the limits in place in the structure behind lParam; fields it leaves alone
// keep the system's defaults. The message can arrive before WM_CREATE, so the handler must not
// depend on anything set up in OnCreate.
#define ON_WM_GETMINMAXINFO()                                                                                          \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_GETMINMAXINFO, 0, 0, 0, void (ThisClass::*)(MINMAXINFO*),                  \
                  &ThisClass::OnGetMinMaxInfo, (afxThis->*afxPfn)(reinterpret_cast<MINMAXINFO*>(afxCall.lParam));      \
                  return true;)
// The command is passed unmasked, and Windows uses its low four bits internally. Compare after
// masking with 0xFFF0: 0xF012 becomes 0xF010, which is SC_MOVE. Commands the handler does not use
// must be forwarded, otherwise moving, sizing and closing from the system menu stop working.
#define ON_WM_SYSCOMMAND()                                                                                             \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_SYSCOMMAND, 0, 0, 0, void (ThisClass::*)(UINT, LPARAM),                    \
                  &ThisClass::OnSysCommand, (afxThis->*afxPfn)(static_cast<UINT>(afxCall.wParam), afxCall.lParam);     \
                  return true;)
// Sent when the window is about to receive the focus, so that it can realise its palette. The BOOL
// reply tells whether it did.
#define ON_WM_QUERYNEWPALETTE()                                                                                        \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_QUERYNEWPALETTE, 0, 0, 0, BOOL (ThisClass::*)(),                           \
                  &ThisClass::OnQueryNewPalette, afxCall.result = (afxThis->*afxPfn)();                                \
                  return true;)
// The argument is the window that caused the palette change, and that window gets the message too.
// A handler must compare it with itself before realising its own palette, or each realisation
// would bring on another message.
#define ON_WM_PALETTECHANGED()                                                                                         \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_PALETTECHANGED, 0, 0, 0, void (ThisClass::*)(CWnd*),                       \
                  &ThisClass::OnPaletteChanged,                                                                        \
                  (afxThis->*afxPfn)(CWnd::FromHandle(reinterpret_cast<HWND>(afxCall.wParam)));                        \
                  return true;)
// Goes to the clipboard owner when EmptyClipboard is called, which makes it the point to free data
// kept for delayed rendering.
#define ON_WM_DESTROYCLIPBOARD()                                                                                       \
    AFX_MSG_ENTRY(AfxEntryKind::Message, WM_DESTROYCLIPBOARD, 0, 0, 0, void (ThisClass::*)(),                          \
                  &ThisClass::OnDestroyClipboard, (afxThis->*afxPfn)();                                                \
                  return true;)

// Colours: HBRUSH OnCtlColor(CDC*, CWnd*, UINT ctlColor) for every WM_CTLCOLOR* message.
#define ON_WM_CTLCOLOR()                                                                                               \
    AFX_MSG_ENTRY(AfxEntryKind::CtlColor, WM_CTLCOLOR, 0, 0, 0, HBRUSH (ThisClass::*)(CDC*, CWnd*, UINT),              \
                  &ThisClass::OnCtlColor,                                                                              \
                  afxCall.result = reinterpret_cast<LRESULT>((afxThis->*afxPfn)(                                       \
                      CDC::FromHandle(reinterpret_cast<HDC>(afxCall.wParam)),                                          \
                      CWnd::FromHandle(reinterpret_cast<HWND>(afxCall.lParam)), afxCall.message - WM_CTLCOLORMSGBOX)); \
                  return true;)
// A control's own colours: HBRUSH CtlColor(CDC*, UINT); a null brush leaves them to the parent.
#define ON_WM_CTLCOLOR_REFLECT()                                                                                       \
    AFX_MSG_ENTRY(AfxEntryKind::ReflectMessage, WM_CTLCOLOR, 0, 0, 0, HBRUSH (ThisClass::*)(CDC*, UINT),               \
                  &ThisClass::CtlColor,                                                                                \
                  const HBRUSH afxBrush = (afxThis->*afxPfn)(CDC::FromHandle(reinterpret_cast<HDC>(afxCall.wParam)),   \
                                                             afxCall.message - WM_CTLCOLORMSGBOX);                     \
                  afxCall.result = reinterpret_cast<LRESULT>(afxBrush); return afxBrush != nullptr;)
// A control draws and measures its own items: void DrawItem(LPDRAWITEMSTRUCT),
// void MeasureItem(LPMEASUREITEMSTRUCT).
#define ON_WM_DRAWITEM_REFLECT()                                                                                       \
    AFX_MSG_ENTRY(AfxEntryKind::ReflectMessage, WM_DRAWITEM, 0, 0, 0, void (ThisClass::*)(LPDRAWITEMSTRUCT),           \
                  &ThisClass::DrawItem, (afxThis->*afxPfn)(reinterpret_cast<LPDRAWITEMSTRUCT>(afxCall.lParam));        \
                  afxCall.result = TRUE; return true;)
// The control's own version of ON_WM_MEASUREITEM: it calls MeasureItem rather than OnMeasureItem
// and drops the identifier from wParam, since the control is answering for itself. The size goes
// back through the structure. Unlike the reflected colour entry, it has no way to decline: TRUE is
// stored and true returned whatever the handler does.
#define ON_WM_MEASUREITEM_REFLECT()                                                                                    \
    AFX_MSG_ENTRY(AfxEntryKind::ReflectMessage, WM_MEASUREITEM, 0, 0, 0, void (ThisClass::*)(LPMEASUREITEMSTRUCT),     \
                  &ThisClass::MeasureItem, (afxThis->*afxPfn)(reinterpret_cast<LPMEASUREITEMSTRUCT>(afxCall.lParam));  \
                  afxCall.result = TRUE; return true;)
