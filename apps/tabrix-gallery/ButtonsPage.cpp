/*
 * Fills a gallery page with working buttons, static texts, edits, a scroll bar and an up-down, and
 * reports what the user does to them through ShowEvent. OnCreate reads the client area and lays
 * out seven group boxes, each built with its contents by one Add function. Later messages arrive
 * in OnMessage: commands go to OnCommand and are told apart by control id, scrolling goes to
 * OnScroll, and up-down notifications are reported on the spot. The controls hold their own state
 * and are asked for it when needed; the page itself keeps only a count of pushes.
 */
#include "apps/tabrix-gallery/ButtonsPage.h"

#include "apps/tabrix-gallery/GalleryIds.h"
#include "platform/ctl/Button.h"
#include "platform/ctl/Edit.h"
#include "platform/ctl/ScrollBar.h"
#include "platform/ctl/Static.h"
#include "platform/ctl/UpDown.h"
#include "platform/win/Icon.h"

namespace
{

// Positions run from kScrollMin to kScrollMax inclusive. The page size is both the thumb's share
// of the track and the step of a click beside the thumb.
constexpr int kScrollMin = 0, kScrollMax = 100, kScrollPage = 10;
// Indexed by a radio button's id minus kRadioFirstId, so the order here must follow the ids. The
// loop in AddRadioGroup counts on three entries.
constexpr const wchar_t* kRadioNames[] = {L"Solid", L"Dashed", L"Dotted"};

class ButtonsPage : public GalleryPage
{
protected:
    void OnCreate() override
    {
        const CRect client = ClientRect();
        // The upper boxes stand in three columns 250 wide with gaps of 12: 12 to 262, 274 to 524
        // and 536 to 786.
        AddButtons(CRect(12, 8, 262, 200));
        AddStatics(CRect(274, 8, 524, 200));
        AddEdits(CRect(536, 8, 786, 200));
        AddRadioGroup(CRect(12, 212, 262, 340));
        AddScrollBar(CRect(274, 212, 524, 340));
        AddUpDown(CRect(536, 212, 786, 340));
        // The one box whose size depends on the client area, as measured at creation: in a client
        // 600 high it reaches from 352 to 560.
        AddMultiLineEdit(CRect(12, 352, 786, client.bottom - 40));
    }

    std::optional<LRESULT> OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        switch (msg)
        {
        case WM_COMMAND:
            // The low word of wParam is the control's id and the high word its notification code.
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_HSCROLL:
            // A scroll bar control passes its own window in lParam, while a window's built-in
            // scroll bar passes null, so this check lets only the demo bar through.
            if (reinterpret_cast<HWND>(lParam) == GetDlgItem(Hwnd(), kScrollBarId))
                OnScroll(LOWORD(wParam));
            return 0;
        case WM_NOTIFY: {
            // Every notification starts with an NMHDR, so the code can be read through this
            // pointer first; iPos and iDelta mean something only once it is UDN_DELTAPOS.
            const auto* nm = reinterpret_cast<const NMUPDOWN*>(lParam);
            if (nm->hdr.code == UDN_DELTAPOS)
                ShowEvent(Format(L"Up-down: UDN_DELTAPOS from %d by %d", nm->iPos, nm->iDelta));
            // Zero lets the up-down carry out the change; a nonzero answer to UDN_DELTAPOS would
            // cancel it.
            return 0;
        }
        default:
            return std::nullopt;
        }
    }

private:
    void AddButtons(const CRect& box)
    {
        AddControl(WC_BUTTON, L"Buttons", BS_GROUPBOX | WS_GROUP, box);
        const int x = box.left + 12, y = box.top + 24;
        // WS_GROUP opens a group that lasts until the next sibling with that style, so the arrow
        // keys stay among the buttons of this box.
        AddControl(WC_BUTTON, L"&Push me", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, CRect(x, y, x + 104, y + 26),
                   kPushButtonId);
        AddControl(WC_BUTTON, L"&Default", BS_DEFPUSHBUTTON | WS_TABSTOP, CRect(x + 114, y, x + 218, y + 26),
                   kDefaultButtonId);
        HWND disabled = AddControl(WC_BUTTON, L"Disabled", BS_PUSHBUTTON | WS_TABSTOP,
                                   CRect(x, y + 36, x + 104, y + 62), kDisabledButtonId);
        // The button keeps WS_TABSTOP, but keyboard navigation passes over a disabled window.
        EnableWindow(disabled, FALSE);
        AddControl(WC_BUTTON, L"&Check box", BS_AUTOCHECKBOX | WS_TABSTOP, CRect(x, y + 74, x + 218, y + 94),
                   kCheckBoxId);
        AddControl(WC_BUTTON, L"&Three states", BS_AUTO3STATE | WS_TABSTOP, CRect(x, y + 100, x + 218, y + 120),
                   kThreeStateId);
        // The button is found by id, so it must exist by now. From the indeterminate state the
        // first click leads to unchecked.
        CheckDlgButtonState(kThreeStateId, BST_INDETERMINATE);
    }

    void AddRadioGroup(const CRect& box)
    {
        AddControl(WC_BUTTON, L"Radio group (arrows move)", BS_GROUPBOX | WS_GROUP, box);
        for (int i = 0; i < 3; ++i)
        {
            const int y = box.top + 24 + i * 26;
            // Only the first button opens a group, which makes the three one set: checking one
            // clears the other two. The group box created next has WS_GROUP again and ends the
            // set.
            const DWORD first = i == 0 ? WS_GROUP | WS_TABSTOP : 0;
            AddControl(WC_BUTTON, kRadioNames[i], BS_AUTORADIOBUTTON | first,
                       CRect(box.left + 12, y, box.right - 12, y + 20), kRadioFirstId + i);
        }
        // One button is checked from the start, so the group always shows a choice.
        CheckDlgButtonState(kRadioFirstId, BST_CHECKED);
    }

    void AddStatics(const CRect& box)
    {
        AddControl(WC_BUTTON, L"Static text", BS_GROUPBOX | WS_GROUP, box);
        const int x = box.left + 12, right = box.right - 12;
        // y is the top of the next row; each step below is the height of the row just added plus a
        // gap, as in 32 + 8 for the wrapped label.
        int y = box.top + 24;
        AddLabel(L"A plain label that wraps onto a second line when it is too long.", CRect(x, y, right, y + 32));
        y += 40;
        AddControl(WC_STATIC, L"End ellipsis: a label much too long for the room it has been given",
                   SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, CRect(x, y, right, y + 18), kEllipsisId);
        y += 24;
        AddControl(WC_STATIC, L"/home/drafter/plot styles/black and grey/Grey sections with black outlines (A1).stb",
                   SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, CRect(x, y, right, y + 18), kPathEllipsisId);
        y += 26;
        HWND icon = AddControl(WC_STATIC, L"", SS_ICON, CRect(x, y, x + 32, y + 32), kIconId);
        // LoadIcon with a null instance gives a shared system icon, so the page must not destroy
        // it.
        SendMessage(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIcon(nullptr, IDI_INFORMATION)), 0);
        AddLabel(L"An icon in a static control", CRect(x + 42, y + 8, right, y + 26));
    }

    void AddScrollBar(const CRect& box)
    {
        AddControl(WC_BUTTON, L"Scroll bar control", BS_GROUPBOX | WS_GROUP, box);
        HWND bar = AddControl(WC_SCROLLBAR, L"", SBS_HORZ | WS_TABSTOP | WS_GROUP,
                              CRect(box.left + 12, box.top + 30, box.right - 12, box.top + 47), kScrollBarId);
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = kScrollMin;
        // The highest position a scroll bar reaches is nMax - nPage + 1. Here nMax is 100 + 10 - 1
        // = 109, and 109 - 10 + 1 = 100.
        si.nMax = kScrollMax + kScrollPage - 1;  // so that the last reachable position is kScrollMax
        si.nPage = kScrollPage;
        si.nPos = 40;
        SetScrollInfo(bar, SB_CTL, &si, TRUE);
        AddControl(WC_STATIC, L"", SS_LEFT | SS_NOPREFIX,
                   CRect(box.left + 12, box.top + 56, box.right - 12, box.top + 74), kScrollValueId);
        AddLabel(L"Arrows, the track and the thumb move it; so do the arrow keys when it has the focus.",
                 CRect(box.left + 12, box.top + 76, box.right - 12, box.bottom - 6));
        // Comes last because it reads the bar and writes the value label, so both must exist and
        // the position must be set.
        ShowScrollValue();
    }

    void AddEdits(const CRect& box)
    {
        AddControl(WC_BUTTON, L"Edit", BS_GROUPBOX | WS_GROUP, box);
        const int x = box.left + 12, right = box.right - 12;
        struct Field
        {
            const wchar_t* label;
            const wchar_t* text;
            DWORD style;
            int id;
        };
        const Field fields[] = {
            {L"&Single line:", L"Type here", ES_AUTOHSCROLL, kSingleEditId},
            {L"&Password:", L"secret", ES_AUTOHSCROLL | ES_PASSWORD, kPasswordEditId},
            {L"&Read-only (select and copy):", L"Monochrome.ctb", ES_AUTOHSCROLL | ES_READONLY, kReadOnlyEditId},
        };
        int y = box.top + 22;
        for (const Field& f : fields)
        {
            // The label goes directly before its edit because a label's mnemonic, such as Alt+S,
            // moves the focus to the next control that can take it.
            AddLabel(f.label, CRect(x, y, right, y + 18));
            AddControl(WC_EDIT, f.text, f.style | WS_BORDER | WS_TABSTOP | WS_GROUP, CRect(x, y + 18, right, y + 40),
                       f.id);
            // A row is 18 of label, 22 of edit and 16 of gap. With box.top at 8 the rows start at
            // 30, 86 and 142, and the last edit ends at 182.
            y += 56;
        }
    }

    void AddUpDown(const CRect& box)
    {
        AddControl(WC_BUTTON, L"Up-down", BS_GROUPBOX | WS_GROUP, box);
        const int x = box.left + 12, y = box.top + 24;
        AddLabel(L"&Copies (0 to 100):", CRect(x, y + 3, x + 120, y + 21));
        HWND buddy = AddControl(WC_EDIT, L"", ES_NUMBER | WS_BORDER | WS_TABSTOP | WS_GROUP,
                                CRect(x + 124, y, x + 204, y + 22), kSpinEditId);
        // UDS_SETBUDDYINT makes the up-down write its position into the buddy edit, and
        // UDS_ARROWKEYS lets Up and Down in that edit change it.
        HWND spin = AddControl(UPDOWN_CLASS, L"", UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS,
                               CRect(x + 204, y, x + 222, y + 22), kSpinId);
        // The order of these three messages matters: the buddy must be known before the position
        // is set, or the edit would not show 25, and the position is held to the range in force
        // when it arrives.
        SendMessage(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
        SendMessage(spin, UDM_SETRANGE32, 0, 100);
        SendMessage(spin, UDM_SETPOS32, 0, 25);
        AddLabel(L"Click the arrows, or press Up and Down in the edit.",
                 CRect(x, y + 34, box.right - 12, box.bottom - 6));
    }

    void AddMultiLineEdit(const CRect& box)
    {
        AddControl(WC_BUTTON, L"Multi-line edit", BS_GROUPBOX | WS_GROUP, box);
        // Without ES_AUTOHSCROLL long lines wrap. ES_WANTRETURN makes Return start a new line
        // instead of pressing the default button, and line breaks in the text must be \r\n.
        AddControl(WC_EDIT,
                   L"Pen assignments are kept per style. Lines wrap at the right edge of the box; Return starts a new "
                   L"line and the scroll bar follows the caret.\r\nSecond paragraph.\r\nThird line.\r\nFourth line."
                   L"\r\nFifth line.\r\nSixth line.\r\nSeventh line.",
                   ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP,
                   CRect(box.left + 12, box.top + 20, box.right - 12, box.bottom - 10), kMultiEditId);
    }

    // Unlike a click, BM_SETCHECK sends no BN_CLICKED, so setting a start state reports no event.
    // It also leaves the other buttons of a radio group as they are.
    void CheckDlgButtonState(int id, WPARAM state) { SendMessage(GetDlgItem(Hwnd(), id), BM_SETCHECK, state, 0); }
    // Gives the BST_ value: 0 for unchecked, 1 for checked, 2 for indeterminate.
    LRESULT CheckOf(int id) const { return SendMessage(GetDlgItem(Hwnd(), id), BM_GETCHECK, 0, 0); }

    // Each case tests the code as well as the id, since one control sends several kinds of
    // notification; an edit also reports EN_SETFOCUS and EN_UPDATE, for example.
    void OnCommand(int id, WORD code)
    {
        switch (id)
        {
        case kPushButtonId:
            if (code == BN_CLICKED)
                ShowEvent(Format(L"Push me: BN_CLICKED (%d times)", ++m_pushes));
            break;
        case kDefaultButtonId:
            if (code == BN_CLICKED)
                ShowEvent(L"Default: BN_CLICKED");
            break;
        case kCheckBoxId:
            // An automatic check box has already changed its state when BN_CLICKED arrives, so the
            // value read here is the new one.
            if (code == BN_CLICKED)
                ShowEvent(CheckOf(kCheckBoxId) == BST_CHECKED ? L"Check box: checked" : L"Check box: unchecked");
            break;
        case kThreeStateId:
            if (code == BN_CLICKED)
            {
                static constexpr const wchar_t* kStates[] = {L"unchecked", L"checked", L"indeterminate"};
                // The BST_ values 0, 1 and 2 are the indexes into kStates; the remainder keeps the
                // index inside the array.
                ShowEvent(Format(L"Three states: %ls", kStates[CheckOf(kThreeStateId) % 3]));
            }
            break;
        case kSingleEditId:
        case kPasswordEditId:
        case kMultiEditId:
            // Only the length is reported, so the password's text stays out of the event line. A
            // line break in the multi-line edit counts as two characters, \r and \n.
            if (code == EN_CHANGE)
                ShowEvent(
                    Format(L"%ls: EN_CHANGE, %d characters", EditName(id), static_cast<int>(ControlText(id).size())));
            break;
        case kSpinEditId:
            // Comes for typing and also when the up-down writes a new position into the edit.
            if (code == EN_CHANGE)
                ShowEvent(L"Up-down buddy: " + ControlText(kSpinEditId));
            break;
        default:
            // The radio ids form one unbroken range, so the distance from the first is the index
            // of the name: kRadioFirstId + 1 gives "Dashed".
            if (id >= kRadioFirstId && id <= kRadioLastId && code == BN_CLICKED)
                ShowEvent(Format(L"Radio group: %ls", kRadioNames[id - kRadioFirstId]));
            break;
        }
    }

    // An id other than the first two gets the multi-line name; OnCommand calls this for the three
    // edits only.
    static const wchar_t* EditName(int id)
    {
        return id == kSingleEditId     ? L"Single-line edit"
               : id == kPasswordEditId ? L"Password edit"
                                       : L"Multi-line edit";
    }

    // A scroll bar control only asks for movement and does not move its own thumb. This works out
    // the new position from the old one, stores it in the bar and then shows it.
    void OnScroll(WORD code)
    {
        HWND bar = GetDlgItem(Hwnd(), kScrollBarId);
        SCROLLINFO si;
        // SIF_ALL also fetches nTrackPos, which the thumb cases need.
        si.fMask = SIF_ALL;
        GetScrollInfo(bar, SB_CTL, &si);
        int pos = si.nPos;
        switch (code)
        {
        case SB_LINELEFT:
            pos -= 1;
            break;
        case SB_LINERIGHT:
            pos += 1;
            break;
        case SB_PAGELEFT:
            pos -= kScrollPage;
            break;
        case SB_PAGERIGHT:
            pos += kScrollPage;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // During a drag nPos still holds the old position. nTrackPos follows the thumb in full
            // 32 bits, while the message itself carries only 16.
            pos = si.nTrackPos;
            break;
        case SB_LEFT:
            pos = kScrollMin;
            break;
        case SB_RIGHT:
            pos = kScrollMax;
            break;
        default:
            return;  // SB_ENDSCROLL
        }
        // Steps may overshoot either end: a page left from 4 gives -6 and becomes 0, a page right
        // from 95 gives 105 and becomes 100.
        pos = pos < kScrollMin ? kScrollMin : pos > kScrollMax ? kScrollMax : pos;
        // Must come before ShowScrollValue, which reads the position back from the bar.
        SetScrollPos(bar, SB_CTL, pos, TRUE);
        ShowScrollValue();
        ShowEvent(Format(L"Scroll bar: WM_HSCROLL code %d, position %d", code, pos));
    }

    void ShowScrollValue()
    {
        const int pos = GetScrollPos(GetDlgItem(Hwnd(), kScrollBarId), SB_CTL);
        SetWindowText(GetDlgItem(Hwnd(), kScrollValueId), Format(L"Position: %d (0 to %d)", pos, kScrollMax).c_str());
    }

    // Raised inside the report in OnCommand, so the first click already shows 1.
    int m_pushes = 0;
};

}  // namespace

std::unique_ptr<GalleryPage> MakeButtonsPage() { return std::make_unique<ButtonsPage>(); }
