#pragma once
// The modal colour dialog: an index page with the 256 index colours, a true-colour page
// with red, green and blue edits and a hue/saturation field, the old and the new colour,
// OK and Cancel.
#include <optional>
#include <string>
#include <vector>

#include "hostlibs/tintdlg/ZrCmDialogColor.h"
#include "platform/dlg/DialogTemplate.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/win/WinApi.h"

struct TintDialogSettings
{
    HPALETTE palette = nullptr;
    ZrCmDialogColor start;
    std::optional<int> cursorIndex;  // the keyboard cell when the start is no index colour
    COLORREF fieldColor = 0xFFFFFF;
    int firstPage = 0;
    int pages = 0;
};

class TintDialog
{
public:
    explicit TintDialog(const TintDialogSettings& settings);

    // IDOK or IDCANCEL; -1 when the dialog could not be made.
    INT_PTR Run(HWND owner);
    // After IDOK: the new colour, or the start colour unchanged when none was chosen.
    const ZrCmDialogColor& Result() const { return m_result; }

private:
    enum class Page
    {
        kIndex,
        kTrueColor
    };
    enum class Source
    {
        kStart,
        kGrid,
        kField,
        kEdits
    };

    static INT_PTR DialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
    static DialogTemplate BuildTemplate();

    void OnInitDialog(HWND dialog);
    void OnCommand(int id, WORD code);
    void OnTabChanged();
    void OnGridChoice();
    void OnFieldChoice();
    void OnEditsChanged();
    void OnOk();

    void SetUpTabs();
    void ShowPage(Page page);
    Page FirstPage() const;
    bool Offers(Page page) const;
    void ShowNewColor(Source source);
    void ShowEditValues();
    void ShowMessage(const std::wstring& text);
    COLORREF NewRgb() const;
    bool IsValidIndex(const ZrCmDialogColor& color) const;

    TintDialogSettings m_settings;
    HWND m_dialog = nullptr;
    std::vector<Page> m_tabPages;
    ZrCmDialogColor m_new;
    bool m_hasNew = false;
    int m_badEditId = 0;  // the edit whose text is no value, 0 when all are
    bool m_settingEdits = false;
    ZrCmDialogColor m_result;
};
