/*
 * Builds a gallery page of list-type controls and reports what happens to them through ShowEvent.
 * OnCreate makes the controls as children of the page; afterwards their messages come back to
 * OnMessage, which sorts them by control id and answers std::nullopt for what it does not handle.
 * Colours come from GalleryColors() by two routes: the owner-drawn combo keeps the COLORREF as
 * item data, while the list view keeps the palette index as the item's lParam. Both painting paths
 * read those values back, so filling and drawing have to change together.
 */
#include "apps/tabrix-gallery/ListsPage.h"

#include "apps/tabrix-gallery/GalleryColors.h"
#include "apps/tabrix-gallery/GalleryIds.h"
#include "platform/ctl/ComboBox.h"
#include "platform/ctl/Header.h"
#include "platform/ctl/ListBox.h"
#include "platform/ctl/ListView.h"
#include "platform/ctl/OwnerDraw.h"
#include "platform/ctl/Static.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"

namespace
{

// Added to the drop-down list in this order, since the combo has no CBS_SORT; entry 0 is the one
// preselected. Keep the texts under 64 characters, or ComboText answers "?" for them.
constexpr const wchar_t* kLineweights[] = {L"Use object lineweight",
                                           L"0.00 mm",
                                           L"0.05 mm",
                                           L"0.09 mm",
                                           L"0.13 mm",
                                           L"0.18 mm",
                                           L"0.25 mm",
                                           L"0.35 mm",
                                           L"0.50 mm",
                                           L"0.70 mm",
                                           L"1.00 mm",
                                           L"2.11 mm"};

// One row of the list view. The table just seeds the control: renaming a row changes the list's
// own text and leaves this data as it was.
struct Row
{
    const wchar_t* name;
    int color;  // index into GalleryColors()
    const wchar_t* lineweight;
    const wchar_t* description;
};
// The colour numbers run up to 13 and AddListView indexes GalleryColors() with them unchecked, so
// the palette needs at least 14 entries.
constexpr Row kRows[] = {
    {L"Normal", 13, L"Use object", L"The style objects get by default"},
    {L"Walls", 13, L"0.50 mm", L"Heavy outlines"},
    {L"Hidden lines", 7, L"0.18 mm", L"Dashed, screened to gray"},
    {L"Dimensions", 4, L"0.25 mm", L"Measurements and leaders"},
    {L"Hatching", 8, L"0.13 mm", L"Fills, light"},
    {L"Furniture", 10, L"0.25 mm", L"Blocks from the library"},
    {L"Revisions", 0, L"0.35 mm", L"Clouds and tags"},
    {L"Grid", 3, L"0.09 mm", L"Column grid"},
    {L"Title block", 11, L"0.70 mm", L"Border and title"},
    {L"Notes", 9, L"0.18 mm", L"Text"},
};

// Has to match the place of "Colour" among the titles in AddListView and the column its SetSubItem
// call fills; OnCustomDraw picks the cells to paint by it.
constexpr int kColorColumn = 1;

class ListsPage : public GalleryPage
{
protected:
    void OnCreate() override
    {
        AddListBox();
        AddCombos();
        AddHeader();
        AddListView();
    }

    std::optional<LRESULT> OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        switch (msg)
        {
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_NOTIFY:
            return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
        case WM_MEASUREITEM: {
            auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            // For CBS_OWNERDRAWFIXED this message comes while the combo is still being created, so
            // the test uses the id rather than a window handle.
            if (mis->CtlID != kColorComboId)
                return std::nullopt;
            mis->itemHeight = 20;
            return TRUE;
        }
        case WM_DRAWITEM: {
            const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (dis->CtlID != kColorComboId)
                return std::nullopt;
            DrawColorItem(*dis);
            return TRUE;
        }
        default:
            return std::nullopt;
        }
    }

private:
    void AddListBox()
    {
        AddLabel(L"List &box:", CRect(12, 8, 232, 26));
        HWND list = AddControl(WC_LISTBOX, L"", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP,
                               CRect(12, 26, 232, 180), kListBoxId);
        for (const NamedColor& c : GalleryColors())
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.name));
    }

    void AddCombos()
    {
        AddLabel(L"&Drop-down list:", CRect(250, 8, 470, 26));
        // The height of 200 covers the dropped list as well; closed, the combo takes up just its
        // field, which leaves room for the next label at y = 66.
        HWND combo =
            AddControl(WC_COMBOBOX, L"", CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP, CRect(250, 26, 470, 226), kComboId);
        for (const wchar_t* lw : kLineweights)
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lw));
        // Selecting by message sends no CBN_SELCHANGE, so filling the page reports no event.
        SendMessage(combo, CB_SETCURSEL, 0, 0);

        AddLabel(L"&Owner-drawn, colour swatches:", CRect(250, 66, 470, 84));
        // CBS_HASSTRINGS makes the combo store the names itself. That leaves the item data free
        // for the colour and lets ComboText and DrawColorItem fetch the name with CB_GETLBTEXT.
        HWND colors =
            AddControl(WC_COMBOBOX, L"", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_TABSTOP | WS_GROUP,
                       CRect(250, 84, 470, 304), kColorComboId);
        const auto palette = GalleryColors();
        for (size_t i = 0; i < palette.size(); ++i)
        {
            const auto index = SendMessage(colors, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(palette[i].name));
            SendMessage(colors, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(palette[i].color));
        }
        SendMessage(colors, CB_SETCURSEL, 4, 0);
    }

    void AddHeader()
    {
        AddLabel(L"Header control: click a title, drag a divider.", CRect(490, 8, 786, 26));
        HWND header = AddControl(WC_HEADER, L"", HDS_BUTTONS | HDS_HOTTRACK | HDS_HORZ | WS_BORDER | WS_GROUP,
                                 CRect(490, 26, 786, 50), kHeaderId);
        constexpr const wchar_t* kTitles[] = {L"Name", L"Colour", L"Lineweight"};
        // 100 + 90 + 104 = 294 fills the 296 pixel wide control exactly, less one pixel of border
        // on either side.
        constexpr int kWidths[] = {100, 90, 104};
        for (int i = 0; i < 3; ++i)
        {
            HDITEM item;
            item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
            item.pszText = const_cast<LPWSTR>(kTitles[i]);
            item.cxy = kWidths[i];
            item.fmt = HDF_LEFT | HDF_STRING;
            SendMessage(header, HDM_INSERTITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        }
    }

    void AddListView()
    {
        const CRect client = ClientRect();
        AddLabel(L"List view (report): click a selected name again to rename it; the Colour column is custom drawn.",
                 CRect(12, 196, client.right - 12, 214), SS_ENDELLIPSIS);
        HWND list = AddControl(WC_LISTVIEW, L"",
                               LVS_REPORT | LVS_EDITLABELS | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP | WS_GROUP,
                               CRect(12, 214, client.right - 12, client.bottom - 40), kListViewId);
        SendMessage(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                    LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        constexpr const wchar_t* kTitles[] = {L"Name", L"Colour", L"Lineweight", L"Description"};
        constexpr int kWidths[] = {150, 130, 110, 350};
        for (int i = 0; i < 4; ++i)
        {
            LVCOLUMN col;
            col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
            col.pszText = const_cast<LPWSTR>(kTitles[i]);
            col.cx = kWidths[i];
            col.iSubItem = i;
            SendMessage(list, LVM_INSERTCOLUMN, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&col));
        }
        for (int r = 0; r < static_cast<int>(std::size(kRows)); ++r)
        {
            // The item goes in first: LVM_SETITEMTEXT needs an existing row, and with no sort
            // style row r keeps index r.
            LVITEM item;
            item.mask = LVIF_TEXT | LVIF_PARAM;
            item.iItem = r;
            item.pszText = const_cast<LPWSTR>(kRows[r].name);
            item.lParam = kRows[r].color;
            SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
            // The name gives the cell its text, but painting goes by lParam, so both have to mean
            // the same colour: "Hidden lines" carries 7 and the name of GalleryColors()[7].
            SetSubItem(list, r, 1, GalleryColors()[static_cast<size_t>(kRows[r].color)].name);
            SetSubItem(list, r, 2, kRows[r].lineweight);
            SetSubItem(list, r, 3, kRows[r].description);
        }
    }

    static void SetSubItem(HWND list, int row, int column, const wchar_t* text)
    {
        LVITEM item;
        item.iSubItem = column;
        item.pszText = const_cast<LPWSTR>(text);
        SendMessage(list, LVM_SETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }

    // Reads the selected entry from the list part of the combo. During CBN_SELCHANGE, CB_GETCURSEL
    // already gives the new selection, so OnCommand can call this straight from the notification.
    std::wstring ComboText(int id) const
    {
        HWND combo = GetDlgItem(Hwnd(), id);
        const auto sel = SendMessage(combo, CB_GETCURSEL, 0, 0);
        if (sel == CB_ERR)
            return L"(none)";
        wchar_t text[64] = {};
        // The buffer holds 63 characters and the terminator, and CB_GETLBTEXT takes no buffer
        // size, so the length is tested first.
        if (SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(sel), 0) >= 64)
            return L"?";
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(text));
        return text;
    }

    void OnCommand(int id, WORD code)
    {
        if (id == kListBoxId && (code == LBN_SELCHANGE || code == LBN_DBLCLK))
        {
            HWND list = GetDlgItem(Hwnd(), kListBoxId);
            const auto sel = SendMessage(list, LB_GETCURSEL, 0, 0);
            // Stays an empty string when nothing is selected or the entry has 64 characters or
            // more; the event is shown all the same.
            wchar_t text[64] = {};
            if (sel != LB_ERR && SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0) < 64)
                SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(text));
            ShowEvent(Format(L"List box: %ls %ls", code == LBN_DBLCLK ? L"LBN_DBLCLK on" : L"LBN_SELCHANGE to", text));
        }
        else if ((id == kComboId || id == kColorComboId) && code == CBN_SELCHANGE)
        {
            ShowEvent(Format(L"%ls: CBN_SELCHANGE to %ls", id == kComboId ? L"Drop-down list" : L"Colour combo",
                             ComboText(id).c_str()));
        }
    }

    // The larger notification structures begin with an NMHDR, so hdr is cast to the one its id and
    // code stand for. For label editing and custom drawing the answer decides what the list does
    // next.
    std::optional<LRESULT> OnNotify(NMHDR& hdr)
    {
        if (hdr.idFrom == kHeaderId)
        {
            const auto& nm = reinterpret_cast<const NMHEADER&>(hdr);
            if (hdr.code == HDN_ITEMCLICK)
                ShowEvent(Format(L"Header: HDN_ITEMCLICK on item %d", nm.iItem));
            if (hdr.code == HDN_ENDTRACK && nm.pitem)
                ShowEvent(Format(L"Header: HDN_ENDTRACK, item %d is %d pixels wide", nm.iItem, nm.pitem->cxy));
            return 0;
        }
        if (hdr.idFrom != kListViewId)
            return std::nullopt;
        switch (hdr.code)
        {
        case NM_CUSTOMDRAW:
            return OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(hdr));
        case LVN_ITEMCHANGED: {
            const auto& nm = reinterpret_cast<const NMLISTVIEW&>(hdr);
            // Reports just the change from unselected to selected. Moving from row 2 to row 5
            // sends a change for both; row 2 loses LVIS_SELECTED and is passed over, row 5 gains
            // it and is shown.
            if ((nm.uChanged & LVIF_STATE) && (nm.uNewState & LVIS_SELECTED) && !(nm.uOldState & LVIS_SELECTED))
                ShowEvent(Format(L"List view: LVN_ITEMCHANGED, item %d selected", nm.iItem));
            return 0;
        }
        case LVN_BEGINLABELEDIT:
            ShowEvent(L"List view: LVN_BEGINLABELEDIT (Return keeps, Escape cancels)");
            return FALSE;
        case LVN_ENDLABELEDIT: {
            const auto& nm = reinterpret_cast<const NMLVDISPINFO&>(hdr);
            // A null text means the edit was cancelled, so this test has to come before the one
            // that dereferences the pointer.
            if (!nm.item.pszText)
            {
                ShowEvent(L"List view: LVN_ENDLABELEDIT, cancelled");
                return FALSE;
            }
            if (!*nm.item.pszText)
            {
                ShowEvent(L"List view: an empty name is refused; the old name stays");
                return FALSE;
            }
            ShowEvent(Format(L"List view: LVN_ENDLABELEDIT, renamed to \"%ls\"", nm.item.pszText));
            // TRUE tells the list to take over the new text; the FALSE answers above leave the old
            // one.
            return TRUE;
        }
        default:
            return 0;
        }
    }

    // The colour column shows a swatch before the name; every other cell is left to the list.
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW& cd)
    {
        // The answers ask for ever finer stages: whole control, row, then cell. If
        // CDRF_NOTIFYITEMDRAW or CDRF_NOTIFYSUBITEMDRAW were not returned, the cell stage would
        // not be reached and the colour column would get no swatch.
        switch (cd.nmcd.dwDrawStage)
        {
        case CDDS_PREPAINT:
            return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT:
            return CDRF_NOTIFYSUBITEMDRAW;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
            if (cd.iSubItem != kColorColumn)
                return CDRF_DODEFAULT;
            PaintColorColumnCell(cd);
            return CDRF_SKIPDEFAULT;
        default:
            return CDRF_DODEFAULT;
        }
    }

    void PaintColorColumnCell(const NMLVCUSTOMDRAW& cd)
    {
        const auto index = static_cast<size_t>(cd.nmcd.lItemlParam);
        if (index >= GalleryColors().size())
            return;
        PaintColorCell(*CDC::FromHandle(cd.nmcd.hdc), CRect(cd.nmcd.rc), GalleryColors()[index],
                       (cd.nmcd.uItemState & CDIS_SELECTED) != 0, GetFocus() == GetDlgItem(Hwnd(), kListViewId));
    }

    void DrawColorItem(const DRAWITEMSTRUCT& dis)
    {
        CDC& dc = *CDC::FromHandle(dis.hDC);
        const CRect rect(dis.rcItem);
        const bool selected = (dis.itemState & ODS_SELECTED) != 0;
        // Filled before the itemID test so that a combo with no item to show still gets its
        // background.
        dc.FillSolidRect(&rect, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        if (dis.itemID == static_cast<UINT>(-1))
            return;
        HWND combo = dis.hwndItem;
        wchar_t name[64] = {};
        if (SendMessage(combo, CB_GETLBTEXTLEN, dis.itemID, 0) < 64)
            SendMessage(combo, CB_GETLBTEXT, dis.itemID, reinterpret_cast<LPARAM>(name));
        // In a row 20 pixels high the side is 14: the swatch spans left + 3 to left + 25, 22 wide
        // and 14 high, and the text starts at left + 32.
        const int side = rect.Height() - 6;
        PaintSwatch(dc, CRect(rect.left + 3, rect.top + 3, rect.left + 3 + side + 8, rect.top + 3 + side),
                    static_cast<COLORREF>(dis.itemData));
        CRect text(rect.left + side + 18, rect.top, rect.right - 2, rect.bottom);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        dc.DrawText(name, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        if (dis.itemState & ODS_FOCUS)
            dc.DrawFocusRect(&rect);
    }
};

}  // namespace

std::unique_ptr<GalleryPage> MakeListsPage() { return std::make_unique<ListsPage>(); }
