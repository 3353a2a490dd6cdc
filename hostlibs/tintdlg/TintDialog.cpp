/*
 * Runs the modal colour dialog around one current colour, m_new, with m_hasNew telling whether
 * there is one at all. The constructor fills both from the start colour; afterwards the grid, the
 * hue/saturation field and the edits each turn user input into m_new and call ShowNewColor, which
 * updates the previews, texts and the controls the change did not come from. Text in an edit that
 * is no value leaves m_new alone and sets m_badEditId, which blocks OK until it is cleared. OK
 * copies the outcome to m_result before the dialog ends.
 */
#include "hostlibs/tintdlg/TintDialog.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "hostlibs/tintdlg/ColorMath.h"
#include "hostlibs/tintdlg/IndexColors.h"
#include "hostlibs/tintdlg/TintControls.h"
#include "hostlibs/tintdlg/TintDialogIds.h"
#include "hostlibs/tintdlg/TintDlgApi.h"
#include "hostlibs/tintdlg/TintTexts.h"
#include "platform/base/Color.h"
#include "platform/ctl/Edit.h"
#include "platform/ctl/Static.h"
#include "platform/ctl/TabControl.h"
#include "platform/dlg/Dialog.h"

namespace
{

constexpr int kMaxComponent = 255;

// ShowPage shows one of these two lists and hides the other. A control in neither list, such as
// the previews and buttons, stays visible on both pages, so a new page control must be added here.
const int kIndexPageItems[] = {kTintGridId, kTintIndexTextId, kTintIndexRgbTextId};
const int kTrueColorPageItems[] = {kTintFieldId,     kTintRedLabelId, kTintRedId,     kTintGreenLabelId, kTintGreenId,
                                   kTintBlueLabelId, kTintBlueId,     kTintHslTextId, kTintMessageId};
const int kComponentEdits[] = {kTintRedId, kTintGreenId, kTintBlueId};

DialogItemTemplate Item(LPCWSTR className, const std::wstring& text, int id, DWORD style, short x, short y, short cx,
                        short cy)
{
    return DialogItem(className, id, style, x, y, cx, cy, text);
}

DialogItemTemplate Label(const std::wstring& text, int id, short x, short y, short cx, short cy = 10)
{
    return Item(WC_STATIC, text, id, SS_LEFT, x, y, cx, cy);
}

DialogItemTemplate Label(TintText text, int id, short x, short y, short cx, short cy = 10)
{
    return Label(GetTintText(text), id, x, y, cx, cy);
}

DialogItemTemplate ComponentEdit(int id, short y)
{
    return Item(WC_EDIT, L"", id, WS_TABSTOP | WS_BORDER | ES_NUMBER | ES_AUTOHSCROLL, 212, y, 40, 13);
}

BYTE Component(int value) { return static_cast<BYTE>(std::clamp(value, 0, kMaxComponent)); }

// Does no range check: callers make sure that index lies in 0 to kIndexColorCount - 1.
COLORREF IndexColor(int index) { return kIndexColors[static_cast<std::size_t>(index)]; }

TintText ComponentName(int editId)
{
    if (editId == kTintRedId)
        return TintText::kRedName;
    if (editId == kTintGreenId)
        return TintText::kGreenName;
    return TintText::kBlueName;
}

// A component typed in an edit: a whole number from 0 to 255.
std::optional<int> ParseComponent(const std::wstring& text)
{
    // Three digits at most keep the sum below at 999 or less, so it cannot overflow. Leading zeros
    // are accepted: "007" gives 7.
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (wchar_t c : text)
    {
        // ES_NUMBER restrains typing but not pasting, so other characters can still arrive here.
        if (c < L'0' || c > L'9')
            return std::nullopt;
        // "300" builds up as 3, 30, 300 and is then refused for exceeding 255; "255" passes.
        value = value * 10 + (c - L'0');
    }
    if (value > kMaxComponent)
        return std::nullopt;
    return value;
}

}  // namespace

TintDialog::TintDialog(const TintDialogSettings& settings) : m_settings(settings)
{
    const ZrCmDialogColor& start = m_settings.start;
    if (start.isByIndex())
    {
        // An index outside the table leaves m_hasNew false: the dialog opens with crossed-out
        // previews and empty edits, and OK hands back the start colour as it came.
        if (IsValidIndex(start))
        {
            // The table's RGB values are stored along with the index, because NewRgb reads the
            // components for index colours too.
            const COLORREF color = IndexColor(start.colorIndex());
            m_new.setRGB(GetRValue(color), GetGValue(color), GetBValue(color));
            m_new.setColorIndex(start.colorIndex());
            m_hasNew = true;
        }
    }
    else
    {
        m_new.setRGB(Component(start.red()), Component(start.green()), Component(start.blue()));
        m_hasNew = true;
    }
    m_result = start;
}

bool TintDialog::IsValidIndex(const ZrCmDialogColor& color) const
{
    return color.colorIndex() >= 0 && color.colorIndex() < kIndexColorCount;
}

DialogTemplate TintDialog::BuildTemplate()
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    t.cx = 276;
    t.cy = 214;
    t.title = GetTintText(TintText::kTitle);
    // The order of the items is also their tab order. The controls of the two pages share the same
    // area, with grid and field both at 14, 26, and rely on ShowPage to hide one set.
    t.items = {
        // Index page.
        Item(kSwatchGridClass, L"", kTintGridId, WS_TABSTOP | WS_GROUP, 14, 26, 152, 140),
        Label(TintText::kNoIndexColor, kTintIndexTextId, 174, 30, 92),
        Label(TintText::kNoIndexColor, kTintIndexRgbTextId, 174, 44, 92, 20),
        // True-colour page.
        Item(kHueSatFieldClass, L"", kTintFieldId, WS_TABSTOP | WS_GROUP, 14, 26, 152, 124),
        Label(L"", kTintHslTextId, 14, 154, 250),
        Label(TintText::kRedLabel, kTintRedLabelId, 174, 30, 36),
        ComponentEdit(kTintRedId, 28),
        Label(TintText::kGreenLabel, kTintGreenLabelId, 174, 48, 36),
        ComponentEdit(kTintGreenId, 46),
        Label(TintText::kBlueLabel, kTintBlueLabelId, 174, 66, 36),
        ComponentEdit(kTintBlueId, 64),
        Label(L"", kTintMessageId, 174, 84, 92, 64),
        // Both pages.
        Label(TintText::kOld, kTintOldLabelId, 7, 188, 20),
        Item(kColorPreviewClass, L"", kTintOldId, 0, 28, 182, 44, 22),
        Label(TintText::kNew, kTintNewLabelId, 82, 188, 20),
        Item(kColorPreviewClass, L"", kTintNewId, 0, 103, 182, 44, 22),
        Item(WC_BUTTON, GetTintText(TintText::kOk), IDOK, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 164, 190, 52, 14),
        Item(WC_BUTTON, GetTintText(TintText::kCancel), IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, 219, 190, 52, 14),
        // Last, so that it lies below the pages' controls, and clipped by them.
        Item(WC_TABCONTROL, L"", kTintTabsId, WS_TABSTOP | WS_GROUP | WS_CLIPSIBLINGS, 7, 7, 262, 166),
    };
    return t;
}

INT_PTR TintDialog::Run(HWND owner)
{
    const DialogTemplate dialog = BuildTemplate();
    // The call returns after the dialog has ended, so the local template and the `this` passed to
    // DialogProc stay valid throughout.
    return DialogBoxIndirectParam(nullptr, &dialog, owner ? owner : GetActiveWindow(), &TintDialog::DialogProc,
                                  reinterpret_cast<LPARAM>(this));
}

INT_PTR TintDialog::DialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG)
    {
        auto* self = reinterpret_cast<TintDialog*>(lParam);
        // Stored before OnInitDialog, whose calls already make controls send notifications that
        // come back through this procedure.
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        self->OnInitDialog(dialog);
        return FALSE;  // the focus is set
    }
    auto* self = reinterpret_cast<TintDialog*>(GetWindowLongPtr(dialog, DWLP_USER));
    // Messages sent before WM_INITDIALOG, such as WM_SETFONT, find no object yet and get the
    // default handling.
    if (!self)
        return FALSE;
    switch (msg)
    {
    case WM_COMMAND:
        self->OnCommand(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && header->idFrom == kTintTabsId && header->code == TCN_SELCHANGE)
            self->OnTabChanged();
        return FALSE;
    }
    default:
        return FALSE;
    }
}

void TintDialog::OnInitDialog(HWND dialog)
{
    m_dialog = dialog;
    for (int id : {kTintOldId, kTintNewId})
    {
        SendDlgItemMessage(dialog, id, TCP_SETFIELDCOLOR, 0, static_cast<LPARAM>(m_settings.fieldColor));
        SendDlgItemMessage(dialog, id, TCP_SETPALETTE, 0, reinterpret_cast<LPARAM>(m_settings.palette));
    }
    SendDlgItemMessage(dialog, kTintGridId, TSG_SETFIELDCOLOR, 0, static_cast<LPARAM>(m_settings.fieldColor));
    SendDlgItemMessage(dialog, kTintGridId, TSG_SETPALETTE, 0, reinterpret_cast<LPARAM>(m_settings.palette));
    if (m_settings.cursorIndex)
        SendDlgItemMessage(dialog, kTintGridId, TSG_SETCURSOR, static_cast<WPARAM>(*m_settings.cursorIndex), 0);
    for (int id : kComponentEdits)
        SendDlgItemMessage(dialog, id, EM_LIMITTEXT, 3, 0);
    // m_new still holds the start colour here, so this fills the old preview. It is not written
    // again, while the new preview follows each change.
    SendDlgItemMessage(dialog, kTintOldId, TCP_SETCOLOR, m_hasNew, static_cast<LPARAM>(NewRgb()));
    ShowMessage(L"");
    ShowNewColor(Source::kStart);
    // The tabs must exist before ShowPage, which looks up the page's position in m_tabPages to
    // select its tab.
    SetUpTabs();
    ShowPage(FirstPage());
}

void TintDialog::SetUpTabs()
{
    HWND tabs = GetDlgItem(m_dialog, kTintTabsId);
    for (Page page : {Page::kIndex, Page::kTrueColor})
    {
        if (!Offers(page))
            continue;
        std::wstring text = GetTintText(page == Page::kIndex ? TintText::kIndexPage : TintText::kTrueColorPage);
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        // The current size serves as the insert position and the page is appended right after, so
        // a tab's number equals its index in m_tabPages even when one page is left out.
        SendMessage(tabs, TCM_INSERTITEM, m_tabPages.size(), reinterpret_cast<LPARAM>(&item));
        m_tabPages.push_back(page);
    }
}

bool TintDialog::Offers(Page page) const
{
    // Bits other than the two pages are masked off first: 5 becomes 1 and offers the index page
    // alone, while 4 becomes 0 and offers both.
    const int pages = m_settings.pages & (kTintIndexPage | kTintTrueColorPage);
    if (pages == 0)
        return true;  // no known page asked for: offer both
    return (pages & (page == Page::kIndex ? kTintIndexPage : kTintTrueColorPage)) != 0;
}

TintDialog::Page TintDialog::FirstPage() const
{
    // The page fitting the start colour is the default; a known firstPage value overrides it, and
    // other values leave it as it is.
    Page wanted = m_settings.start.isByIndex() ? Page::kIndex : Page::kTrueColor;
    if (m_settings.firstPage == kTintIndexPage)
        wanted = Page::kIndex;
    if (m_settings.firstPage == kTintTrueColorPage)
        wanted = Page::kTrueColor;
    if (Offers(wanted))
        return wanted;
    // Offers accepts at least one page, so the other one is available here. With pages 2 and an
    // index start colour, kIndex is refused and kTrueColor opens.
    return wanted == Page::kIndex ? Page::kTrueColor : Page::kIndex;
}

void TintDialog::ShowPage(Page page)
{
    for (int id : kIndexPageItems)
        ShowWindow(GetDlgItem(m_dialog, id), page == Page::kIndex ? SW_SHOW : SW_HIDE);
    for (int id : kTrueColorPageItems)
        ShowWindow(GetDlgItem(m_dialog, id), page == Page::kTrueColor ? SW_SHOW : SW_HIDE);
    const auto tab = std::find(m_tabPages.begin(), m_tabPages.end(), page);
    // Selecting a tab by message sends no TCN_SELCHANGE, so this does not lead back into
    // OnTabChanged.
    if (tab != m_tabPages.end())
        SendDlgItemMessage(m_dialog, kTintTabsId, TCM_SETCURSEL, static_cast<WPARAM>(tab - m_tabPages.begin()), 0);
    HWND first = GetDlgItem(m_dialog, page == Page::kIndex ? kTintGridId : kTintRedId);
    SetFocus(first);
    // Selects the whole red value, so that typing replaces it.
    if (page == Page::kTrueColor)
        SendMessage(first, EM_SETSEL, 0, -1);
}

void TintDialog::OnTabChanged()
{
    // With no tab selected the answer is -1, which becomes a huge unsigned number and fails the
    // size check.
    const auto tab = static_cast<std::size_t>(SendDlgItemMessage(m_dialog, kTintTabsId, TCM_GETCURSEL, 0, 0));
    if (tab < m_tabPages.size())
        ShowPage(m_tabPages[tab]);
}

void TintDialog::OnCommand(int id, WORD code)
{
    switch (id)
    {
    case IDOK:
        OnOk();
        return;
    case IDCANCEL:
        EndDialog(m_dialog, IDCANCEL);
        return;
    case kTintGridId:
        if (code == TSGN_SELCHANGE)
            OnGridChoice();
        return;
    case kTintFieldId:
        if (code == THSN_CHANGE)
            OnFieldChoice();
        return;
    case kTintRedId:
    case kTintGreenId:
    case kTintBlueId:
        // EN_CHANGE also arrives when ShowEditValues writes the edits; the flag keeps those from
        // being taken for typing.
        if (code == EN_CHANGE && !m_settingEdits)
            OnEditsChanged();
        return;
    default:
        return;
    }
}

void TintDialog::OnGridChoice()
{
    const int index = static_cast<int>(SendDlgItemMessage(m_dialog, kTintGridId, TSG_GETCURSEL, 0, 0));
    if (index < 0 || index >= kIndexColorCount)
        return;
    const COLORREF color = IndexColor(index);
    m_new.setRGB(GetRValue(color), GetGValue(color), GetBValue(color));
    m_new.setColorIndex(index);
    m_hasNew = true;
    ShowNewColor(Source::kGrid);
}

void TintDialog::OnFieldChoice()
{
    const LRESULT marker = SendDlgItemMessage(m_dialog, kTintFieldId, THS_GETMARKER, 0, 0);
    // -1 means that the field has no marker, so there is nothing to take over.
    if (marker < 0)
        return;
    // The low word is the hue in degrees, the high word the saturation in per mille: 120 and 1000
    // give hue 120, saturation 1.0 and, at luminance 0.5, pure green. The luminance of the
    // previous colour is not kept.
    const HslColor hsl{double(LOWORD(static_cast<std::uintptr_t>(marker))),
                       HIWORD(static_cast<std::uintptr_t>(marker)) / 1000.0, 0.5};
    const COLORREF color = HslToRgb(hsl);
    m_new.setRGB(GetRValue(color), GetGValue(color), GetBValue(color));
    m_hasNew = true;
    ShowNewColor(Source::kField);
}

// Reads all three edits on each change and accepts them together. The first one without a value,
// in the order red, green, blue, ends the attempt with m_new and the previews unchanged. If the
// dialog opened without a colour, typing red alone therefore reports green as empty.
void TintDialog::OnEditsChanged()
{
    int values[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        const int id = kComponentEdits[i];
        const std::wstring text = GetWindowTextString(GetDlgItem(m_dialog, id));
        const std::optional<int> value = ParseComponent(text);
        if (!value)
        {
            m_badEditId = id;
            const std::wstring name = GetTintText(ComponentName(id));
            ShowMessage(text.empty() ? FormatTintText(TintText::kEmptyValueFormat, name.c_str())
                                     : FormatTintText(TintText::kBadValueFormat, text.c_str(), name.c_str()));
            return;
        }
        values[i] = *value;
    }
    m_badEditId = 0;
    m_new.setRGB(values[0], values[1], values[2]);
    m_hasNew = true;
    ShowNewColor(Source::kEdits);
}

void TintDialog::OnOk()
{
    // The bad edit may be on the hidden page, since changing tabs does not clear m_badEditId.
    if (m_badEditId != 0)
    {
        // The message next to the edits says what is wrong; the user corrects it there.
        HWND edit = GetDlgItem(m_dialog, m_badEditId);
        // The page comes first: it makes the edit visible and puts the focus on red, which the
        // next call moves to the edit in question.
        ShowPage(Page::kTrueColor);
        SetFocus(edit);
        SendMessage(edit, EM_SETSEL, 0, -1);
        return;
    }
    m_result = m_hasNew ? m_new : m_settings.start;
    EndDialog(m_dialog, IDOK);
}

COLORREF TintDialog::NewRgb() const
{
    // Clamping keeps a component outside 0 to 255 from wrapping when it is narrowed to a byte: 300
    // gives 255, not 44.
    return RGB(Component(m_new.red()), Component(m_new.green()), Component(m_new.blue()));
}

// Brings the controls in line with m_new. `source` names where the change came from, and that
// control is not written back; kStart matches none of them, so everything is filled.
void TintDialog::ShowNewColor(Source source)
{
    const COLORREF color = NewRgb();
    const bool byIndex = m_hasNew && m_new.isByIndex();
    SendDlgItemMessage(m_dialog, kTintNewId, TCP_SETCOLOR, m_hasNew, static_cast<LPARAM>(color));
    // The formatted string is a temporary that lives until the call ends, so its c_str() must not
    // be kept beyond this statement.
    SetDlgItemText(m_dialog, kTintIndexTextId,
                   byIndex ? FormatTintText(TintText::kIndexColorFormat, m_new.colorIndex()).c_str()
                           : GetTintText(TintText::kNoIndexColor));
    SetDlgItemText(
        m_dialog, kTintIndexRgbTextId,
        m_hasNew ? FormatTintText(TintText::kRgbFormat, GetRValue(color), GetGValue(color), GetBValue(color)).c_str()
                 : L"");
    // -1 removes the grid's choice when the new colour has no index.
    if (source != Source::kGrid)
        SendDlgItemMessage(m_dialog, kTintGridId, TSG_SETCURSEL, static_cast<WPARAM>(byIndex ? m_new.colorIndex() : -1),
                           0);
    const HslColor hsl = RgbToHsl(color);
    if (source != Source::kField)
    {
        if (m_hasNew)
            SendDlgItemMessage(m_dialog, kTintFieldId, THS_SETMARKER, static_cast<WPARAM>(std::lround(hsl.hue) % 360),
                               static_cast<LPARAM>(std::lround(hsl.saturation * 1000)));
        else
            SendDlgItemMessage(m_dialog, kTintFieldId, THS_CLEARMARKER, 0, 0);
    }
    SetDlgItemText(m_dialog, kTintHslTextId,
                   m_hasNew
                       ? FormatTintText(TintText::kHslFormat, int(std::lround(hsl.hue)) % 360,
                                        int(std::lround(hsl.saturation * 100)), int(std::lround(hsl.luminance * 100)))
                             .c_str()
                       : L"");
    // While the user types, the edits are left alone, as rewriting them would turn "007" into "7"
    // and disturb the caret.
    if (source != Source::kEdits)
    {
        // The text that was no value is about to be overwritten, so OK must no longer be blocked
        // by it.
        m_badEditId = 0;
        ShowEditValues();
    }
    ShowMessage(L"");
}

void TintDialog::ShowEditValues()
{
    // Each write sends EN_CHANGE at once. Without the flag, OnEditsChanged would run after the
    // first write and combine the new red with the old green and blue into m_new.
    m_settingEdits = true;
    const COLORREF color = NewRgb();
    const int values[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
    for (int i = 0; i < 3; ++i)
    {
        if (m_hasNew)
            SetDlgItemInt(m_dialog, kComponentEdits[i], static_cast<UINT>(values[i]), FALSE);
        else
            SetDlgItemText(m_dialog, kComponentEdits[i], L"");
    }
    m_settingEdits = false;
}

void TintDialog::ShowMessage(const std::wstring& text) { SetDlgItemText(m_dialog, kTintMessageId, text.c_str()); }
