#pragma once
// The header control (column titles above a report list, or free-standing): class name,
// styles, messages, notifications and records with their documented values.
#include "platform/ctl/CommonNotifications.h"

inline constexpr LPCWSTR WC_HEADER = L"SysHeader32";

// Styles.
constexpr DWORD HDS_HORZ = 0x0000, HDS_BUTTONS = 0x0002, HDS_HOTTRACK = 0x0004, HDS_HIDDEN = 0x0008,
                HDS_DRAGDROP = 0x0040, HDS_FULLDRAG = 0x0080;

// Messages (the wide-character forms: the program is Unicode).
constexpr UINT HDM_FIRST = 0x1200;
constexpr UINT HDM_GETITEMCOUNT = HDM_FIRST + 0, HDM_DELETEITEM = HDM_FIRST + 2, HDM_LAYOUT = HDM_FIRST + 5,
               HDM_HITTEST = HDM_FIRST + 6, HDM_GETITEMRECT = HDM_FIRST + 7, HDM_SETIMAGELIST = HDM_FIRST + 8,
               HDM_GETIMAGELIST = HDM_FIRST + 9, HDM_INSERTITEM = HDM_FIRST + 10, HDM_GETITEM = HDM_FIRST + 11,
               HDM_SETITEM = HDM_FIRST + 12, HDM_ORDERTOINDEX = HDM_FIRST + 15, HDM_GETORDERARRAY = HDM_FIRST + 17,
               HDM_SETORDERARRAY = HDM_FIRST + 18;

// Notifications (wide-character codes).
constexpr UINT HDN_ITEMCHANGING = NotifyCode(-320), HDN_ITEMCHANGED = NotifyCode(-321),
               HDN_ITEMCLICK = NotifyCode(-322), HDN_ITEMDBLCLICK = NotifyCode(-323),
               HDN_DIVIDERDBLCLICK = NotifyCode(-325), HDN_BEGINTRACK = NotifyCode(-326),
               HDN_ENDTRACK = NotifyCode(-327), HDN_TRACK = NotifyCode(-328);

// HDITEM mask.
constexpr UINT HDI_WIDTH = 0x0001, HDI_HEIGHT = HDI_WIDTH, HDI_TEXT = 0x0002, HDI_FORMAT = 0x0004, HDI_LPARAM = 0x0008,
               HDI_BITMAP = 0x0010, HDI_IMAGE = 0x0020, HDI_ORDER = 0x0080;
// HDITEM format.
constexpr int HDF_LEFT = 0x0000, HDF_RIGHT = 0x0001, HDF_CENTER = 0x0002, HDF_JUSTIFYMASK = 0x0003,
              HDF_SORTDOWN = 0x0200, HDF_SORTUP = 0x0400, HDF_IMAGE = 0x0800, HDF_BITMAP = 0x2000, HDF_STRING = 0x4000,
              HDF_OWNERDRAW = 0x8000;

struct HDITEM
{
    UINT mask = 0;
    int cxy = 0;
    LPWSTR pszText = nullptr;
    HBITMAP hbm = nullptr;
    int cchTextMax = 0;
    int fmt = 0;
    LPARAM lParam = 0;
    int iImage = 0;
    int iOrder = 0;
};
using HDITEMW = HDITEM;
using LPHDITEM = HDITEM*;

// Hit test flags.
constexpr UINT HHT_NOWHERE = 0x0001, HHT_ONHEADER = 0x0002, HHT_ONDIVIDER = 0x0004, HHT_ONDIVOPEN = 0x0008,
               HHT_ABOVE = 0x0100, HHT_BELOW = 0x0200, HHT_TORIGHT = 0x0400, HHT_TOLEFT = 0x0800;

struct HDHITTESTINFO
{
    POINT pt{};
    UINT flags = 0;
    int iItem = -1;
};

// HDM_LAYOUT: the header takes its place at the top of *prc, shrinks *prc by its height and
// fills *pwpos with the position it wants.
struct HDLAYOUT
{
    RECT* prc = nullptr;
    WINDOWPOS* pwpos = nullptr;
};

struct NMHEADER
{
    NMHDR hdr;
    int iItem = -1;
    int iButton = 0;
    HDITEM* pitem = nullptr;
};
using NMHEADERW = NMHEADER;
