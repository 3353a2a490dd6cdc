#pragma once
// Notification codes and records shared by the standard controls (WM_NOTIFY), with their
// documented values, and the custom-draw protocol.
#include "platform/base/Rect.h"
#include "platform/win/Messages.h"

// Codes are negative numbers carried in NMHDR::code as UINT.
constexpr UINT NotifyCode(int code) { return static_cast<UINT>(code); }

constexpr UINT NM_OUTOFMEMORY = NotifyCode(-1), NM_CLICK = NotifyCode(-2), NM_DBLCLK = NotifyCode(-3),
               NM_RETURN = NotifyCode(-4), NM_RCLICK = NotifyCode(-5), NM_RDBLCLK = NotifyCode(-6),
               NM_SETFOCUS = NotifyCode(-7), NM_KILLFOCUS = NotifyCode(-8), NM_CUSTOMDRAW = NotifyCode(-12),
               NM_HOVER = NotifyCode(-13), NM_RELEASEDCAPTURE = NotifyCode(-16);

// Custom draw stages.
constexpr DWORD CDDS_PREPAINT = 0x00000001, CDDS_POSTPAINT = 0x00000002, CDDS_PREERASE = 0x00000003,
                CDDS_POSTERASE = 0x00000004, CDDS_ITEM = 0x00010000, CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT,
                CDDS_ITEMPOSTPAINT = CDDS_ITEM | CDDS_POSTPAINT, CDDS_SUBITEM = 0x00020000;
// Answers to a custom draw notification.
constexpr LRESULT CDRF_DODEFAULT = 0x00, CDRF_NEWFONT = 0x02, CDRF_SKIPDEFAULT = 0x04, CDRF_NOTIFYPOSTPAINT = 0x10,
                  CDRF_NOTIFYITEMDRAW = 0x20, CDRF_NOTIFYSUBITEMDRAW = 0x20, CDRF_NOTIFYPOSTERASE = 0x40;
// Item states in a custom draw notification.
constexpr UINT CDIS_SELECTED = 0x0001, CDIS_GRAYED = 0x0002, CDIS_DISABLED = 0x0004, CDIS_CHECKED = 0x0008,
               CDIS_FOCUS = 0x0010, CDIS_DEFAULT = 0x0020, CDIS_HOT = 0x0040, CDIS_MARKED = 0x0080,
               CDIS_INDETERMINATE = 0x0100;

struct NMCUSTOMDRAW
{
    NMHDR hdr;
    DWORD dwDrawStage = 0;
    HDC hdc = nullptr;
    RECT rc{};
    DWORD_PTR dwItemSpec = 0;
    UINT uItemState = 0;
    LPARAM lItemlParam = 0;
};

// Sends a WM_NOTIFY from `control` to its parent; the header is filled in here.
LRESULT SendNotify(HWND control, NMHDR& header, UINT code);
