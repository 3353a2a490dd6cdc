/*
 * Creates a parent window for control tests and turns the WM_NOTIFY messages it receives into
 * plain SeenNotify copies. Proc finds the NotifyParent that belongs to the window handle, lets
 * Record copy the notification, and then returns the test's answer, or 0 when none is set. Copies
 * are needed because a notification structure belongs to its sender and need not outlive the
 * message. The constructor hands its object to Proc through g_creating, since messages arrive
 * before CreateWindowEx has returned a handle.
 */
#include "ListViewTestParent.h"

namespace
{
NotifyParent* g_creating = nullptr;
constexpr LPCWSTR kClass = L"NotifyParent";
}  // namespace

NotifyParent::NotifyParent(const CRect& rect)
{
    // The window class belongs to the process, not to one object, so only the first NotifyParent
    // registers it.
    static bool registered = false;
    if (!registered)
    {
        WNDCLASS wc;
        wc.lpfnWndProc = &NotifyParent::Proc;
        // A class background can be a system colour index plus one, cast to a brush handle; the
        // added one keeps index 0 distinct from a null brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(5 + 1));
        wc.lpszClassName = kClass;
        RegisterClass(&wc);
        registered = true;
    }
    g_creating = this;
    m_hwnd = CreateWindowEx(0, kClass, L"parent", WS_OVERLAPPED | WS_VISIBLE, rect.left, rect.top, rect.Width(),
                            rect.Height(), nullptr, nullptr, nullptr, nullptr);
    g_creating = nullptr;
}

NotifyParent::~NotifyParent()
{
    // The test may have destroyed the window already. The members are still alive here, so
    // notifications sent during DestroyWindow can still be recorded.
    if (IsWindow(m_hwnd))
        DestroyWindow(m_hwnd);
}

std::vector<SeenNotify> NotifyParent::SeenOf(UINT code) const
{
    std::vector<SeenNotify> out;
    for (const SeenNotify& s : m_seen)
        if (s.code == code)
            out.push_back(s);
    return out;
}

// The code decides which larger structure the header is the first member of, so a code must be
// listed under the structure its sender really uses. Codes not listed are still stored, with the
// default item of -1.
void NotifyParent::Record(const NMHDR& header)
{
    SeenNotify s;
    s.code = header.code;
    switch (header.code)
    {
    case LVN_ITEMCHANGING:
    case LVN_ITEMCHANGED:
    case LVN_INSERTITEM:
    case LVN_DELETEITEM:
    case LVN_DELETEALLITEMS:
    case LVN_COLUMNCLICK:
    case LVN_BEGINDRAG: {
        const auto& nm = reinterpret_cast<const NMLISTVIEW&>(header);
        s.item = nm.iItem;
        s.subItem = nm.iSubItem;
        s.oldState = nm.uOldState;
        s.newState = nm.uNewState;
        s.changed = nm.uChanged;
        break;
    }
    case NM_CLICK:
    case NM_DBLCLK:
    case NM_RCLICK: {
        const auto& nm = reinterpret_cast<const NMITEMACTIVATE&>(header);
        s.item = nm.iItem;
        s.subItem = nm.iSubItem;
        break;
    }
    case LVN_BEGINLABELEDIT:
    case LVN_ENDLABELEDIT: {
        const auto& nm = reinterpret_cast<const NMLVDISPINFO&>(header);
        s.item = nm.item.iItem;
        // A null text pointer must stay distinguishable from an empty string: at the end of a
        // label edit it means the edit was cancelled.
        s.hasText = nm.item.pszText != nullptr;
        if (s.hasText)
            s.text = nm.item.pszText;
        break;
    }
    case NM_CUSTOMDRAW: {
        const auto& nm = reinterpret_cast<const NMLVCUSTOMDRAW&>(header);
        s.stage = nm.nmcd.dwDrawStage;
        s.item = static_cast<int>(nm.nmcd.dwItemSpec);
        s.subItem = nm.iSubItem;
        break;
    }
    case HDN_BEGINTRACK:
    case HDN_TRACK:
    case HDN_ENDTRACK:
    case HDN_ITEMCHANGING:
    case HDN_ITEMCHANGED:
    case HDN_ITEMCLICK:
    case HDN_DIVIDERDBLCLICK: {
        const auto& nm = reinterpret_cast<const NMHEADER&>(header);
        s.item = nm.iItem;
        // Header notifications have no state, so newState carries the column width instead. cxy is
        // meaningful only when the mask has HDI_WIDTH; otherwise 0 is stored.
        s.newState = nm.pitem && (nm.pitem->mask & HDI_WIDTH) ? static_cast<UINT>(nm.pitem->cxy) : 0;
        break;
    }
    default:
        break;
    }
    m_seen.push_back(s);
}

LRESULT NotifyParent::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    static std::vector<std::pair<HWND, NotifyParent*>> owners;
    if (msg == WM_NCCREATE && g_creating)
        owners.emplace_back(hwnd, g_creating);
    NotifyParent* self = nullptr;
    for (auto& [h, p] : owners)
        if (h == hwnd)
            self = p;
    // The entry goes with the window's last message, so a handle value that is used again cannot
    // find an old owner. self was looked up before this and stays usable below.
    if (msg == WM_NCDESTROY)
        std::erase_if(owners, [hwnd](const auto& entry) { return entry.first == hwnd; });
    if (self && msg == WM_NOTIFY && lParam)
    {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        // Recording comes before the answer, so notifications that the handler itself causes are
        // stored after the one that led to them.
        self->Record(header);
        if (self->m_answer)
            return self->m_answer(header);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}
