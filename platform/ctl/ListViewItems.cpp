/*
 * Holds the columns and items as plain vectors and gives out or takes in their fields by the mask
 * bits of the Windows structures. An item's texts and sub-item images lie at the column's index,
 * and their vectors may be shorter than the column list: what is absent reads as empty text or as
 * image -1. Inserting or deleting a column therefore has to shift every item that reaches that
 * far. Changes are bounds-checked here and answer -1 or false, or do nothing, when an index is out
 * of range.
 */
#include "platform/ctl/ListViewItems.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

namespace
{

// Text answers a reference, so the empty answer has to be an object that outlives the call.
const std::wstring kEmpty;

// Compares character by character with towlower. With prefixOnly, "Column" matches "col"; without
// it the lengths must be equal too.
bool EqualNoCase(const std::wstring& a, LPCWSTR b, bool prefixOnly)
{
    const size_t n = std::wcslen(b);
    // Settling the length first keeps a[i] in range in the loop below.
    if (prefixOnly ? a.size() < n : a.size() != n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i])))
            return false;
    return true;
}

}  // namespace

// Takes only the fields named in the mask and leaves the others as they were, so it serves both a
// new column and a change to an existing one. A null or callback text is stored as empty, and a
// negative width as 0.
void ListViewItems::CopyColumnIn(ListViewColumn& column, const LVCOLUMN& info) const
{
    if (info.mask & LVCF_FMT)
        column.fmt = info.fmt;
    if (info.mask & LVCF_WIDTH)
        column.width = std::max(0, info.cx);
    if (info.mask & LVCF_TEXT)
        column.text = (info.pszText && info.pszText != LPSTR_TEXTCALLBACK) ? info.pszText : L"";
    if (info.mask & LVCF_SUBITEM)
        column.subItem = info.iSubItem;
    if (info.mask & LVCF_IMAGE)
        column.image = info.iImage;
}

// An index past the end appends: with 3 columns, asking for 10 gives 3. A negative index is
// refused.
int ListViewItems::InsertColumn(int column, const LVCOLUMN& info)
{
    if (column < 0)
        return -1;
    column = std::min(column, ColumnCount());
    ListViewColumn fresh;
    // Set before the copy, so that LVCF_SUBITEM in the mask can still replace it.
    fresh.subItem = column;
    CopyColumnIn(fresh, info);
    // The first column shows the items' own labels, which items inserted before any column
    // already have; only a column inserted before existing ones shifts the texts.
    const bool first = m_columns.empty();
    m_columns.insert(m_columns.begin() + column, fresh);
    if (first)
        return column;
    for (ListViewItem& item : m_items)
    {
        // Only items with an entry at this index need a shift. With texts {A, B}, inserting column
        // 1 gives {A, empty, B}; inserting column 2 changes nothing, because the missing entry
        // already reads as empty.
        if (static_cast<int>(item.texts.size()) > column)
            item.texts.insert(item.texts.begin() + column, std::wstring());
        if (static_cast<int>(item.images.size()) > column)
            item.images.insert(item.images.begin() + column, -1);
    }
    return column;
}

// Closes the gap in each item, so the entries to the right stay with their columns. Deleting
// column 0 removes the labels, and the texts of the next column take their place.
bool ListViewItems::DeleteColumn(int column)
{
    if (!ValidColumn(column))
        return false;
    m_columns.erase(m_columns.begin() + column);
    for (ListViewItem& item : m_items)
    {
        if (static_cast<int>(item.texts.size()) > column)
            item.texts.erase(item.texts.begin() + column);
        if (static_cast<int>(item.images.size()) > column)
            item.images.erase(item.images.begin() + column);
    }
    return true;
}

// Fills the fields in the order of the tests below. When the text buffer is unusable the answer is
// false, though format and width may have been written by then.
bool ListViewItems::CopyColumnOut(int column, LVCOLUMN& info) const
{
    if (!ValidColumn(column))
        return false;
    const ListViewColumn& c = m_columns[column];
    if (info.mask & LVCF_FMT)
        info.fmt = c.fmt;
    if (info.mask & LVCF_WIDTH)
        info.cx = c.width;
    if (info.mask & LVCF_TEXT)
    {
        if (!info.pszText || info.cchTextMax <= 0)
            return false;
        CopyText(c.text, info.pszText, info.cchTextMax);
    }
    if (info.mask & LVCF_SUBITEM)
        info.iSubItem = c.subItem;
    if (info.mask & LVCF_IMAGE)
        info.iImage = c.image;
    // Columns are kept in display order here, so the order is the index itself.
    if (info.mask & LVCF_ORDER)
        info.iOrder = column;
    return true;
}

int ListViewItems::TotalWidth() const
{
    int total = 0;
    for (const ListViewColumn& c : m_columns)
        total += c.width;
    return total;
}

// Widths 100 and 50 give 0, 100, 150, so column c spans edges[c] to edges[c + 1]. Without columns
// the only value is 0.
std::vector<int> ListViewItems::ColumnEdges() const
{
    std::vector<int> edges;
    edges.reserve(m_columns.size() + 1);
    int x = 0;
    for (const ListViewColumn& c : m_columns)
    {
        edges.push_back(x);
        x += c.width;
    }
    edges.push_back(x);
    return edges;
}

// Makes whole items only, so a sub-item index other than 0 is refused. An index past the end
// appends. Fields not in the mask keep the defaults of ListViewItem, among them image 0 rather
// than -1.
int ListViewItems::InsertItem(const LVITEM& info)
{
    if (info.iItem < 0 || info.iSubItem != 0)
        return -1;
    const int index = std::min(info.iItem, ItemCount());
    ListViewItem item;
    item.texts.emplace_back((info.mask & LVIF_TEXT) && info.pszText && info.pszText != LPSTR_TEXTCALLBACK ? info.pszText
                                                                                                          : L"");
    if (info.mask & LVIF_IMAGE)
        item.image = info.iImage;
    if (info.mask & LVIF_PARAM)
        item.lParam = info.lParam;
    // Bits outside stateMask are dropped, so a caller who leaves the mask at 0 gets an item with
    // no state.
    if (info.mask & LVIF_STATE)
        item.state = info.state & info.stateMask;
    if (info.mask & LVIF_INDENT)
        item.indent = std::max(0, info.iIndent);
    m_items.insert(m_items.begin() + index, std::move(item));
    return index;
}

void ListViewItems::DeleteItem(int item)
{
    if (ValidItem(item))
        m_items.erase(m_items.begin() + item);
}

// The reference points into the item, so it holds only until the items or this item's texts
// change.
const std::wstring& ListViewItems::Text(int item, int subItem) const
{
    if (!ValidItem(item) || subItem < 0)
        return kEmpty;
    const auto& texts = m_items[item].texts;
    return subItem < static_cast<int>(texts.size()) ? texts[subItem] : kEmpty;
}

void ListViewItems::SetText(int item, int subItem, const std::wstring& text)
{
    if (!ValidItem(item) || subItem < 0)
        return;
    auto& texts = m_items[item].texts;
    if (subItem >= static_cast<int>(texts.size()))
    {
        // An absent entry already reads as empty, so there is no need to grow the vector for one.
        if (text.empty())
            return;
        texts.resize(static_cast<size_t>(subItem) + 1);
    }
    texts[subItem] = text;
}

int ListViewItems::Image(int item, int subItem) const
{
    if (!ValidItem(item))
        return -1;
    if (subItem == 0)
        return m_items[item].image;
    const auto& images = m_items[item].images;
    return subItem > 0 && subItem < static_cast<int>(images.size()) ? images[subItem] : -1;
}

// Image 0 belongs to the item itself; the others go into the vector, where -1 fills the gaps so
// that skipped columns show no image.
void ListViewItems::SetImage(int item, int subItem, int image)
{
    if (!ValidItem(item) || subItem < 0)
        return;
    if (subItem == 0)
    {
        m_items[item].image = image;
        return;
    }
    auto& images = m_items[item].images;
    if (subItem >= static_cast<int>(images.size()))
        images.resize(static_cast<size_t>(subItem) + 1, -1);
    images[subItem] = image;
}

// Cuts the text to fit and always ends it with a null: "Columns" into a buffer of 5 becomes
// "Colu", and the answer is 4.
int ListViewItems::CopyText(const std::wstring& text, LPWSTR buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::wmemcpy(buffer, text.data(), n);
    buffer[n] = L'\0';
    return static_cast<int>(n);
}

// Looks by lParam when LVFI_PARAM is set, even if string flags are given too; otherwise by label.
// LVFI_PARTIAL alone is enough to ask for a string search.
int ListViewItems::Find(int start, const LVFINDINFO& info) const
{
    const bool byParam = (info.flags & LVFI_PARAM) != 0;
    const bool byString = (info.flags & (LVFI_STRING | LVFI_PARTIAL)) != 0;
    if (!byParam && (!byString || !info.psz))
        return -1;
    const bool partial = (info.flags & LVFI_PARTIAL) != 0;
    const int first = start < 0 ? 0 : start + 1;
    const int count = ItemCount();
    // With 5 items and start 3, first is 4. Wrapping visits 4, 0, 1, 2, 3, so the start item is
    // tried last; without it the span is 1 and only item 4 is tried.
    const int span = (info.flags & LVFI_WRAP) ? count : count - std::min(first, count);
    for (int k = 0; k < span; ++k)
    {
        const int i = (first + k) % std::max(count, 1);
        if (i >= count)
            break;
        if (byParam ? m_items[i].lParam == info.lParam : EqualNoCase(Text(i, 0), info.psz, partial))
            return i;
    }
    return -1;
}
