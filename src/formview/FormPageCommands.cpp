// The Form View's commands: add, paste, copy, cut, delete, rename, Save As and Edit
// Lineweights, from the page's buttons, the list's context menu and keys.
#include "src/formview/FormPage.h"

#include "platform/base/Utf.h"
#include "platform/ctl/Edit.h"
#include "platform/mfc/Menu.h"
#include "platform/ole/Clipboard.h"
#include "platform/ole/GlobalMemory.h"
#include "src/formview/ListSelection.h"
#include "src/host/TabrixEntryPoints.h"
#include "src/lineweights/LineWeightDlg.h"
#include "src/main/MainDialogMessages.h"
#include "src/main/TabrixDlg.h"
#include "src/model/FormAddDlg.h"
#include "src/model/StyleNames.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace
{
constexpr UINT IDM_FORM_CONTEXT = 1450;

bool IsButtonEnabled(const CWnd* pButton) { return pButton && pButton->IsWindowEnabled(); }

bool IsKeyDown(int nVirtualKey) { return ::GetKeyState(nVirtualKey) < 0; }
}  // namespace

// ---- Refreshing after the list changed ------------------------------------------------

void CFormPage::BeginListChange() { m_listStyles.SetRedraw(FALSE); }

void CFormPage::RedrawList()
{
    // Switching redraw back on paints nothing by itself, so the whole list is invalidated and
    // painted at once, also when AddStyle gave up after BeginListChange.
    m_listStyles.SetRedraw(TRUE);
    m_listStyles.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CFormPage::EndListChange()
{
    // The controls come first, then the commands, both from the selection the caller has just
    // made.
    ShowEditRecord();
    UpdateCommands();
}

// ---- Add, paste and delete -------------------------------------------------------------

int CFormPage::AddStyle(const CFormStyle* pSource)
{
    // Without a single selected style the new one goes to the end: a list of five gives position 5
    // and number 6.
    const int nCount = m_listStyles.GetItemCount();
    auto pStyle = std::make_unique<CFormStyle>();
    int nPosition = nCount;
    int nNumber = nCount + 1;
    if (m_listStyles.GetSelectedCount() == 1)
    {
        const int nFocus = m_listStyles.GetFocusedSelectedItem();
        // A given source, as in paste, keeps its values. The selected style then only decides the
        // place.
        if (!pSource)
            pSource = RecordOf(nFocus);
        if (pSource)
        {
            // With the third style selected (index 2), the new one goes in at index 3 and the name
            // search starts from number 3.
            nPosition = nFocus + 1;
            nNumber = nFocus + 1;
        }
    }
    if (pSource)
        pStyle->CopyValuesFrom(*pSource);

    // The copied name is only a starting point: MakeUniqueItemName changes it in place, and the
    // dialog offers the trimmed result for editing.
    CString strName = pStyle->m_strName;
    m_listStyles.MakeUniqueItemName(nNumber, strName);
    CFormAddDlg dialog(this);
    dialog.m_strName = TrimStyleName(strName);
    // On cancel the list has not been touched, and the unique_ptr frees the new record.
    if (dialog.DoModal() != IDOK)
        return -1;
    // Only now: a list that does not redraw counts as hidden, and the focus could not go
    // back to it when the dialog closes.
    BeginListChange();
    pStyle->m_strName = dialog.m_strName;
    // The record stays with the unique_ptr until the insertion has succeeded, so a failed
    // insertion frees it here. Releasing it earlier would leak it, and not releasing it would
    // leave the item with a deleted record.
    const int nItem = m_listStyles.InsertStyleItem(pStyle.get(), nPosition, -1);
    if (nItem < 0)
        return -1;
    pStyle.release();  // the item owns it now
    SetDirty(TRUE);
    return nItem;
}

void CFormPage::AddFromSource(const CFormStyle* pSource)
{
    // Paste comes through here too, so the Add button's state decides for both commands.
    if (!IsButtonEnabled(GetDlgItem(IDC_ADD_STYLE)))
        return;
    const int nItem = AddStyle(pSource);
    // Needed before the failure test: AddStyle may have switched redraw off and then failed to
    // insert, and the list would stay frozen.
    RedrawList();
    if (nItem < 0)
        return;
    SelectSingleItem(m_listStyles, nItem);
    EndListChange();
}

void CFormPage::OnAddStyle() { AddFromSource(nullptr); }

void CFormPage::OnEditPaste()
{
    // A copy record without a name means that there is nothing to paste.
    if (!m_styleCopy.m_strName.IsEmpty())
        AddFromSource(&m_styleCopy);
}

void CFormPage::DeleteSelectedStyles()
{
    // Works on a copy of the selection, from the highest index down. Deleting 5, then 3, then 1
    // leaves the indexes still to come valid, while ascending order would hit the wrong items.
    std::vector<int> aItems = m_aSelection.Items();
    std::sort(aItems.begin(), aItems.end(), std::greater<int>());
    // Indexes shift while items go: no selection notification may apply the edit record
    // to an item that moved into a deleted one's place.
    const BOOL bInitialised = m_bInitialised;
    m_bInitialised = FALSE;
    for (const int nItem : aItems)
    {
        if (nItem >= m_listStyles.GetItemCount())
            continue;
        if (CFormStyle* pStyle = RecordOf(nItem))
        {
            // The item lets go of its record before the record is deleted, so nothing that runs
            // during DeleteItem can reach freed memory through the item data.
            m_listStyles.SetItemData(nItem, 0);
            delete pStyle;
        }
        m_listStyles.DeleteItem(nItem);
    }
    // Restores the earlier value rather than TRUE, so a call made while the page was not
    // initialised leaves it that way.
    m_bInitialised = bInitialised;
    // The remembered indexes belong to deleted items. The edit record is marked stale so that it
    // is merged again, and its pending changes are dropped because the styles they were meant for
    // are gone.
    m_aSelection.Clear();
    m_bEditStale = true;
    m_bEditPending = false;
    SetDirty(TRUE);
}

void CFormPage::OnDeleteStyle()
{
    if (m_aSelection.empty() || !IsButtonEnabled(GetDlgItem(IDC_DELETE_STYLE)))
        return;
    // The style before the one selected first, counted among the styles that stay.
    const int nFirst = m_aSelection.front();
    // The style selected first need not have the lowest index, so the deleted ones above it in the
    // list are counted. This must happen before DeleteSelectedStyles clears the selection.
    const int nDeletedBefore = static_cast<int>(
        std::count_if(m_aSelection.begin(), m_aSelection.end(), [nFirst](int nItem) { return nItem < nFirst; }));
    BeginListChange();
    DeleteSelectedStyles();
    // With 4 selected first, then 2 and 6, one deleted style lies before 4, so 4 - 1 - 1 = 2, the
    // new index of old style 3. Deleting the first style gives -1, raised to 0. An emptied list
    // gives -1 and selects nothing.
    const int nSelect = std::min(std::max(nFirst - nDeletedBefore - 1, 0), m_listStyles.GetItemCount() - 1);
    if (nSelect >= 0)
        SelectSingleItem(m_listStyles, nSelect);
    RedrawList();
    EndListChange();
}

// ---- Copy and cut ----------------------------------------------------------------------

bool CFormPage::CopyNameToClipboard(const CString& strName)
{
    // Opening with the page's window makes the page the clipboard's owner once it is emptied,
    // which is why OnDestroyClipboard is told when the contents go.
    if (!::OpenClipboard(m_hWnd))
        return false;
    ::EmptyClipboard();
    bool bSet = false;
    if (!strName.IsEmpty())
    {
        const std::u16string text = WideToUtf16(strName.Str());
        // The size is in bytes and includes the terminating zero: a name of two UTF-16 units takes
        // 6 bytes.
        const std::size_t nBytes = (text.size() + 1) * sizeof(char16_t);
        if (HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, nBytes))
        {
            if (void* pBytes = ::GlobalLock(hBlock))
            {
                std::memcpy(pBytes, text.c_str(), nBytes);
                ::GlobalUnlock(hBlock);
                // After a successful call the block belongs to the system and must not be freed.
                // The page frees it only when locking or handing over failed.
                bSet = ::SetClipboardData(CF_UNICODETEXT, hBlock) != nullptr;
            }
            if (!bSet)
                ::GlobalFree(hBlock);
        }
    }
    ::CloseClipboard();
    return bSet;
}

void CFormPage::OnEditCopy()
{
    const int nFocus = GetFocusIndex();
    const CFormStyle* pStyle = RecordOf(nFocus);
    if (!pStyle)
        return;
    const CString strName = pStyle->m_strName;
    // Emptying the clipboard resets the copy record when the page owned it; it is filled
    // again below whatever the clipboard did.
    CopyNameToClipboard(strName);
    // The values come from the controls, so changes not yet applied to the style's record are
    // copied too. The name comes from the record itself.
    ReadControls(m_styleCopy);
    m_styleCopy.m_strName = strName;
}

void CFormPage::OnEditCut()
{
    // Copying comes first, since deletion destroys the record the name is read from.
    OnEditCopy();
    OnDeleteStyle();
}

void CFormPage::OnDestroyClipboard()
{
    // Runs when the clipboard contents the page owns are emptied, whether by another program or by
    // the page's own next copy.
    const CFormStyle defaults;
    m_styleCopy.CopyValuesFrom(defaults);
}

// ---- Rename ----------------------------------------------------------------------------

bool CFormPage::CanRename(int nItem) const { return !m_bColourNumbered && nItem >= 0 && !IsStandardStyleItem(nItem); }

void CFormPage::StartRename(int nItem)
{
    if (!CanRename(nItem))
        return;
    // The list must have the keyboard focus before label editing can begin.
    m_listStyles.SetFocus();
    m_listStyles.EditLabel(nItem);
}

void CFormPage::OnRenameStyle() { StartRename(GetFocusIndex()); }

void CFormPage::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The list can start a label edit on its own, without StartRename, so the rule is checked
    // again here. TRUE refuses the edit.
    const auto* pInfo = reinterpret_cast<const NMLVDISPINFO*>(pNMHDR);
    *pResult = CanRename(pInfo->item.iItem) ? FALSE : TRUE;
}

UINT CFormPage::CheckRename(const CString& strTyped, int nItem) const
{
    // The texts include the item's own, so its current name is passed along with them. The result
    // is a message id, or 0 when the name can be taken.
    std::vector<CString> aTexts;
    const int nCount = m_listStyles.GetItemCount();
    aTexts.reserve(static_cast<std::size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
        aTexts.push_back(m_listStyles.GetItemText(i, 0));
    const CFormStyle* pStyle = RecordOf(nItem);
    return CheckStyleRename(strTyped, pStyle ? pStyle->m_strName : CString(), aTexts);
}

// The result stays FALSE on every path, so the list does not store the typed text itself. An
// accepted name is written to the record and then to the item.
void CFormPage::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = FALSE;
    const auto* pInfo = reinterpret_cast<const NMLVDISPINFO*>(pNMHDR);
    // No text means that the edit was cancelled.
    if (!pInfo->item.pszText)
        return;
    const int nItem = pInfo->item.iItem;
    const CString strTyped = pInfo->item.pszText;
    const CString strName = TrimStyleName(strTyped);
    const UINT nMessage = CheckRename(strTyped, nItem);
    if (nMessage != 0)
    {
        ShowRenameRefusal(m_hWnd, nMessage, strName);
        // The label editor is still closing during this notification, so it is not reopened here.
        // The text is kept exactly as typed, blanks included, and the flag and timer leave the
        // reopening to ReopenRename.
        m_strRenameText = strTyped;
        m_bRenamePending = TRUE;
        RestartTimer();
        return;
    }
    CFormStyle* pStyle = RecordOf(nItem);
    if (!pStyle)
        return;
    pStyle->m_strName = strName;
    SetDirty(TRUE);
    // The list shows the name as it is kept, without the blanks typed around it.
    m_listStyles.SetItemText(nItem, 0, strName);
}

void CFormPage::ReopenRename()
{
    const int nFocus = GetFocusIndex();
    if (!CanRename(nFocus))
        return;
    StartRename(nFocus);
    // The new editor starts with the item's old name. The refused text replaces it, fully
    // selected, so the user can correct it or type over it.
    if (CEdit* pEditor = m_listStyles.GetEditControl())
    {
        pEditor->SetWindowText(m_strRenameText);
        pEditor->SetSel(0, -1);
        pEditor->SendMessage(EM_SCROLLCARET);
    }
}

// ---- Keys ------------------------------------------------------------------------------

bool CFormPage::HandleListKey(MSG* pMsg)
{
    // Combinations with Ctrl or Shift are left to the normal key handling.
    if (IsKeyDown(VK_CONTROL) || IsKeyDown(VK_SHIFT))
        return false;
    const HWND hFocus = ::GetFocus();
    // The edit control exists only while a label is being edited.
    CEdit* pEditor = m_listStyles.GetSafeHwnd() ? m_listStyles.GetEditControl() : nullptr;
    if (pEditor && pEditor->GetSafeHwnd() == hFocus)
    {
        // Return and Escape end or cancel the rename instead of closing the dialog.
        if (pMsg->wParam != VK_F2)
            pEditor->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
        // F2 is swallowed here, because the rename is already open.
        return true;
    }
    // Return and F2 start a rename when the list has the focus and exactly one style is selected.
    // Escape goes on to the dialog.
    if (hFocus != m_listStyles.GetSafeHwnd() || pMsg->wParam == VK_ESCAPE || m_aSelection.size() != 1)
        return false;
    const int nFocus = GetFocusIndex();
    if (nFocus < 0)
        return false;
    StartRename(nFocus);
    // The key counts as used even when StartRename refuses the style, so Return on such a style
    // does not press the dialog's default button.
    return true;
}

BOOL CFormPage::PreTranslateMessage(MSG* pMsg)
{
    const bool bKey = pMsg->message == WM_KEYDOWN &&
                      (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_F2);
    if (bKey && !IsKeyDown(VK_MENU) && HandleListKey(pMsg))
        return TRUE;
    return CFenuiTabChildDialog::PreTranslateMessage(pMsg);
}

// ---- Context menu ----------------------------------------------------------------------

void CFormPage::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!pWnd || pWnd->GetSafeHwnd() != m_listStyles.GetSafeHwnd())
        return;
    // From the keyboard the request has no point: show the menu at the focused style.
    if (point.x == -1 && point.y == -1)
    {
        CRect rcItem;
        const int nFocus = GetFocusIndex();
        // Without a focused style, or when its rectangle cannot be had, the menu opens at the
        // list's lower left corner.
        if (nFocus < 0 || !m_listStyles.GetItemRect(nFocus, rcItem, LVIR_LABEL))
            m_listStyles.GetClientRect(rcItem);
        point = CPoint(rcItem.left, rcItem.bottom);
        // TrackPopupMenu expects screen coordinates, as a mouse request already delivers them.
        m_listStyles.ClientToScreen(&point);
    }
    ShowContextMenu(point);
}

void CFormPage::ShowContextMenu(CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(IDM_FORM_CONTEXT))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (!pPopup)
        return;
    // With two styles selected only Add and Delete can be enabled, since the other commands work
    // on one style. Paste also works with none selected.
    const std::size_t nSelected = m_aSelection.size();
    const int nFocus = GetFocusIndex();
    const bool bAdd = IsButtonEnabled(GetDlgItem(IDC_ADD_STYLE));
    const bool bDelete = IsButtonEnabled(GetDlgItem(IDC_DELETE_STYLE));
    const std::pair<UINT, bool> items[] = {
        {IDC_ADD_STYLE, bAdd},
        {IDC_DELETE_STYLE, bDelete},
        {IDC_RENAME_STYLE, nSelected == 1 && CanRename(nFocus)},
        {ID_EDIT_CUT, nSelected == 1 && bDelete},
        {ID_EDIT_COPY, nSelected == 1 && nFocus >= 0},
        {ID_EDIT_PASTE, bAdd && nSelected <= 1 && !m_styleCopy.m_strName.IsEmpty()},
    };
    for (const auto& [nID, bEnabled] : items)
        pPopup->EnableMenuItem(nID, MF_BYCOMMAND | (bEnabled ? MF_ENABLED : MF_GRAYED));
    // The page owns the menu, so the chosen command is sent to it.
    pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

// ---- Save As and Edit Lineweights ------------------------------------------------------

void CFormPage::OnSaveAs()
{
    // Kept because the chooser writes the new path straight into the member, and a failed save has
    // to put the old one back.
    const CString strOldPath = m_strTablePath;
    if (!ChooseSaveAsPath(CTabrixDlg::FromPage(this), m_spTable, m_spServices, m_strTablePath))
        return;
    // The order matters: control changes go into the records, the records into the table, and the
    // table into the file.
    ApplyEditRecord();
    StoreStyleList();
    // A failed save has been reported; the editor keeps its old path and stays unsaved.
    if (!SaveSTY(m_strTablePath.GetString(), m_spManager, m_spTable, m_spServices))
    {
        m_strTablePath = strOldPath;
        return;
    }
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_TABRIX_SET_TABLE_PATH, 0, reinterpret_cast<LPARAM>(m_strTablePath.GetString()));
}

void CFormPage::OnEditLineweights()
{
    const int nPosition = m_comboLineweight.GetValue();
    // The dialog takes an index one below the combo box position: position 3 is passed as 2, and 0
    // as -1.
    CLineWeightDlg dialog(m_spTable, nPosition - 1, this);
    // The records must be in the table before the dialog runs, because it works on the same table.
    if (ApplyAndCheckModified())
        StoreStyleList();
    if (dialog.DoModal() != IDOK || !dialog.m_bChanged)
        return;
    // A changed lineweight list can shift positions, so both the combo box and each record's
    // position are renewed.
    RefreshLineweightCombo();
    RefreshLineweights();
}
