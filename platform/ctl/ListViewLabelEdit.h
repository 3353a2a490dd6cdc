#pragma once
// In-place editing of a list view item's label: an edit child over the label, begun
// with LVN_BEGINLABELEDIT and ended (Return, focus loss) or cancelled (Escape) with
// LVN_ENDLABELEDIT.
#include <string>

#include "platform/base/Types.h"
#include "platform/win/Messages.h"

class ListViewControl;

class ListViewLabelEdit
{
public:
    ListViewLabelEdit(ListViewControl& list, int item);
    ~ListViewLabelEdit();
    ListViewLabelEdit(const ListViewLabelEdit&) = delete;
    ListViewLabelEdit& operator=(const ListViewLabelEdit&) = delete;

    // Creates the edit and asks the owner; false when the edit could not be made or the
    // owner refused.
    bool Begin();
    // Ends the edit: the owner gets the text, or no text when cancelled. Safe to call again.
    void End(bool cancel);
    HWND Edit() const { return m_edit; }  // null once ended
    int Item() const { return m_edit ? m_item : -1; }
    bool Ending() const { return m_ending; }

private:
    static LRESULT SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Notify(UINT code, LPWSTR text) const;
    void DestroyEdit(bool focusList);

    ListViewControl& m_list;
    int m_item;
    HWND m_edit = nullptr;
    WNDPROC m_editProc = nullptr;
    bool m_ending = false;
};
