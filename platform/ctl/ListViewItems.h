#pragma once
// The columns and items of a list view: plain data, no window. Sub-item texts are kept
// by column index, so inserting or deleting a column moves its texts with it.
#include <string>
#include <vector>

#include "platform/ctl/ListView.h"

struct ListViewColumn
{
    int width = 0;
    int fmt = LVCFMT_LEFT;
    std::wstring text;
    int subItem = 0;
    int image = -1;
};

struct ListViewItem
{
    std::vector<std::wstring> texts;  // [0] is the label
    std::vector<int> images;          // sub-item images, [0] unused (the item's image)
    UINT state = 0;
    LPARAM lParam = 0;
    int image = 0;
    int indent = 0;
};

class ListViewItems
{
public:
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    bool ValidColumn(int column) const { return column >= 0 && column < ColumnCount(); }
    bool ValidItem(int item) const { return item >= 0 && item < ItemCount(); }

    ListViewColumn& Column(int column) { return m_columns[column]; }
    const ListViewColumn& Column(int column) const { return m_columns[column]; }
    ListViewItem& Item(int item) { return m_items[item]; }
    const ListViewItem& Item(int item) const { return m_items[item]; }

    // Answers the index the column got, or -1.
    int InsertColumn(int column, const LVCOLUMN& info);
    bool DeleteColumn(int column);
    void CopyColumnIn(ListViewColumn& column, const LVCOLUMN& info) const;
    bool CopyColumnOut(int column, LVCOLUMN& info) const;
    int TotalWidth() const;
    // Left edge of each column with the total at the end (ColumnCount() + 1 values), unscrolled.
    std::vector<int> ColumnEdges() const;

    // Answers the index the item got, or -1. The state is taken as given.
    int InsertItem(const LVITEM& info);
    void DeleteItem(int item);
    void DeleteAll() { m_items.clear(); }
    void Reserve(int count) { m_items.reserve(static_cast<size_t>(count > 0 ? count : 0)); }

    const std::wstring& Text(int item, int subItem) const;
    void SetText(int item, int subItem, const std::wstring& text);
    int Image(int item, int subItem) const;
    void SetImage(int item, int subItem, int image);
    // Copies the text into a caller's buffer; answers the length copied.
    static int CopyText(const std::wstring& text, LPWSTR buffer, int size);

    // LVM_FINDITEM: the first item after `start` (-1: from the top) that matches.
    int Find(int start, const LVFINDINFO& info) const;

private:
    std::vector<ListViewColumn> m_columns;
    std::vector<ListViewItem> m_items;
};
