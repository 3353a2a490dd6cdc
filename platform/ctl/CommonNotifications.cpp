/*
 * Fills in the sender fields of the header and sends WM_NOTIFY synchronously, returning the
 * parent's answer, or 0 without a parent.
 */
#include "platform/ctl/CommonNotifications.h"

#include "platform/win/WinApi.h"

LRESULT SendNotify(HWND control, NMHDR& header, UINT code)
{
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
    header.code = code;
    HWND parent = GetParent(control);
    if (!parent)
        return 0;
    return SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}
