/*
 * Opens editors on plot style tables through the loaded editor module and turns their outcome into
 * exit codes and terminal lines. A modal editor runs inside Open, and afterwards the host manager
 * is asked which files were written. Modeless editors are entered in m_openEditors under the
 * address Open answered; each one posts a message when it closes, and the message loop passes that
 * to EndEditor. The manager and services objects are shared by every editor this host opens.
 * Messages from the services pass through one hook, which shows them on the screen or answers them
 * on the terminal.
 */
#include "apps/tabrix/EditorHost.h"

#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <vector>

#include "hostlibs/plotcfg/FileName.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Source_Imp.h"
#include "platform/base/Utf.h"
#include "platform/ctl/TabControl.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/dlg/FileDialog.h"
#include "platform/dlg/MessageBox.h"
#include "platform/win/UserLanguage.h"
#include "platform/win/WinApi.h"
#include "src/main/MainDialogMessages.h"

namespace
{
constexpr int kTabControlId = 1000;
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;

// The open-file dialog's title and filter, in the language the editor is shown in.
struct OpenTexts
{
    const wchar_t* title;
    const wchar_t* filter;
};
// A filter is a row of label and pattern pairs, each ended by a null character. The list ends at
// an empty string, which the literal's own terminator supplies after the last "\0".
constexpr wchar_t kEnglishFilter[] = L"Plot style tables (*.ctb, *.stb)\0*.ctb;*.stb\0"
                                     L"Colour-dependent tables (*.ctb)\0*.ctb\0"
                                     L"Named tables (*.stb)\0*.stb\0"
                                     L"All files\0*\0";
constexpr wchar_t kGermanFilter[] = L"Plotstiltabellen (*.ctb, *.stb)\0*.ctb;*.stb\0"
                                    L"Farbabhängige Tabellen (*.ctb)\0*.ctb\0"
                                    L"Benannte Tabellen (*.stb)\0*.stb\0"
                                    L"Alle Dateien\0*\0";
OpenTexts OpenDialogTexts()
{
    if (GetUserLanguage().language == L"de")
        return {L"Plotstiltabelle öffnen", kGermanFilter};
    return {L"Open Plot Style Table", kEnglishFilter};
}

// The question when a new table's file has appeared since the editor started on it.
std::wstring ReplaceAppearedFileQuestion(const std::wstring& path)
{
    if (GetUserLanguage().language == L"de")
        return L"\"" + path +
               L"\" ist inzwischen vorhanden: Die Datei wurde angelegt, nachdem diese neue Tabelle begonnen wurde. "
               L"Durch die neue Tabelle ersetzen?\n\nMit Nein bleibt die Datei erhalten und der Editor geöffnet; mit "
               L"Speichern unter lässt sich die neue Tabelle unter einem anderen Namen sichern.";
    return L"\"" + path +
           L"\" has appeared since this new table was started. Replace that file with the new table?\n\nNo keeps "
           L"the file and the editor open; Save As can write the new table under another name.";
}

// Messages go to stderr, so that standard output carries only the saved files and the written
// pictures.
void Echo(const std::wstring& caption, const std::wstring& text)
{
    std::fprintf(stderr, "tabrix: %s: %s\n", WideToUtf8(caption).c_str(), WideToUtf8(text).c_str());
}

// Stands in for the user when there is no screen. Questions with a No button get No, so the
// question about replacing a file leaves that file alone; button sets not named here get Cancel.
int AnswerOnTerminal(unsigned int flags)
{
    switch (flags & MB_TYPEMASK)
    {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDNO;
    case MB_OK:
        return IDOK;
    default:
        return IDCANCEL;
    }
}

// Letters of any language stay (as UTF-8), so that German titles make German names.
std::string FileNameOfTitle(std::wstring title)
{
    // "Plot Styles (Form)" becomes "plot-styles-form": a run of other characters gives one hyphen,
    // and none is put at the start.
    std::wstring name;
    for (wchar_t ch : title)
    {
        if (std::iswalnum(ch) || ch > 0x7F)
            name += static_cast<wchar_t>(std::towlower(ch));
        else if (!name.empty() && name.back() != L'-')
            name += L'-';
    }
    // A title that ends in a bracket or a space leaves a hyphen behind, which is taken off here.
    while (!name.empty() && name.back() == L'-')
        name.pop_back();
    // A title without a usable character still needs a file name.
    return name.empty() ? "tab" : WideToUtf8(name);
}

// The resource texts that name the styles of a new colour-dependent table and the editor.
constexpr UINT kIdsColorStyleName = 90;
constexpr UINT kIdsEditorTitle = 11;
// No is the default button, so pressing Enter keeps the file that has appeared.
constexpr unsigned int kReplaceQuestionFlags = MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2;

// Only a text with the number's insert gives each style a name of its own.
std::wstring ColorStyleName(const std::wstring& strPattern, int color)
{
    // Without "%1" the formatted text would be the same for every colour. This also covers an
    // empty pattern, which Text answers when the resource is not found.
    if (strPattern.find(L"%1") == std::wstring::npos)
        return VX_Style_Sheet_Imp::default_color_style_name(color);
    CString strName;
    strName.FormatMessage(strPattern.c_str(), color);
    return strName.GetString();
}

std::wstring TabTitle(HWND tab, int index)
{
    // The control writes into this buffer through pszText. It starts zeroed, so a request that
    // fills in nothing gives an empty title.
    wchar_t text[128] = {};
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 128;
    SendMessage(tab, TCM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return text;
}
}  // namespace

CEditorHost::CEditorHost(CEditorModule& module, Messages messages)
    : m_module(module),
      m_spManager(new CHostManager),
      m_spServices(new VX_Thin_Plot_Config_Manager_Imp)
{
    // The hook is called after the constructor has returned, so it holds the mode by value and not
    // by reference.
    m_spServices->set_message_box_hook(
        [messages](const std::wstring& text, const std::wstring& caption, unsigned int flags, int) {
            // Errors reach the terminal in both modes; other messages do so only when there is no
            // screen to show them on.
            if (messages == Messages::Terminal || (flags & MB_ICONMASK) == MB_ICONERROR)
                Echo(caption, text);
            // Returning here keeps a run without a screen from waiting on a box nobody can answer.
            if (messages == Messages::Terminal)
                return AnswerOnTerminal(flags);
            return MessageBox(GetActiveWindow(), text.c_str(), caption.c_str(), flags);
        });
}

INT_PTR CEditorHost::Open(const std::wstring& path, bool modal)
{
    return Open(path, modal, VX_Smart_Pointer<VX_Style_Sheet_Source>(new VX_Style_Sheet_Source_Imp(path)));
}

// The answer depends on modal: a modal editor gives the dialog's result, a modeless one its
// address, with 0 when it did not open. Callers must read it accordingly.
INT_PTR CEditorHost::Open(const std::wstring& path, bool modal, VX_Smart_Pointer<VX_Style_Sheet_Source> spSource)
{
    return m_module.TabrixEx(path.c_str(), m_spManager, spSource, m_spServices, modal, CString(), nullptr);
}

int CEditorHost::EditModal(const std::wstring& path) { return ReportModalResult(Open(path, true)); }

int CEditorHost::EditNew(const std::wstring& path)
{
    // Case does not matter, so ".CTB" makes a colour-dependent table too. Any other extension, or
    // none, makes a named one.
    const bool colorDependent =
        CString(std::filesystem::path(WideToUtf8(path)).extension().c_str()).CompareNoCase(L".ctb") == 0;
    const std::wstring strStyleName = m_module.Text(kIdsColorStyleName);
    VX_Smart_Pointer<VX_Style_Sheet_Imp> spTable =
        colorDependent
            ? VX_Style_Sheet_Imp::new_color_dependent([&](int color) { return ColorStyleName(strStyleName, color); })
            : VX_Style_Sheet_Imp::new_named();
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> spConfiguration(spTable);
    // Checked at start only: a file made there since must not be overwritten unasked.
    const std::wstring strCaption = m_module.Text(kIdsEditorTitle);
    // The guard has to be set before Open, because a modal editor saves while Open is still
    // running. The manager keeps the callback beyond this call, so the caption is captured by
    // value.
    m_spManager->GuardNewFile(path, [this, strCaption](const std::wstring& strFile) {
        return m_spServices->message_box(ReplaceAppearedFileQuestion(strFile), strCaption, kReplaceQuestionFlags, 0) ==
               IDYES;
    });
    return ReportModalResult(
        Open(path, true, VX_Smart_Pointer<VX_Style_Sheet_Source>(new VX_Style_Sheet_Source_Imp(spConfiguration))));
}

// A modal editor does not tell where it saved: a conversion or Save As may have chosen
// another file than the one opened, so the host names the files its manager wrote.
int CEditorHost::ReportModalResult(INT_PTR result)
{
    // Taking the list empties it, so a later editor does not report these files again. It is read
    // whatever the result, since a file may have been saved before the editor ended.
    for (const std::wstring& written : m_spManager->TakeWrittenFiles())
        std::printf("%s: saved\n", WideToUtf8(written).c_str());
    // Leaving by Cancel is a normal end for the user and counts as success.
    return result == IDOK || result == IDCANCEL ? kExitOk : kExitFailed;
}

int CEditorHost::ChooseAndEdit()
{
    std::error_code error;
    const std::wstring folder = Utf8ToWide(std::filesystem::current_path(error).string());
    // The dialog reads this buffer as the file name to start with, so it must begin with a null
    // character; it then receives the chosen path.
    std::vector<wchar_t> file(4096, L'\0');
    const OpenTexts texts = OpenDialogTexts();
    OPENFILENAME ofn;
    ofn.lpstrFilter = texts.filter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    // When the current folder cannot be found, no start folder is given and the dialog picks its
    // own.
    ofn.lpstrInitialDir = error ? nullptr : folder.c_str();
    ofn.lpstrTitle = texts.title;
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetOpenFileName(&ofn))
    {
        // The dialog answers false both for Cancel and for a failure; an extended error of 0 means
        // the user cancelled.
        if (CommDlgExtendedError() == 0)
            return kExitOk;
        std::fprintf(stderr, "tabrix: the file dialog could not be shown\n");
        return kExitFailed;
    }
    return EditModal(file.data());
}

// The exit code comes from the opening alone. The loop waits only for editors newly opened here,
// since a path brought forward adds no further end message.
int CEditorHost::EditModeless(const std::vector<std::wstring>& paths)
{
    int opened = 0;
    const int status = OpenModeless(paths, opened);
    RunUntilClosed(opened);
    return status;
}

// A path that fails sets the status but does not stop the others from opening.
int CEditorHost::OpenModeless(const std::vector<std::wstring>& paths, int& opened)
{
    opened = 0;
    int status = kExitOk;
    for (const std::wstring& path : paths)
    {
        if (BringForwardIfOpen(path))
            continue;
        // For a modeless editor this is its address, which comes back as lParam when it closes and
        // so serves as its key in m_openEditors.
        const INT_PTR editor = Open(path, false);
        if (editor == 0)
        {
            status = kExitFailed;
            continue;
        }
        // Must follow Open directly and come before the count goes up: it moves the active window,
        // and opened is still the number of editors before this one.
        CascadeNewEditor(opened);
        m_openEditors[editor] = OpenEditor{CFileName::same_file_key(path), GetActiveWindow()};
        ++opened;
    }
    return status;
}

// Two editors on one file would each save over the other's work.
bool CEditorHost::BringForwardIfOpen(const std::wstring& path)
{
    // Keys are compared with keys, never with the path as typed, because m_openEditors holds what
    // same_file_key answered.
    const std::wstring key = CFileName::same_file_key(path);
    for (const auto& [editor, open] : m_openEditors)
    {
        if (open.strFile != key)
            continue;
        std::fprintf(stderr, "tabrix: %s: already open in this window; brought to the front\n",
                     WideToUtf8(path).c_str());
        // The window can be gone while its end message still waits in the queue. The file then
        // still counts as open, and only the raising is left out.
        if (IsWindow(open.hWindow))
            SetForegroundWindow(open.hWindow);
        return true;
    }
    return false;
}

// Each editor opens centred; side by side they would hide one another, so every further
// one steps down and to the right of the first (the editor just opened is the active one).
void CEditorHost::CascadeNewEditor(int opened)
{
    // The third editor has opened == 2 and moves 64 pixels right and down from where it appeared;
    // the first stays in place.
    constexpr int kStep = 32;
    HWND editor = GetActiveWindow();
    RECT rect{};
    if (opened == 0 || !editor || !GetWindowRect(editor, &rect))
        return;
    // The flags leave size, stacking order and activation alone, so the two zeros for the size are
    // ignored and the new editor stays the active window.
    SetWindowPos(editor, nullptr, rect.left + opened * kStep, rect.top + opened * kStep, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CEditorHost::RunUntilClosed(int open)
{
    const UINT endMessage = RegisterWindowMessage(kEndStyDialogMessageName);
    MSG msg;
    // GetMessage answers 0 for a quit message and -1 for an error. Either ends the loop, even with
    // editors still open.
    while (open > 0 && GetMessage(&msg, nullptr, 0, 0) > 0)
    {
        // The end message is posted to the thread and has no window, so DispatchMessage could not
        // deliver it; it must be picked out here.
        if (msg.hwnd == nullptr && msg.message == endMessage)
        {
            EndEditor(msg);
            --open;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void CEditorHost::EndEditor(const MSG& msg)
{
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> spTable;
    CString strPath;
    // The message carries the close code in wParam and the editor's address in lParam.
    const int closeCode = static_cast<int>(msg.wParam);
    // From here on the same file can be opened again. WriteScreenshots enters no editor in the
    // map, and erasing a missing key does nothing.
    m_openEditors.erase(static_cast<INT_PTR>(msg.lParam));
    m_spManager->TakeWrittenFiles();  // a modeless editor names its file itself
    // EndStyDialog fills in the table and the path, so strPath can be read only after this call.
    // The table is let go when the function returns.
    m_module.EndStyDialog(reinterpret_cast<CTabrixDlg*>(msg.lParam), spTable, strPath, closeCode);
    if (closeCode == static_cast<int>(kCloseSaved))
        std::printf("%s: saved\n", strPath.ToUtf8().c_str());
}

int CEditorHost::WriteScreenshots(const std::wstring& path, const std::string& folder, HeadlessDisplay& display)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Whether the folder is there decides, not the error code, so one that already existed is
    // accepted.
    if (!std::filesystem::is_directory(folder))
    {
        std::fprintf(stderr, "tabrix: '%s' is not a folder and cannot be made one\n", folder.c_str());
        return kExitFailed;
    }
    // Opened modelessly so that control comes back here and the tabs can be switched from outside.
    if (Open(path, false) == 0)
        return kExitFailed;
    const HWND dialog = GetForegroundWindow();
    const HWND tab = dialog != nullptr ? GetDlgItem(dialog, kTabControlId) : nullptr;
    int status = tab != nullptr ? kExitOk : kExitFailed;
    // Without a tab control the count is 0 and the loop is skipped, but the dialog is still closed
    // below.
    const int count = tab != nullptr ? static_cast<int>(SendMessage(tab, TCM_GETITEMCOUNT, 0, 0)) : 0;
    for (int i = 0; i < count; ++i)
    {
        // As a click on the tab would: the page being left is asked first.
        SendMessage(tab, TCM_SETCURFOCUS, static_cast<WPARAM>(i), 0);
        // The new page must be painted before its picture is taken.
        UpdateAllWindows();
        // The number in front keeps two tabs with the same title apart, as in "1-general.png" and
        // "2-general.png".
        const std::string file =
            (std::filesystem::path(folder) / (std::to_string(i + 1) + "-" + FileNameOfTitle(TabTitle(tab, i)) + ".png"))
                .string();
        // A picture that fails is reported and marks the run as failed, while the remaining tabs
        // are still written.
        try
        {
            display.WriteWindowPng(dialog, file);
            std::printf("%s\n", file.c_str());
        }
        catch (const std::exception& e)
        {
            std::fprintf(stderr, "tabrix: %s: %s\n", file.c_str(), e.what());
            status = kExitFailed;
        }
    }
    if (dialog == nullptr)
        return kExitFailed;
    // The editor is cancelled, then the loop runs until its end message has been answered, so that
    // EndEditor finishes it before this function returns.
    SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    RunUntilClosed(1);
    return status;
}
