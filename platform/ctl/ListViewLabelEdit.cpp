/*
 * Runs one label edit from its creation to the owner's verdict. Begin makes a hidden edit child,
 * subclasses it and shows it only if the owner agrees. SubclassProc turns Return, Escape and focus
 * loss into End, which reads the text, destroys the edit and then asks the owner whether to keep
 * it. A null m_edit marks the edit as over, and DestroyEdit clears it first so that messages sent
 * during the teardown find nothing left to end.
 */
#include "platform/ctl/ListViewLabelEdit.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "platform/ctl/DialogCodes.h"
#include "platform/ctl/ListViewControl.h"
#include "platform/win/WinApi.h"

namespace
{

constexpr LPCWSTR kEditClass = L"Edit";
constexpr LPCWSTR kOwnerProp = L"ListViewLabelEdit";
constexpr DWORD kAutoHScroll = 0x0080;  // the edit's ES_AUTOHSCROLL
constexpr UINT kSetSel = 0x00B1;        // the edit's EM_SETSEL
constexpr int kEditId = 1;

}  // namespace

ListViewLabelEdit::ListViewLabelEdit(ListViewControl& list, int item) : m_list(list), m_item(item) {}

// Removes a remaining edit without telling the owner and without handing the focus to the list.
ListViewLabelEdit::~ListViewLabelEdit() { DestroyEdit(false); }

// A null text leaves LVIF_TEXT out of the mask, which is how the owner sees a cancelled edit. The
// item may have been deleted meanwhile, so its data is read only while the index is valid.
LRESULT ListViewLabelEdit::Notify(UINT code, LPWSTR text) const
{
    NMLVDISPINFO nm;
    nm.item.iItem = m_item;
    nm.item.mask = LVIF_PARAM | LVIF_STATE | (text ? LVIF_TEXT : 0);
    nm.item.pszText = text;
    nm.item.cchTextMax = 0;
    if (m_list.Items().ValidItem(m_item))
    {
        nm.item.lParam = m_list.Items().Item(m_item).lParam;
        nm.item.state = m_list.Items().Item(m_item).state;
    }
    // Counts the terminating null: "abc" gives 4.
    if (text)
        nm.item.cchTextMax = static_cast<int>(std::wcslen(text)) + 1;
    return m_list.SendListNotify(code, nm.hdr);
}

bool ListViewLabelEdit::Begin()
{
    const HWND list = m_list.Hwnd();
    if (!m_list.Items().ValidItem(m_item))
        return false;
    const std::wstring text = m_list.Items().Text(m_item, 0);
    CRect rect = m_list.ItemPortion(m_item, LVIR_LABEL);
    // Keeps at least 40 pixels to type in when the label is narrower.
    rect.right = std::max<int>(rect.right, rect.left + 40);
    // Made without WS_VISIBLE, so nothing shows if the owner refuses.
    m_edit = CreateWindowEx(0, kEditClass, text.c_str(), WS_CHILD | WS_BORDER | kAutoHScroll, rect.left, rect.top,
                            rect.Width(), rect.Height(), list,
                            reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kEditId)), nullptr, nullptr);
    if (!m_edit)
        return false;
    SendMessage(m_edit, WM_SETFONT, reinterpret_cast<WPARAM>(m_list.Font()), 0);
    // Has to come before the subclassing: SubclassProc finds its object through this property and
    // passes messages to DefWindowProc without it.
    SetProp(m_edit, kOwnerProp, this);
    m_editProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(m_edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ListViewLabelEdit::SubclassProc)));
    std::vector<wchar_t> buffer(text.begin(), text.end());
    buffer.push_back(L'\0');
    // A nonzero answer is a refusal. The owner's handler can also end the edit or destroy its
    // window, so both are checked before going on.
    if (Notify(LVN_BEGINLABELEDIT, buffer.data()) || !m_edit || !IsWindow(m_edit))
    {
        DestroyEdit(false);
        return false;
    }
    ShowWindow(m_edit, SW_SHOW);
    SetFocus(m_edit);
    // Moving the focus runs other handlers, which may already have ended the edit. The range 0 to
    // -1 selects the whole text.
    if (m_edit)
        SendMessage(m_edit, kSetSel, 0, -1);
    return m_edit != nullptr;
}

void ListViewLabelEdit::DestroyEdit(bool focusList)
{
    const HWND edit = m_edit;
    m_edit = nullptr;
    if (!edit || !IsWindow(edit))
        return;
    // This sends WM_KILLFOCUS to the edit, which leads back into End; with m_edit already null,
    // that call returns at once.
    if (focusList && GetFocus() == edit)
        SetFocus(m_list.Hwnd());
    RemoveProp(edit, kOwnerProp);
    // With the original procedure back in place, DestroyWindow does not pass through
    // SubclassProc's WM_DESTROY case.
    SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_editProc));
    DestroyWindow(edit);
}

void ListViewLabelEdit::End(bool cancel)
{
    if (!m_edit || m_ending)
        return;
    m_ending = true;
    // Must be read before DestroyEdit takes the window away.
    std::wstring text = cancel ? std::wstring() : GetWindowTextString(m_edit);
    DestroyEdit(true);
    std::vector<wchar_t> buffer(text.begin(), text.end());
    buffer.push_back(L'\0');
    // TRUE takes the new text; FALSE (or a cancelled edit) keeps the old one.
    const LRESULT accepted = Notify(LVN_ENDLABELEDIT, cancel ? nullptr : buffer.data());
    // The owner may have deleted items while answering, so the index is checked again before the
    // text is stored.
    if (!cancel && accepted && IsWindow(m_list.Hwnd()) && m_list.Items().ValidItem(m_item))
        m_list.SetItemTextFromEdit(m_item, text);
    m_ending = false;
}

LRESULT ListViewLabelEdit::SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* self = static_cast<ListViewLabelEdit*>(GetProp(hwnd, kOwnerProp));
    if (!self)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    const WNDPROC original = self->m_editProc;
    switch (msg)
    {
    case WM_GETDLGCODE:
        // Asks for all keys, so a dialog does not take Return and Escape for its own buttons.
        return CallWindowProc(original, hwnd, msg, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE)
        {
            self->End(wParam == VK_ESCAPE);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == L'\r' || wParam == 0x1B)
            return 0;
        break;
    case WM_KILLFOCUS: {
        // The edit handles the focus loss first, because End destroys its window.
        const LRESULT result = CallWindowProc(original, hwnd, msg, wParam, lParam);
        self->End(false);
        return result;
    }
    case WM_DESTROY:
        // Destroyed from outside (the list going away): nothing more to tell.
        if (self->m_edit == hwnd)
            self->m_edit = nullptr;
        RemoveProp(hwnd, kOwnerProp);
        SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        return CallWindowProc(original, hwnd, msg, wParam, lParam);
    default:
        break;
    }
    return CallWindowProc(original, hwnd, msg, wParam, lParam);
}
