/*
 * Runs the open and the save dialog as one modal dialog whose state is a FileBox on the stack of
 * RunFileDialog. WM_INITDIALOG stores the pointer to it in DWLP_USER, fills the controls and lists
 * the start folder. Later commands browse, change the filter or reach Accept, which checks the
 * typed name and has WriteResult copy it to the caller before the dialog closes. List box rows and
 * the entries vector must keep the same order, because a selection is looked up by its index.
 */
#include "platform/dlg/FileDialog.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/Utf.h"
#include "platform/ctl/ComboBox.h"
#include "platform/ctl/Edit.h"
#include "platform/ctl/ListBox.h"
#include "platform/ctl/Static.h"
#include "platform/dlg/Dialog.h"
#include "platform/dlg/MessageBox.h"
#include "platform/dlg/SystemTexts.h"

namespace fs = std::filesystem;

namespace
{

// One value for the whole process: each run clears it first, so a caller has to read it before the
// next file dialog starts.
DWORD g_lastError = 0;
// Negative, so that it cannot be mistaken for a button id. WriteResult sets g_lastError before it
// ends the dialog with this value.
constexpr INT_PTR kBufferTooSmall = -2;

struct Filter
{
    std::wstring description;
    std::vector<std::wstring> patterns;
};

struct Entry
{
    std::wstring name;
    bool folder;
};

struct FileBox
{
    // Borrowed from the caller for the length of the modal call; only WriteResult changes it, so a
    // cancelled dialog leaves it as it was.
    OPENFILENAME* ofn;
    bool save;
    std::wstring title;
    fs::path folder;
    // Holds at least one filter, as ParseFilters guarantees; SelectedFilter relies on that when it
    // falls back to index 0.
    std::vector<Filter> filters;
    std::vector<Entry> entries;
};

// Paths are made from UTF-8 and read back as UTF-8, so this and FromPath must change together.
fs::path ToPath(const std::wstring& s) { return fs::path(WideToUtf8(s)); }
std::wstring FromPath(const fs::path& p) { return Utf8ToWide(p.string()); }

// Leading spaces and empty parts are dropped, trailing spaces stay: "*.ctb; *.txt;" split at ';'
// gives "*.ctb" and "*.txt".
std::vector<std::wstring> Split(const std::wstring& s, wchar_t separator)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    while (start <= s.size())
    {
        const size_t end = s.find(separator, start);
        std::wstring part = s.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        // For a part of spaces alone the search gives npos, and erasing that many characters
        // empties it.
        part.erase(0, part.find_first_not_of(L' '));
        if (!part.empty())
            parts.push_back(part);
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    return parts;
}

std::vector<Filter> ParseFilters(LPCWSTR list)
{
    std::vector<Filter> filters;
    if (list)
    {
        for (const wchar_t* p = list; *p;)
        {
            Filter f;
            f.description = p;
            // Steps over the description and its zero. If the list ends here, the description has
            // no patterns and is dropped.
            p += f.description.size() + 1;
            if (!*p)
                break;
            const std::wstring patterns = p;
            p += patterns.size() + 1;
            f.patterns = Split(patterns, L';');
            filters.push_back(std::move(f));
        }
    }
    if (filters.empty())
        filters.push_back({GetSystemText(SystemText::kAllFiles), {L"*"}});
    return filters;
}

// Wildcards * and ?, ignoring case; "*.*" takes names without a dot too.
bool Matches(const wchar_t* pattern, const wchar_t* name)
{
    // Each recursive call tests this again, so the tail of a pattern counts too: "a*.*" takes
    // "abc", although that name has no dot.
    if (std::wcscmp(pattern, L"*.*") == 0)
        return true;
    if (!*pattern)
        return !*name;
    // The star either takes nothing or takes one character and stays in place. For "*.ctb" and
    // "a.ctb" the first try fails at 'a'; the second swallows it and the rest matches.
    if (*pattern == L'*')
        return Matches(pattern + 1, name) || (*name && Matches(pattern, name + 1));
    if (!*name)
        return false;
    if (*pattern != L'?' && std::towlower(*pattern) != std::towlower(*name))
        return false;
    return Matches(pattern + 1, name + 1);
}

bool LessNoCase(const std::wstring& a, const std::wstring& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](wchar_t x, wchar_t y) { return std::towlower(x) < std::towlower(y); });
}

FileBox* BoxOf(HWND dialog) { return reinterpret_cast<FileBox*>(GetWindowLongPtr(dialog, DWLP_USER)); }

int SelectedFilter(HWND dialog)
{
    // Combo box rows are in the order of box.filters, so the row is the filter index. It is
    // negative when nothing is selected.
    const auto sel = static_cast<int>(SendDlgItemMessage(dialog, kFileDialogTypeId, CB_GETCURSEL, 0, 0));
    return sel < 0 ? 0 : sel;
}

void FillList(HWND dialog, FileBox& box)
{
    box.entries.clear();
    std::error_code error;
    const Filter& filter = box.filters[static_cast<size_t>(SelectedFilter(dialog))];
    // The error_code overloads keep exceptions out of the dialog procedure: an unreadable folder
    // shows an empty list, and a failure halfway keeps the entries read so far.
    for (fs::directory_iterator it(box.folder, error), end; !error && it != end; it.increment(error))
    {
        const std::wstring name = FromPath(it->path().filename());
        if (name.empty() || name[0] == L'.')
            continue;
        // Has its own error code, so that one entry whose kind cannot be read does not end the
        // loop; it is treated as a file and must match the filter.
        std::error_code kindError;
        const bool folder = it->is_directory(kindError);
        if (!folder && !std::any_of(filter.patterns.begin(), filter.patterns.end(),
                                    [&](const std::wstring& p) { return Matches(p.c_str(), name.c_str()); }))
            continue;
        box.entries.push_back({name, folder});
    }
    // Folders come first, then names without regard to case. The list box has no sorting style, so
    // its rows keep this order and match the indices of box.entries.
    std::sort(box.entries.begin(), box.entries.end(), [](const Entry& a, const Entry& b) {
        if (a.folder != b.folder)
            return a.folder;
        return LessNoCase(a.name, b.name);
    });
    HWND list = GetDlgItem(dialog, kFileDialogListId);
    // Redrawing is off while the rows are replaced, to avoid flicker; it must be turned on again
    // before the list is invalidated.
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (const Entry& e : box.entries)
    {
        // The slash is for display only; names are taken from box.entries and not from the row
        // text.
        const std::wstring text = e.folder ? e.name + L"/" : e.name;
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void Navigate(HWND dialog, FileBox& box, const fs::path& folder)
{
    std::error_code error;
    // Resolves ".." and links, so that going up works on the real path. On failure the result is
    // empty, and the folder is used as given.
    fs::path target = fs::weakly_canonical(folder, error);
    if (error)
        target = folder;
    box.folder = target;
    SetDlgItemText(dialog, kFileDialogFolderId, FromPath(box.folder).c_str());
    FillList(dialog, box);
}

// The pointer leads into box.entries and is valid only until FillList runs again, which Navigate
// causes.
const Entry* SelectedEntry(HWND dialog, const FileBox& box)
{
    const auto sel = static_cast<int>(SendDlgItemMessage(dialog, kFileDialogListId, LB_GETCURSEL, 0, 0));
    return sel >= 0 && static_cast<size_t>(sel) < box.entries.size() ? &box.entries[static_cast<size_t>(sel)] : nullptr;
}

std::wstring Trimmed(std::wstring s)
{
    const auto first = s.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    return s.substr(first, s.find_last_not_of(L" \t") - first + 1);
}

// A dot at the start or the end does not count: "a.ctb" has an extension, ".profile" and "a." have
// none.
bool HasExtension(const std::wstring& name)
{
    const auto dot = name.rfind(L'.');
    return dot != std::wstring::npos && dot > 0 && dot + 1 < name.size();
}

void Warn(HWND dialog, const FileBox& box, const std::wstring& text)
{
    MessageBox(dialog, text.c_str(), box.title.c_str(), MB_OK | MB_ICONWARNING);
}

// False means that the dialog has already been ended with kBufferTooSmall, so the caller must not
// end it again.
bool WriteResult(HWND dialog, FileBox& box, const fs::path& chosen)
{
    OPENFILENAME& ofn = *box.ofn;
    const std::wstring full = FromPath(chosen);
    const std::wstring title = FromPath(chosen.filename());
    // nMaxFile counts the closing zero too: a path of 20 characters needs a buffer of 21. Nothing
    // is written to the caller's structure when it does not fit.
    if (!ofn.lpstrFile || full.size() + 1 > ofn.nMaxFile)
    {
        g_lastError = FNERR_BUFFERTOOSMALL;
        EndDialog(dialog, kBufferTooSmall);
        return false;
    }
    std::wmemcpy(ofn.lpstrFile, full.c_str(), full.size() + 1);
    if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0)
    {
        // A short title buffer gets a cut name, still closed with a zero, and is no error, unlike
        // a short path buffer.
        const size_t n = std::min<size_t>(title.size(), ofn.nMaxFileTitle - 1);
        std::wmemcpy(ofn.lpstrFileTitle, title.c_str(), n);
        ofn.lpstrFileTitle[n] = L'\0';
    }
    // The path ends with the title, so the difference of the lengths is where the name starts.
    // "/data/a.ctb" has 11 characters and "a.ctb" has 5, so the name is at 6 and the extension at
    // 6 + 1 + 1 = 8.
    const size_t offset = full.size() - title.size();
    ofn.nFileOffset = static_cast<WORD>(offset);
    const auto dot = title.rfind(L'.');
    ofn.nFileExtension = static_cast<WORD>(dot == std::wstring::npos || dot == 0 ? full.size() : offset + dot + 1);
    ofn.nFilterIndex = static_cast<DWORD>(SelectedFilter(dialog) + 1);
    if (IsDlgButtonChecked(dialog, kFileDialogReadOnlyId) == BST_CHECKED)
        ofn.Flags |= OFN_READONLY;
    else
        ofn.Flags &= ~OFN_READONLY;
    return true;
}

void Accept(HWND dialog, FileBox& box)
{
    std::wstring name = Trimmed(GetWindowTextString(GetDlgItem(dialog, kFileDialogNameId)));
    if (name.empty())
        return;
    // A name starting with a slash stands for itself; others are taken relative to the folder
    // shown.
    fs::path chosen = name[0] == L'/' ? ToPath(name) : box.folder / ToPath(name);
    std::error_code error;
    // Comes before the other checks, so that a typed folder such as ".." is opened and never gets
    // the default extension.
    if (fs::is_directory(chosen, error))
    {
        Navigate(dialog, box, chosen);
        SetDlgItemText(dialog, kFileDialogNameId, L"");
        return;
    }
    if (name.find_first_of(L"*?") != std::wstring::npos)
    {
        Warn(dialog, box, GetSystemText(SystemText::kNoWildcards));
        return;
    }
    std::wstring fileName = FromPath(chosen.filename());
    // The extension is added before the file is looked up, so that the existence check and the
    // overwrite question concern the final name: "report" with "ctb" is checked as "report.ctb".
    if (box.ofn->lpstrDefExt && *box.ofn->lpstrDefExt && !HasExtension(fileName))
    {
        fileName += std::wstring(L".") + box.ofn->lpstrDefExt;
        chosen.replace_filename(ToPath(fileName));
    }
    // Errors are not looked at separately: a folder that cannot be examined counts as missing.
    if (!fs::is_directory(chosen.parent_path(), error))
    {
        Warn(dialog, box, SystemTextWith(SystemText::kFolderMissing, FromPath(chosen.parent_path())));
        return;
    }
    const bool exists = fs::exists(chosen, error);
    // Opening requires an existing file whatever the flags say; OFN_FILEMUSTEXIST is not
    // consulted.
    if (!box.save && !exists)
    {
        Warn(dialog, box, SystemTextWith(SystemText::kFileNotFound, fileName));
        return;
    }
    // No is the default button, so a hasty Return does not replace the file. Any answer but Yes
    // leaves the dialog open with the typed name.
    if (box.save && exists && (box.ofn->Flags & OFN_OVERWRITEPROMPT))
    {
        const std::wstring question = SystemTextWith(SystemText::kReplaceFile, fileName);
        if (MessageBox(dialog, question.c_str(), GetSystemText(SystemText::kConfirmSaveAs),
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return;
    }
    if (WriteResult(dialog, box, chosen))
        EndDialog(dialog, IDOK);
}

fs::path InitialFolder(const OPENFILENAME& ofn, std::wstring& initialName)
{
    std::error_code error;
    const std::wstring file = ofn.lpstrFile ? ofn.lpstrFile : L"";
    const fs::path given = ToPath(file);
    // Set before the folder is chosen, so the name part of lpstrFile is kept even when
    // lpstrInitialDir decides the folder. After that come the folder of lpstrFile, the current
    // directory and the root.
    initialName = FromPath(given.filename());
    if (ofn.lpstrInitialDir && *ofn.lpstrInitialDir && fs::is_directory(ToPath(ofn.lpstrInitialDir), error))
        return ToPath(ofn.lpstrInitialDir);
    if (given.has_parent_path() && fs::is_directory(given.parent_path(), error))
        return given.parent_path();
    fs::path current = fs::current_path(error);
    return error ? fs::path("/") : current;
}

void InitDialog(HWND dialog, FileBox& box)
{
    OPENFILENAME& ofn = *box.ofn;
    HWND type = GetDlgItem(dialog, kFileDialogTypeId);
    for (const Filter& f : box.filters)
        SendMessage(type, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.description.c_str()));
    // From 1-based to 0-based; zero and numbers beyond the last filter select the first one. The
    // selection has to precede Navigate, because FillList reads it to filter the files.
    const DWORD index = ofn.nFilterIndex >= 1 && ofn.nFilterIndex <= box.filters.size() ? ofn.nFilterIndex - 1 : 0;
    SendMessage(type, CB_SETCURSEL, index, 0);
    if (ofn.Flags & OFN_HIDEREADONLY)
        ShowWindow(GetDlgItem(dialog, kFileDialogReadOnlyId), SW_HIDE);
    else
        CheckDlgButton(dialog, kFileDialogReadOnlyId, (ofn.Flags & OFN_READONLY) ? BST_CHECKED : BST_UNCHECKED);
    std::wstring name;
    const fs::path folder = InitialFolder(ofn, name);
    Navigate(dialog, box, folder);
    HWND edit = GetDlgItem(dialog, kFileDialogNameId);
    SetWindowText(edit, name.c_str());
    SetFocus(edit);
    // Selects the whole name, so that typing replaces it.
    SendMessage(edit, EM_SETSEL, 0, -1);
}

void OnCommand(HWND dialog, FileBox& box, int id, WORD code)
{
    switch (id)
    {
    case kFileDialogListId: {
        const Entry* entry = SelectedEntry(dialog, box);
        if (!entry)
            return;
        // Selecting a folder leaves the name alone, so a name typed for saving survives browsing.
        if (code == LBN_SELCHANGE && !entry->folder)
            SetDlgItemText(dialog, kFileDialogNameId, entry->name.c_str());
        if (code == LBN_DBLCLK)
        {
            if (entry->folder)
            {
                // The new path is a temporary built before the call, so it stays valid when
                // Navigate clears the entries; entry itself must not be used afterwards.
                Navigate(dialog, box, box.folder / ToPath(entry->name));
            }
            else
            {
                SetDlgItemText(dialog, kFileDialogNameId, entry->name.c_str());
                Accept(dialog, box);
            }
        }
        return;
    }
    case kFileDialogUpId:
        // At the root there is nothing above, and the button does nothing.
        if (code == BN_CLICKED && box.folder.has_parent_path() && box.folder != box.folder.root_path())
            Navigate(dialog, box, box.folder.parent_path());
        return;
    case kFileDialogTypeId:
        if (code == CBN_SELCHANGE)
            FillList(dialog, box);
        return;
    case IDOK: {
        // Return on a folder in the list opens it.
        const Entry* entry = SelectedEntry(dialog, box);
        // The focus test separates Return in the list from a press of the button: with the focus
        // elsewhere, a folder still selected in the list does not keep the typed name from being
        // accepted.
        if (GetFocus() == GetDlgItem(dialog, kFileDialogListId) && entry && entry->folder)
        {
            Navigate(dialog, box, box.folder / ToPath(entry->name));
            return;
        }
        Accept(dialog, box);
        return;
    }
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        return;
    default:
        return;
    }
}

INT_PTR FileBoxProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG)
    {
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        InitDialog(dialog, *reinterpret_cast<FileBox*>(lParam));
        return FALSE;  // the name has the focus
    }
    FileBox* box = BoxOf(dialog);
    // Messages that arrive before WM_INITDIALOG find no FileBox yet.
    if (!box)
        return FALSE;
    if (msg == WM_COMMAND)
    {
        OnCommand(dialog, *box, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

DialogItemTemplate Item(const wchar_t* cls, const wchar_t* text, int id, DWORD style, short x, short y, short cx,
                        short cy)
{
    return DialogItem(cls, id, style, x, y, cx, cy, text);
}

DialogTemplate FileDialogTemplate(const std::wstring& title, bool save)
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    t.cx = 262;
    t.cy = 178;
    t.title = title;
    // The order here is the tab order, and each label stands right before the control it names.
    // Labels share the id -1 because no code looks them up.
    t.items = {
        Item(WC_STATIC, GetSystemText(SystemText::kFolderLabel), -1, SS_LEFT, 7, 8, 34, 8),
        Item(WC_STATIC, L"", kFileDialogFolderId, SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, 42, 8, 170, 8),
        Item(WC_BUTTON, GetSystemText(SystemText::kUp), kFileDialogUpId, BS_PUSHBUTTON | WS_TABSTOP, 218, 5, 37, 14),
        Item(WC_LISTBOX, L"", kFileDialogListId,
             LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 23, 248, 96),
        Item(WC_STATIC, GetSystemText(SystemText::kFileNameLabel), -1, SS_LEFT, 7, 128, 50, 8),
        Item(WC_EDIT, L"", kFileDialogNameId, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 126, 140, 12),
        Item(WC_STATIC, GetSystemText(save ? SystemText::kSaveTypeLabel : SystemText::kOpenTypeLabel), -1, SS_LEFT, 7,
             145, 52, 8),
        Item(WC_COMBOBOX, L"", kFileDialogTypeId, CBS_DROPDOWNLIST | WS_TABSTOP, 60, 143, 140, 80),
        Item(WC_BUTTON, GetSystemText(SystemText::kReadOnly), kFileDialogReadOnlyId, BS_AUTOCHECKBOX | WS_TABSTOP, 60,
             161, 100, 10),
        Item(WC_BUTTON, GetSystemText(save ? SystemText::kSave : SystemText::kOpen), IDOK,
             BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 207, 125, 48, 14),
        Item(WC_BUTTON, GetSystemText(SystemText::kCancel), IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 207, 142, 48, 14),
    };
    return t;
}

BOOL RunFileDialog(OPENFILENAME* ofn, bool save)
{
    g_lastError = 0;
    // The size is checked before any other field is read, since a structure of another size may be
    // laid out differently.
    if (!ofn || ofn->lStructSize != sizeof(OPENFILENAME))
    {
        g_lastError = CDERR_STRUCTSIZE;
        return FALSE;
    }
    FileBox box;
    box.ofn = ofn;
    box.save = save;
    box.title = ofn->lpstrTitle && *ofn->lpstrTitle
                    ? ofn->lpstrTitle
                    : GetSystemText(save ? SystemText::kSaveAsTitle : SystemText::kOpenTitle);
    box.filters = ParseFilters(ofn->lpstrFilter);
    const DialogTemplate t = FileDialogTemplate(box.title, save);
    // The owner is raised to its top-level window, so a caller may pass a child control.
    const HWND owner = ofn->hwndOwner ? GetAncestor(ofn->hwndOwner, GA_ROOT) : nullptr;
    const INT_PTR result = DialogBoxIndirectParam(nullptr, &t, owner, &FileBoxProc, reinterpret_cast<LPARAM>(&box));
    // A negative result with no error recorded means that the dialog could not be run; a code set
    // by WriteResult is kept.
    if (result < 0 && g_lastError == 0)
        g_lastError = CDERR_INITIALIZATION;
    return result == IDOK ? TRUE : FALSE;
}

}  // namespace

BOOL GetSaveFileName(OPENFILENAME* ofn) { return RunFileDialog(ofn, true); }
BOOL GetOpenFileName(OPENFILENAME* ofn) { return RunFileDialog(ofn, false); }
DWORD CommDlgExtendedError() { return g_lastError; }
