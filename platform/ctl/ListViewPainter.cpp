/*
 * Draws the header-less part of the report view: the visible rows, then the grid lines. Paint
 * stores the update rectangle, client area and column edges that the other methods read, so it has
 * to be the entry point. The owner is asked through NM_CUSTOMDRAW at the control, item and
 * sub-item stages, and each answer decides whether the next finer stage is announced and whether
 * default drawing takes place. Colours the owner sets for an item pass down to its cells. As the
 * owner's handler can change the list, the window and item are checked again after the prepaint
 * notifications.
 */
#include "platform/ctl/ListViewPainter.h"

#include <algorithm>

#include "platform/ctl/ListViewControl.h"
#include "platform/ctl/OwnerDraw.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/WinApi.h"

namespace
{

constexpr int kLabelPadding = 2;
constexpr int kCellPadding = 6;
constexpr COLORREF kSelectedColumnShade = RGB(247, 247, 247);

// CLR_DEFAULT stands for the list's own colour, which the caller passes as the fallback.
COLORREF Resolve(COLORREF color, COLORREF fallback) { return color == CLR_DEFAULT ? fallback : color; }

}  // namespace

ListViewPainter::ListViewPainter(const ListViewControl& list, CDC& dc) : m_list(list), m_dc(dc) {}

// Stage and device context are set here on each call, whatever the owner left in them after the
// previous one.
LRESULT ListViewPainter::Notify(NMLVCUSTOMDRAW& cd, DWORD stage) const
{
    cd.nmcd.dwDrawStage = stage;
    cd.nmcd.hdc = m_dc.GetSafeHdc();
    return SendNotify(m_list.Hwnd(), cd.nmcd.hdr, NM_CUSTOMDRAW);
}

void ListViewPainter::Paint(const CRect& update)
{
    m_update = update;
    m_client = m_list.ClientRect();
    m_edges = m_list.Items().ColumnEdges();
    NMLVCUSTOMDRAW cd;
    cd.nmcd.rc = m_client;
    cd.clrText = m_list.TextColor();
    cd.clrTextBk = m_list.TextBkColor();
    const LRESULT prePaint = Notify(cd, CDDS_PREPAINT);
    if (!IsWindow(m_list.Hwnd()))
        return;
    if (!(prePaint & CDRF_SKIPDEFAULT))
    {
        HGDIOBJ oldFont = m_dc.SelectObject(m_list.Font());
        const int count = m_list.Items().ItemCount();
        // CountPerPage counts only rows that fit completely, so the range takes in one more for a
        // row cut off at the bottom: with top 10 and 5 full rows it runs from 10 to 15, or to the
        // last item if that comes first.
        const int last = std::min(count - 1, m_list.TopIndex() + m_list.CountPerPage());
        for (int i = m_list.TopIndex(); i <= last; ++i)
        {
            CRect row = m_list.ItemBounds(i);
            // Stretched to the full client width, so a row is picked by its height alone, not by
            // where its columns end.
            row.left = m_client.left;
            row.right = m_client.right;
            if (!(row & m_update).IsRectEmpty())
                PaintItem(i, prePaint);
        }
        // Drawn after the rows, whose solid cell backgrounds would cover the lines.
        if (m_list.ExStyle() & LVS_EX_GRIDLINES)
            PaintGridLines();
        if (oldFont)
            m_dc.SelectObject(oldFont);
    }
    if (prePaint & CDRF_NOTIFYPOSTPAINT)
    {
        cd.nmcd.rc = m_client;
        Notify(cd, CDDS_POSTPAINT);
    }
}

// A drop target is highlighted regardless of focus. A selected item needs the focus or
// LVS_SHOWSELALWAYS, otherwise the selection is kept but not shown.
bool ListViewPainter::Highlighted(int item) const
{
    const UINT state = m_list.Items().Item(item).state;
    if (state & LVIS_DROPHILITED)
        return true;
    return (state & LVIS_SELECTED) && (m_list.HasFocus() || (m_list.Style() & LVS_SHOWSELALWAYS));
}

UINT ListViewPainter::ItemDrawState(int item) const
{
    const UINT state = m_list.Items().Item(item).state;
    UINT result = 0;
    if (state & LVIS_SELECTED)
        result |= CDIS_SELECTED;
    if ((state & LVIS_FOCUSED) && m_list.HasFocus())
        result |= CDIS_FOCUS;
    if (!IsWindowEnabled(m_list.Hwnd()))
        result |= CDIS_DISABLED;
    return result;
}

// Builds a fresh structure with the list's colours, so what the owner changes for one item does
// not carry over to the next.
NMLVCUSTOMDRAW ListViewPainter::ItemDrawInfo(int item) const
{
    NMLVCUSTOMDRAW cd;
    cd.nmcd.rc = m_list.ItemBounds(item);
    cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(item);
    cd.nmcd.uItemState = ItemDrawState(item);
    cd.nmcd.lItemlParam = m_list.Items().Item(item).lParam;
    cd.clrText = m_list.TextColor();
    cd.clrTextBk = m_list.TextBkColor();
    return cd;
}

// An owner-drawn list goes straight to WM_DRAWITEM and skips the item and sub-item stages.
// Otherwise the item stage is announced only if the owner asked for it in its answer to the
// control's prepaint.
void ListViewPainter::PaintItem(int item, LRESULT prePaint)
{
    if (m_list.Style() & LVS_OWNERDRAWFIXED)
    {
        OwnerDrawItem(item);
        return;
    }
    NMLVCUSTOMDRAW cd = ItemDrawInfo(item);
    LRESULT answer = CDRF_DODEFAULT;
    if (prePaint & CDRF_NOTIFYITEMDRAW)
    {
        answer = Notify(cd, CDDS_ITEMPREPAINT);
        // The handler may have destroyed the list or deleted this item, and the drawing below
        // reads both.
        if (!IsWindow(m_list.Hwnd()) || !m_list.Items().ValidItem(item))
            return;
    }
    if (!(answer & CDRF_SKIPDEFAULT))
    {
        PaintCells(item, answer, cd);
        // Comes after the cells, so that their backgrounds do not cover the frame and focus
        // rectangle.
        PaintSelectionMarks(item);
    }
    if ((prePaint & CDRF_NOTIFYITEMDRAW) && (answer & CDRF_NOTIFYPOSTPAINT))
    {
        // Set again because the owner had the structure at the prepaint stage and may have changed
        // it.
        cd.nmcd.rc = m_list.ItemBounds(item);
        cd.iSubItem = 0;
        Notify(cd, CDDS_ITEMPOSTPAINT);
    }
}

void ListViewPainter::OwnerDrawItem(int item)
{
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_LISTVIEW;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(m_list.Hwnd()));
    dis.itemID = static_cast<UINT>(item);
    dis.itemAction = ODA_DRAWENTIRE;
    const UINT state = m_list.Items().Item(item).state;
    dis.itemState = ((state & LVIS_SELECTED) ? ODS_SELECTED : 0) |
                    ((state & LVIS_FOCUSED) && m_list.HasFocus() ? ODS_FOCUS : 0) |
                    (IsWindowEnabled(m_list.Hwnd()) ? 0 : ODS_DISABLED);
    dis.hwndItem = m_list.Hwnd();
    dis.hDC = m_dc.GetSafeHdc();
    dis.rcItem = m_list.ItemBounds(item);
    dis.itemData = static_cast<ULONG_PTR>(m_list.Items().Item(item).lParam);
    SendMessage(GetParent(m_list.Hwnd()), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void ListViewPainter::PaintCells(int item, LRESULT itemAnswer, NMLVCUSTOMDRAW& cd)
{
    // A list without columns still draws its labels, as one cell.
    const int columns = std::max(1, m_list.Items().ColumnCount());
    for (int c = 0; c < columns; ++c)
    {
        const CRect cell = m_list.SubItemRect(item, c, c == 0 ? LVIR_LABEL : LVIR_BOUNDS);
        // The label of column 0 starts to the right of its icon, so the row's left edge is used
        // for the test. With a label from 20 to 100 and an update from 0 to 10, the label's own
        // left edge would skip the cell and leave the icon undrawn.
        const int cellLeft = c == 0 ? m_list.ItemBounds(item).left : cell.left;
        if (cell.right <= m_update.left || cellLeft >= m_update.right)
            continue;
        COLORREF text = cd.clrText, textBk = cd.clrTextBk;
        if (itemAnswer & CDRF_NOTIFYSUBITEMDRAW)
        {
            // Starts from the item's colours; changes made for this cell stay in its own
            // structure.
            NMLVCUSTOMDRAW sub = ItemDrawInfo(item);
            sub.iSubItem = c;
            sub.clrText = text;
            sub.clrTextBk = textBk;
            sub.nmcd.rc = cell;
            const LRESULT answer = Notify(sub, CDDS_ITEMPREPAINT | CDDS_SUBITEM);
            if (!IsWindow(m_list.Hwnd()) || !m_list.Items().ValidItem(item))
                return;
            if (!(answer & CDRF_SKIPDEFAULT))
                PaintCell(item, c, sub.clrText, sub.clrTextBk);
            // Sent even when the owner skipped the default drawing, as it asked for it in the same
            // answer.
            if (answer & CDRF_NOTIFYPOSTPAINT)
                Notify(sub, CDDS_ITEMPOSTPAINT | CDDS_SUBITEM);
        }
        else
        {
            PaintCell(item, c, text, textBk);
        }
    }
}

// Settles the colours first, then draws background, image and text in that order, each over the
// one before. The highlight covers column 0 only, or every column with LVS_EX_FULLROWSELECT; with
// LVS_EX_BORDERSELECT it is left to PaintSelectionMarks.
void ListViewPainter::PaintCell(int item, int column, COLORREF text, COLORREF textBk)
{
    const ListViewItems& items = m_list.Items();
    const ListViewItem& data = items.Item(item);
    const bool fullRow = (m_list.ExStyle() & LVS_EX_FULLROWSELECT) != 0;
    const bool border = (m_list.ExStyle() & LVS_EX_BORDERSELECT) != 0;
    const bool highlight = Highlighted(item) && !border && (column == 0 || fullRow);
    const bool enabled = IsWindowEnabled(m_list.Hwnd()) != FALSE;
    CRect cell = m_list.SubItemRect(item, column, LVIR_BOUNDS);
    // Column 0 ends at its own width, so its background does not run into the other columns.
    // Without columns the bounds are kept.
    if (column == 0)
        cell.right = cell.left + (items.ColumnCount() > 0 ? items.Column(0).width : cell.Width());

    COLORREF back = Resolve(textBk, m_list.TextBkColor());
    COLORREF fore = Resolve(text, m_list.TextColor());
    // The shade replaces only the plain window colour, so a background chosen by the owner stays
    // visible in the selected column.
    if (column == m_list.SelectedColumn() && back == GetSysColor(COLOR_WINDOW))
        back = kSelectedColumnShade;
    if (highlight)
    {
        // Without focus a selection turns grey, but a drop target keeps the full highlight, since
        // the focus is often elsewhere during a drag.
        const bool active = m_list.HasFocus() || (data.state & LVIS_DROPHILITED);
        back = GetSysColor(active ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
        fore = GetSysColor(active ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    }
    // Comes last, so that a disabled list greys highlighted text too.
    if (!enabled)
        fore = GetSysColor(COLOR_GRAYTEXT);

    // Background: the whole cell, or for column 0 the label (the icon keeps the list colour).
    const CRect label = m_list.SubItemRect(item, column, LVIR_LABEL);
    // CLR_NONE means no fill: what is already in the device context shows through.
    if (back != CLR_NONE)
    {
        if (column == 0 && highlight)
        {
            // The strip from the cell's left edge to the label, which holds indent and icon, gets
            // the list colour while only the label is highlighted.
            CRect icon(cell.left, cell.top, label.left, cell.bottom);
            if (m_list.BkColor() != CLR_NONE && !icon.IsRectEmpty())
                m_dc.FillSolidRect(icon, m_list.BkColor());
            m_dc.FillSolidRect(label, back);
        }
        else
        {
            m_dc.FillSolidRect(cell, back);
        }
    }

    // Image.
    const bool wantsImage = column == 0 || (m_list.ExStyle() & LVS_EX_SUBITEMIMAGES);
    const int image = items.Image(item, column);
    HIMAGELIST images = m_list.SmallImages();
    if (wantsImage && images && image >= 0)
    {
        const CRect icon = m_list.SubItemRect(item, column, LVIR_ICON);
        int cx = 0, cy = 0;
        ImageList_GetIconSize(images, &cx, &cy);
        // An icon that does not fit is left out, not clipped: a 16 pixel image is not drawn in a
        // 10 pixel space.
        if (cx > 0 && icon.Width() >= cx)
        {
            const UINT style = (data.state & LVIS_CUT) || (highlight && column == 0) ? ILD_SELECTED : ILD_NORMAL;
            // Centred vertically: a 16 pixel image in a 20 pixel row starts 2 pixels down.
            ImageList_Draw(images, image, m_dc.GetSafeHdc(), icon.left, icon.top + (icon.Height() - cy) / 2, style);
        }
    }

    // Text.
    const std::wstring& str = items.Text(item, column);
    if (str.empty())
        return;
    CRect area = label;
    const int padding = column == 0 ? kLabelPadding : kCellPadding;
    area.DeflateRect(padding, 0);
    if (area.IsRectEmpty())
        return;
    // DT_NOPREFIX shows an ampersand as it is, and DT_END_ELLIPSIS ends a text that is too wide
    // with dots.
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    // Column 0 stays left-aligned whatever its format says.
    if (column > 0 && items.ValidColumn(column))
    {
        const int justify = items.Column(column).fmt & LVCFMT_JUSTIFYMASK;
        if (justify == LVCFMT_RIGHT)
            format |= DT_RIGHT;
        else if (justify == LVCFMT_CENTER)
            format |= DT_CENTER;
    }
    // Keeps the background filled above from being painted over behind the letters.
    m_dc.SetBkMode(TRANSPARENT);
    m_dc.SetTextColor(fore);
    m_dc.DrawText(str.c_str(), static_cast<int>(str.size()), area, format);
}

// The marks run from the label, or from the start of the row with LVS_EX_FULLROWSELECT, to the
// right end of the selection bounds. The border frame stands in for the fill that PaintCell leaves
// out.
void ListViewPainter::PaintSelectionMarks(int item)
{
    const UINT state = m_list.Items().Item(item).state;
    const CRect bounds = m_list.ItemPortion(item, LVIR_SELECTBOUNDS);
    CRect marked = bounds;
    if (!(m_list.ExStyle() & LVS_EX_FULLROWSELECT))
        marked.left = m_list.ItemPortion(item, LVIR_LABEL).left;
    if ((m_list.ExStyle() & LVS_EX_BORDERSELECT) && Highlighted(item))
    {
        const COLORREF frame = GetSysColor(m_list.HasFocus() ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW);
        m_dc.Draw3dRect(marked, frame, frame);
    }
    // DrawFocusRect inverts pixels, so a second call on the same rectangle would erase it; it is
    // drawn once per item.
    if ((state & LVIS_FOCUSED) && m_list.HasFocus() && !marked.IsRectEmpty())
        m_dc.DrawFocusRect(marked);
}

void ListViewPainter::PaintGridLines()
{
    const COLORREF line = GetSysColor(COLOR_3DLIGHT);
    const int top = m_list.HeaderHeight();
    const int rowHeight = m_list.RowHeight();
    // Each line takes the last pixel row of an item: with a header of 20 and rows of 18 they lie
    // at 37, 55 and so on. They continue below the last item to the bottom of the client area. The
    // row height must be above 0 for the loop to advance.
    for (int y = top + rowHeight - 1; y < m_client.bottom; y += rowHeight)
        if (y >= m_update.top && y < m_update.bottom)
            m_dc.FillSolidRect(CRect(m_update.left, y, m_update.right, y + 1), line);
    // Edge 0 is the left side of the first column and gets no line. The others lie on the last
    // pixel of their column: widths 100 and 50 scrolled by 30 give x = 69 and 119.
    for (size_t c = 1; c < m_edges.size(); ++c)
    {
        const int x = m_edges[c] - m_list.ScrollX() - 1;
        if (x < m_update.left || x >= m_update.right)
            continue;
        // Starts no higher than the header's bottom edge, even if the update rectangle reaches
        // above it.
        m_dc.FillSolidRect(CRect(x, std::max<int>(top, m_update.top), x + 1, m_update.bottom), line);
    }
}
