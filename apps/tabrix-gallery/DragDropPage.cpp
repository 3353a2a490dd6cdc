/*
 * Lists named colours and lets the user drag one onto a separate drop window beside the gallery.
 * OnCreate fills the list from GalleryColors and stores each colour's index as its item's lParam,
 * by which the custom drawing finds the colour again. When the list reports the start of a drag,
 * DragColor offers the colour in two formats and waits in DoDragDrop until the drag ends. The page
 * owns the drop window from the end of OnCreate until WM_DESTROY.
 */
#include "apps/tabrix-gallery/DragDropPage.h"

#include <cstring>

#include "apps/tabrix-gallery/DropWindow.h"
#include "apps/tabrix-gallery/GalleryColors.h"
#include "apps/tabrix-gallery/GalleryIds.h"
#include "platform/ctl/ListView.h"
#include "platform/ctl/Static.h"
#include "platform/gdi/DC.h"
#include "platform/ole/GlobalMemory.h"
#include "platform/ole/OleDataSource.h"

namespace
{

constexpr int kDropWidth = 320, kDropHeight = 260, kDropGap = 12;

// Copies the data into a new movable block, the kind OLE data transfer expects. The caller owns
// the block and gets null if it cannot be allocated.
HGLOBAL BlockOf(const void* data, std::size_t bytes)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!block)
        return nullptr;
    if (void* p = GlobalLock(block))
    {
        std::memcpy(p, data, bytes);
        GlobalUnlock(block);
    }
    return block;
}

class DragDropPage : public GalleryPage
{
protected:
    void OnCreate() override
    {
        AddLabel(L"Drag a colour from this list onto the \"Drop here\" window beside the gallery. The drop window "
                 L"shows the colour and its name; Escape during the drag cancels it.",
                 CRect(316, 8, 786, 80));
        HWND list = AddControl(WC_LISTVIEW, L"",
                               LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP | WS_GROUP,
                               CRect(12, 8, 300, ClientRect().bottom - 40), kDragListId);
        // The first argument says which style bits to change and the second gives their values, so
        // other extended styles stay as they are.
        SendMessage(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
        AddColumn(list, 0, L"Colour", 130);
        AddColumn(list, 1, L"RGB", 134);
        const auto colors = GalleryColors();
        for (int i = 0; i < static_cast<int>(colors.size()); ++i)
        {
            LVITEM item;
            item.mask = LVIF_TEXT | LVIF_PARAM;
            item.iItem = i;
            item.pszText = const_cast<LPWSTR>(colors[static_cast<size_t>(i)].name);
            item.lParam = i;
            SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
            const COLORREF c = colors[static_cast<size_t>(i)].color;
            const std::wstring rgb = Format(L"%d, %d, %d", GetRValue(c), GetGValue(c), GetBValue(c));
            LVITEM sub;
            sub.iSubItem = 1;
            // The list view keeps its own copy of the text, so rgb may go away at the end of this
            // pass.
            sub.pszText = const_cast<LPWSTR>(rgb.c_str());
            SendMessage(list, LVM_SETITEMTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&sub));
        }
        MakeDropWindow();
    }

    std::optional<LRESULT> OnMessage(UINT msg, WPARAM, LPARAM lParam) override
    {
        switch (msg)
        {
        case WM_NOTIFY: {
            auto& hdr = *reinterpret_cast<NMHDR*>(lParam);
            if (hdr.idFrom != kDragListId)
                return std::nullopt;
            // The answer has to reach the list view: a plain 0 means default drawing and would end
            // the custom drawing at its first stage.
            if (hdr.code == NM_CUSTOMDRAW)
                return OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(hdr));
            if (hdr.code == LVN_BEGINDRAG)
                DragColor(static_cast<size_t>(reinterpret_cast<NMLISTVIEW&>(hdr).lParam));
            return 0;
        }
        case WM_DESTROY:
            // Closes the drop window while the page's window still exists, without waiting for the
            // page object to be destroyed.
            m_drop.reset();
            return 0;
        default:
            return std::nullopt;
        }
    }

private:
    // The index is both the column's position and the subitem it shows: 0 for the name, 1 for the
    // RGB text.
    static void AddColumn(HWND list, int index, const wchar_t* title, int width)
    {
        LVCOLUMN col;
        col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        col.pszText = const_cast<LPWSTR>(title);
        col.cx = width;
        col.iSubItem = index;
        SendMessage(list, LVM_INSERTCOLUMN, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&col));
    }

    void MakeDropWindow()
    {
        HWND root = GetAncestor(Hwnd(), GA_ROOT);
        RECT rc{};
        GetWindowRect(root, &rc);
        // With the gallery's right edge at 900, the drop window spans 912 to 1232, level with the
        // gallery's top.
        const CRect at(rc.right + kDropGap, rc.top, rc.right + kDropGap + kDropWidth, rc.top + kDropHeight);
        m_drop = std::make_unique<DropWindow>(root, at);
    }

    // Works in stages, each of which comes only because the one before asked for it: the whole
    // list, then each item, then each cell.
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW& cd)
    {
        switch (cd.nmcd.dwDrawStage)
        {
        case CDDS_PREPAINT:
            return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT:
            return CDRF_NOTIFYSUBITEMDRAW;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            const auto index = static_cast<size_t>(cd.nmcd.lItemlParam);
            // Only the first column is painted here; the RGB column keeps the default drawing.
            if (cd.iSubItem != 0 || index >= GalleryColors().size())
                return CDRF_DODEFAULT;
            PaintColorCell(*CDC::FromHandle(cd.nmcd.hdc), CRect(cd.nmcd.rc), GalleryColors()[index],
                           (cd.nmcd.uItemState & CDIS_SELECTED) != 0, GetFocus() == GetDlgItem(Hwnd(), kDragListId));
            // Keeps the list view from drawing its own text over the painted cell.
            return CDRF_SKIPDEFAULT;
        }
        default:
            return CDRF_DODEFAULT;
        }
    }

    void DragColor(size_t index)
    {
        // A negative index becomes a huge number when cast to size_t, so this test catches it as
        // well.
        if (index >= GalleryColors().size())
            return;
        const NamedColor& color = GalleryColors()[index];
        const std::wstring text = DescribeColor(color);
        auto* source = new COleDataSource;  // reference counted: Release, never delete
        // CacheGlobalData takes over the block, so it is not freed here. If the allocation fails,
        // the drag goes on without this format.
        if (HGLOBAL block = BlockOf(&color.color, sizeof color.color))
            source->CacheGlobalData(GalleryColorFormat(), block);
        // One more character for the terminating null that CF_UNICODETEXT requires: a text of 3
        // letters takes 4 characters.
        if (HGLOBAL block = BlockOf(text.c_str(), (text.size() + 1) * sizeof(wchar_t)))
            source->CacheGlobalData(CF_UNICODETEXT, block);
        // Shown first, because DoDragDrop does not return until the user drops or cancels.
        ShowEvent(L"Dragging " + text + L"...");
        const DROPEFFECT effect = source->DoDragDrop(DROPEFFECT_COPY);
        source->Release();
        ShowEvent(effect == DROPEFFECT_COPY ? L"Dropped " + text + L": copied"
                                            : L"The drag of " + text + L" ended without a drop");
    }

    std::unique_ptr<DropWindow> m_drop;
};

}  // namespace

std::unique_ptr<GalleryPage> MakeDragDropPage() { return std::make_unique<DragDropPage>(); }
