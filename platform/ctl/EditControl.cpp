/*
 * Runs a text edit window. Messages enter through Proc; Handle offers each one to
 * HandleEditMessage first and then deals with the rest. The text is one string, m_text, and the
 * selection is two indices into it, m_anchor and m_caret, which are equal when nothing is
 * selected. Typing, pasting and deleting all go through ReplaceSelection, which lays the text out
 * again, stores it in the window and notifies the parent. m_layout is derived from the text, so
 * Relayout has to follow a change of text, font, size or margins before positions are asked for.
 */
#include "platform/ctl/EditControl.h"

#include <algorithm>
#include <cwctype>

#include "platform/base/Utf.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/ctl/ScrollBar.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/FontFace.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/ole/Clipboard.h"
#include "platform/ole/GlobalMemory.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowState.h"

namespace
{
// WM_TIMER tells the two timers of the window apart by these ids, so they must differ.
constexpr UINT_PTR kCaretTimer = 0x4543;
constexpr UINT_PTR kDragTimer = 0x4544;
constexpr int kWheelLines = 3;

void Register() { EditControl::RegisterClass(); }
// A static object: its constructor hands Register to the control registry during static
// initialisation.
const ControlClassRegistrar kRegistrar(&Register);

// Punctuation counts as part of a word, so "a.b c" has the two words "a.b" and "c".
bool IsWordChar(wchar_t c) { return !std::iswspace(c) && c != L'\r' && c != L'\n'; }

// GetKeyState reports a held key in the high bit, which makes its signed result negative.
bool KeyDown(int vk) { return GetKeyState(vk) < 0; }

// Puts a zero-terminated copy of the text on the clipboard. The memory block belongs to this
// function until SetClipboardData succeeds; from then on the clipboard owns it, so it is freed
// only on the paths that fail.
void PutTextOnClipboard(HWND owner, const std::wstring& text)
{
    // CF_UNICODETEXT holds 16-bit units, so the block is sized from the converted text, with one
    // more unit for the terminator.
    const std::u16string units = WideToUtf16(text);
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, (units.size() + 1) * sizeof(char16_t));
    if (!mem)
        return;
    if (auto* p = static_cast<char16_t*>(GlobalLock(mem)))
    {
        std::copy(units.begin(), units.end(), p);
        p[units.size()] = 0;
        GlobalUnlock(mem);
    }
    if (!OpenClipboard(owner))
    {
        GlobalFree(mem);
        return;
    }
    // Drops what the clipboard held in other formats, which would otherwise stay beside the new
    // text.
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, mem))
        GlobalFree(mem);
    CloseClipboard();
}

// Returns nullopt when there is no Unicode text or the clipboard cannot be opened, so Paste can
// tell that from an empty text.
std::optional<std::wstring> TextFromClipboard(HWND owner)
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner))
        return std::nullopt;
    std::optional<std::wstring> text;
    // This handle stays the clipboard's property: it is locked and read here but not freed.
    if (HGLOBAL mem = GetClipboardData(CF_UNICODETEXT))
    {
        const std::size_t units = GlobalSize(mem) / sizeof(char16_t);
        if (const auto* p = static_cast<const char16_t*>(GlobalLock(mem)))
        {
            // A global block can be larger than was asked for, so its size is only an upper bound;
            // the text ends at the first zero or at the end of the block.
            std::size_t n = 0;
            while (n < units && p[n])
                ++n;
            text = Utf16ToWide(std::u16string_view(p, n));
            GlobalUnlock(mem);
        }
    }
    CloseClipboard();
    return text;
}
}  // namespace

void EditControl::RegisterClass()
{
    WNDCLASS wc;
    // Without CS_DBLCLKS the window would get a second WM_LBUTTONDOWN in place of
    // WM_LBUTTONDBLCLK, and a double click would not select a word.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &EditControl::Proc;
    wc.lpszClassName = WC_EDIT;
    wc.hCursor = LoadCursor(nullptr, IDC_IBEAM);
    ::RegisterClass(&wc);
}

EditControl::EditControl(HWND hwnd) : m_hwnd(hwnd) {}

LRESULT EditControl::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StateWindowProc<EditControl>(hwnd, msg, wParam, lParam);
}

DWORD EditControl::Style() const { return static_cast<DWORD>(GetWindowLongPtr(m_hwnd, GWL_STYLE)); }

// Sends WM_COMMAND and returns once the parent has handled it. The parent's handler may destroy
// this window, so code that goes on to use the control afterwards has to look at m_destroyed
// again.
void EditControl::Notify(WORD code)
{
    if (m_destroyed)
        return;
    HWND parent = GetParent(m_hwnd);
    if (!parent)
        return;
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(m_hwnd)), code),
                reinterpret_cast<LPARAM>(m_hwnd));
}

// ---- Text changes ----

std::wstring EditControl::Filter(std::wstring text) const
{
    const DWORD style = Style();
    if (!Multi())
    {
        // A single line keeps what comes before the first line break.
        const auto cut = text.find_first_of(L"\r\n");
        // "ab\r\ncd" becomes "ab".
        if (cut != std::wstring::npos)
            text.resize(cut);
    }
    // Both conversions map one character to one character, so the length and the indices stay
    // valid.
    if (style & ES_UPPERCASE)
        std::transform(text.begin(), text.end(), text.begin(),
                       [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    if (style & ES_LOWERCASE)
        std::transform(text.begin(), text.end(), text.begin(),
                       [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

// Replaces the selection with `insert`, leaves the caret behind it and returns whether the text
// changed. An empty `insert` deletes the selection. Filtering comes first because it can shorten
// the text, and the limit must be tested against what will really go in.
bool EditControl::ReplaceSelection(std::wstring insert, bool canUndo, Change kind)
{
    insert = Filter(std::move(insert));
    const int start = SelStart(), end = SelEnd();
    // The selected characters are about to go, so their space counts as free: with a limit of 10,
    // a length of 8 and 3 selected, 5 characters fit.
    const long long room = static_cast<long long>(m_limit) - (Length() - (end - start));
    bool refused = false;
    if (static_cast<long long>(insert.size()) > room)
    {
        // The room is negative when the text was set longer than the limit; it then counts as 0.
        // What fits is still inserted, and EN_MAXTEXT reports the rest.
        insert.resize(static_cast<std::size_t>(std::max(0LL, room)));
        refused = true;
    }
    // With nothing to insert and nothing selected, the text, the undo step and the modified flag
    // all stay as they are.
    if (insert.empty() && start == end)
    {
        if (refused)
            Notify(EN_MAXTEXT);
        return false;
    }
    // Characters typed one after another share the snapshot taken before the first, so one undo
    // removes the whole run. Typing over a selection starts a new step, since the replaced text
    // has to be saved.
    const bool continuesTyping = kind == Change::Typing && m_typingRun && start == end && m_undo;
    if (canUndo && !continuesTyping)
        m_undo = Snapshot{m_text, m_anchor, m_caret};
    // A change that cannot be undone also drops the older snapshot, which would otherwise restore
    // a text from before this change.
    if (!canUndo)
        m_undo.reset();
    // Whether the text fits is known only after it has been laid out, so the old text is kept for
    // going back.
    const std::wstring before = m_text;
    m_text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), insert);
    const int caret = start + static_cast<int>(insert.size());
    m_anchor = m_caret = caret;
    Relayout();
    if (!Multi() && !(Style() & ES_AUTOHSCROLL) && m_layout.LineWidth(0) > FormatRect().Width())
    {
        // Without automatic scrolling a single line holds only what fits.
        m_text = before;
        m_anchor = start;
        m_caret = end;
        Relayout();
        Notify(EN_MAXTEXT);
        return false;
    }
    m_typingRun = kind == Change::Typing;
    m_modified = true;
    // Stores the text as the window's text through the default procedure. Sending WM_SETTEXT to
    // the window itself would end in SetText, which resets the caret and the undo step.
    DefWindowProc(m_hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_text.c_str()));
    ScrollCaretIntoView();
    ShowCaretNow();
    InvalidateRect(m_hwnd, nullptr, FALSE);
    // The parent is told last, when text, layout and caret agree, because it may query or change
    // the control from its handler.
    Notify(EN_UPDATE);
    Notify(EN_CHANGE);
    if (refused)
        Notify(EN_MAXTEXT);
    return true;
}

// Replaces the whole text on the program's behalf: the caret and the scroll position go back to
// the start, and the undo step and the modified flag are cleared. m_limit is not applied here; it
// restricts ReplaceSelection only.
void EditControl::SetText(const std::wstring& text)
{
    m_text = Filter(text);
    m_anchor = m_caret = 0;
    m_undo.reset();
    m_typingRun = false;
    m_modified = false;
    m_scrollX = 0;
    m_topLine = 0;
    DefWindowProc(m_hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_text.c_str()));
    Relayout();
    InvalidateRect(m_hwnd, nullptr, FALSE);
    // A multi-line edit does not report text set by its program.
    if (!Multi())
    {
        Notify(EN_UPDATE);
        Notify(EN_CHANGE);
    }
}

void EditControl::Undo()
{
    if (!m_undo)
        return;
    // Taken before the fields are overwritten, so the two states swap: with the text "abc" and the
    // snapshot "ab", the text becomes "ab" and the snapshot "abc".
    Snapshot redo{m_text, m_anchor, m_caret};
    m_text = m_undo->text;
    m_anchor = m_undo->anchor;
    m_caret = m_undo->caret;
    // Undoing again takes the undo back.
    m_undo = std::move(redo);
    // The next typed character must take its own snapshot and not join the run that was just
    // undone.
    m_typingRun = false;
    m_modified = true;
    DefWindowProc(m_hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_text.c_str()));
    Relayout();
    ScrollCaretIntoView();
    InvalidateRect(m_hwnd, nullptr, FALSE);
    Notify(EN_UPDATE);
    Notify(EN_CHANGE);
}

// ---- Selection ----

void EditControl::SetSelection(int anchor, int caret)
{
    anchor = std::clamp(anchor, 0, Length());
    caret = std::clamp(caret, 0, Length());
    // Never between the two characters of a line break.
    auto fix = [&](int i) {
        // In "a\r\nb" index 2 lies inside the break and becomes 1.
        return (i > 0 && i < Length() && m_text[i] == L'\n' && m_text[i - 1] == L'\r') ? i - 1 : i;
    };
    anchor = fix(anchor);
    caret = fix(caret);
    // Returning early also keeps a typing run going when the caret is set to where it already is.
    if (anchor == m_anchor && caret == m_caret)
        return;
    m_anchor = anchor;
    m_caret = caret;
    m_typingRun = false;
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

// With `extend` the anchor stays and the selection grows or shrinks towards `index`; otherwise
// both ends move there and the selection is gone.
void EditControl::MoveCaret(int index, bool extend)
{
    SetSelection(extend ? m_anchor : index, index);
    ScrollCaretIntoView();
    ShowCaretNow();
}

// Skips blanks to the left and then the word before them: in "one two  " index 9 goes to 7 and
// then to 4.
int EditControl::WordLeft(int index) const
{
    while (index > 0 && !IsWordChar(m_text[index - 1]))
        --index;
    while (index > 0 && IsWordChar(m_text[index - 1]))
        --index;
    return index;
}

// Skips the rest of the word and then the blanks, ending at the start of the next word: in "one
// two" index 1 goes to 3 and then to 4.
int EditControl::WordRight(int index) const
{
    const int n = Length();
    while (index < n && IsWordChar(m_text[index]))
        ++index;
    while (index < n && !IsWordChar(m_text[index]))
        ++index;
    return index;
}

// Selects the word around `index`, without the blanks after it. On a blank right behind a word
// that word is taken: index 3 in "one two" selects 0 to 3. With blanks on both sides it only
// places the caret.
void EditControl::SelectWordAt(int index)
{
    const int n = Length();
    int start = std::clamp(index, 0, n), end = start;
    if (start < n && IsWordChar(m_text[start]))
    {
        while (start > 0 && IsWordChar(m_text[start - 1]))
            --start;
        while (end < n && IsWordChar(m_text[end]))
            ++end;
    }
    else if (start > 0 && IsWordChar(m_text[start - 1]))
    {
        while (start > 0 && IsWordChar(m_text[start - 1]))
            --start;
    }
    SetSelection(start, end);
    ScrollCaretIntoView();
}

// ---- Input ----

void EditControl::OnChar(wchar_t ch)
{
    // Commands come before the read-only test so that Ctrl+A and Ctrl+C work in a read-only edit;
    // the cut, paste and undo handlers test for read-only themselves. Sent as messages, they also
    // pass through a subclass of the window.
    switch (ch)
    {
    case 0x01:
        SetSelection(0, Length());
        return;  // Ctrl+A
    case 0x03:
        SendMessage(m_hwnd, WM_COPY);
        return;  // Ctrl+C
    case 0x16:
        SendMessage(m_hwnd, WM_PASTE);
        return;  // Ctrl+V
    case 0x18:
        SendMessage(m_hwnd, WM_CUT);
        return;  // Ctrl+X
    case 0x1A:
        SendMessage(m_hwnd, WM_UNDO);
        return;  // Ctrl+Z
    default:
        break;
    }
    if (ReadOnly())
        return;
    // Backspace arrives as \b and Ctrl+Backspace as 0x7F, which deletes back to the start of the
    // word. The range is selected first and then replaced by nothing, so undo brings the
    // characters back selected.
    if (ch == L'\b' || ch == 0x7F)
    {
        if (SelStart() == SelEnd())
        {
            if (m_caret == 0)
                return;
            int from = ch == 0x7F ? WordLeft(m_caret) : m_caret - 1;
            // A line break is deleted as a whole: behind "\r\n" the range grows to take in the \r.
            if (from > 0 && m_text[from] == L'\n' && m_text[from - 1] == L'\r')
                --from;
            SetSelection(from, m_caret);
        }
        ReplaceSelection(L"", true, Change::Other);
        return;
    }
    if (ch == L'\r' || ch == L'\n')
    {
        // Return is stored as the pair \r\n, whichever of the two characters arrived. A
        // single-line edit ignores it.
        if (Multi())
            ReplaceSelection(L"\r\n", true, Change::Other);
        return;
    }
    if (ch == L'\t')
    {
        if (Multi())
            ReplaceSelection(L"\t", true, Change::Typing);
        return;
    }
    // Other control characters, such as Escape (0x1B), are not text.
    if (ch < 0x20)
        return;
    if ((Style() & ES_NUMBER) && !(ch >= L'0' && ch <= L'9'))
        return;
    ReplaceSelection(std::wstring(1, ch), true, Change::Typing);
}

// Returns whether the key was used; Handle passes an unused one to the default procedure. Keys
// that have no effect in the current state, such as Delete in a read-only edit, still count as
// used.
bool EditControl::OnKeyDown(UINT vk)
{
    const bool shift = KeyDown(VK_SHIFT), ctrl = KeyDown(VK_CONTROL);
    const int line = m_layout.LineOf(m_caret);
    const auto& lines = m_layout.Lines();
    // Finds the index on another line nearest to the caret's x, so vertical moves keep the
    // horizontal position and not the character count. Lines beyond the first or last are clamped.
    auto toLine = [&](int target) {
        target = std::clamp(target, 0, m_layout.LineCount() - 1);
        return m_layout.IndexAt(target, m_layout.XOf(m_caret));
    };
    switch (vk)
    {
    case VK_LEFT:
    case VK_RIGHT: {
        const bool left = vk == VK_LEFT;
        // A plain arrow key first collapses the selection to its edge: with 3 to 7 selected, Left
        // goes to 3 and Right to 7.
        if (!shift && SelStart() != SelEnd() && !ctrl)
        {
            MoveCaret(left ? SelStart() : SelEnd(), false);
            return true;
        }
        int to = left ? (ctrl ? WordLeft(m_caret) : m_caret - 1) : (ctrl ? WordRight(m_caret) : m_caret + 1);
        // Steps over both characters of a break. Otherwise SetSelection would pull the caret back
        // in front of the \r, and Right could never leave the line.
        if (!left && to < Length() && to > 0 && m_text[to] == L'\n' && m_text[to - 1] == L'\r')
            ++to;
        MoveCaret(std::clamp(to, 0, Length()), shift);
        return true;
    }
    case VK_UP:
    case VK_DOWN:
        // A single line has nowhere to go up or down, so these keys act as Left and Right, with
        // the same Shift and Ctrl handling.
        if (!Multi())
            return OnKeyDown(vk == VK_UP ? VK_LEFT : VK_RIGHT);
        MoveCaret(toLine(line + (vk == VK_UP ? -1 : 1)), shift);
        return true;
    case VK_PRIOR:
    case VK_NEXT:
        if (!Multi())
            return true;
        MoveCaret(toLine(line + (vk == VK_PRIOR ? -1 : 1) * std::max(1, VisibleLines())), shift);
        return true;
    case VK_HOME:
        MoveCaret(ctrl ? 0 : lines[line].start, shift);
        return true;
    case VK_END: {
        const auto& l = lines[line];
        // `end == next` means that no break characters separate the lines, so this is a wrap. With
        // start 0, length 6 and next 6, index 6 already belongs to the following line, and End
        // stops at 5.
        int end = l.start + l.length;
        // At a wrap, the end of a line is before its trailing space.
        if (end == l.next && line + 1 < m_layout.LineCount() && l.length > 0)
            --end;
        MoveCaret(ctrl ? Length() : end, shift);
        return true;
    }
    case VK_DELETE:
        if (shift)
        {
            SendMessage(m_hwnd, WM_CUT);
            return true;
        }
        if (ReadOnly())
            return true;
        if (SelStart() == SelEnd())
        {
            if (m_caret >= Length())
                return true;
            int to = ctrl ? WordRight(m_caret) : m_caret + 1;
            // Takes the \n together with the \r. Otherwise SetSelection would move `to` back onto
            // the caret and leave nothing to delete.
            if (to < Length() && m_text[to] == L'\n' && m_text[to - 1] == L'\r')
                ++to;
            SetSelection(m_caret, to);
        }
        ReplaceSelection(L"", true, Change::Other);
        return true;
    case VK_INSERT:
        if (ctrl)
            SendMessage(m_hwnd, WM_COPY);
        else if (shift)
            SendMessage(m_hwnd, WM_PASTE);
        return true;
    default:
        return false;
    }
}

void EditControl::OnButtonDown(CPoint client, bool doubleClick)
{
    if (GetFocus() != m_hwnd)
        SetFocus(m_hwnd);
    // SetFocus runs the focus handlers of this window and of others before it returns, and one of
    // them may have destroyed this window.
    if (m_destroyed)
        return;
    const int index = IndexAt(client);
    if (doubleClick)
    {
        SelectWordAt(index);
        return;
    }
    MoveCaret(index, KeyDown(VK_SHIFT));
    // Starts a drag. The capture keeps mouse moves coming outside the window, and the timer
    // repeats the move while the pointer rests. A double click returns before this, so it does not
    // begin a drag.
    m_mouseDown = true;
    SetCapture(m_hwnd);
    SetTimer(m_hwnd, kDragTimer, 100, nullptr);
}

void EditControl::OnMouseMove(CPoint client)
{
    if (!m_mouseDown)
        return;
    MoveCaret(IndexAt(client), true);
}

void EditControl::Copy()
{
    // The copy would be taken from m_text, which holds the real characters of a password and not
    // the mask.
    if ((Style() & ES_PASSWORD) || SelStart() == SelEnd())
        return;
    PutTextOnClipboard(
        m_hwnd, m_text.substr(static_cast<std::size_t>(SelStart()), static_cast<std::size_t>(SelEnd() - SelStart())));
}

void EditControl::Cut()
{
    // The password test is repeated here because Copy would return without copying, and the text
    // would then be deleted all the same.
    if ((Style() & ES_PASSWORD) || ReadOnly() || SelStart() == SelEnd())
        return;
    Copy();
    ReplaceSelection(L"", true, Change::Other);
}

void EditControl::Paste()
{
    if (ReadOnly())
        return;
    std::optional<std::wstring> text = TextFromClipboard(m_hwnd);
    if (!text)
        return;
    // ES_NUMBER is applied to typed and pasted text but not in Filter: pasting "a12-3" inserts
    // "123".
    if (Style() & ES_NUMBER)
        std::erase_if(*text, [](wchar_t c) { return !(c >= L'0' && c <= L'9'); });
    ReplaceSelection(*text, true, Change::Other);
}

// ---- Layout and scrolling ----

FontFace& EditControl::Face() const
{
    // The default procedure keeps the font from WM_SETFONT, so it is asked for each time and no
    // second copy can get out of date.
    auto font = reinterpret_cast<HFONT>(SendMessage(m_hwnd, WM_GETFONT, 0, 0));
    return CFont::FaceOf(font ? font : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

// At least 1, because the height is used as a divisor.
int EditControl::LineHeight() const { return std::max(1, Face().Height()); }

// The part of the client area that text is laid out in. A single line is centred vertically: a
// client height of 25 and a line height of 15 move the top down by 5. Margins wider than the
// window give a width of 0, not a negative one.
CRect EditControl::FormatRect() const
{
    CRect client;
    GetClientRect(m_hwnd, client);
    client.left += m_leftMargin;
    client.right -= m_rightMargin;
    if (Multi())
        client.top += 1;
    else
        client.top += std::max(0, (client.Height() - LineHeight()) / 2);
    if (client.right < client.left)
        client.right = client.left;
    return client;
}

// Rebuilds the shown text and the line table from m_text, then fits the first visible line and the
// scroll bars to them.
void EditControl::Relayout()
{
    // The mask has one character for each character of the text, so an index means the same in
    // m_shown, m_text and the layout.
    if (Style() & ES_PASSWORD)
        m_shown.assign(m_text.size(), m_passwordChar);
    else
        m_shown = m_text;
    // A width of 0 is passed when lines do not wrap; the minimum of 1 keeps a very narrow window
    // from being taken for that case.
    m_layout.Build(m_shown, Face(), Wraps() ? std::max(1, FormatRect().Width()) : 0, Multi());
    // The text may have become shorter than the old scroll position.
    m_topLine = std::clamp(m_topLine, 0, std::max(0, m_layout.LineCount() - 1));
    UpdateScrollBars();
}

int EditControl::VisibleLines() const
{
    CRect format = FormatRect();
    return std::max(1, format.Height() / LineHeight());
}

// Gives the top left corner of a character in client coordinates, with scrolling and alignment
// included. The result lies outside the window for text that is scrolled out.
CPoint EditControl::PosOf(int index) const
{
    const CRect format = FormatRect();
    const int line = m_layout.LineOf(index);
    int x = format.left + m_layout.XOf(index) - m_scrollX;
    const DWORD align = Style() & (ES_CENTER | ES_RIGHT);
    // Alignment shares out the unused width of the line: in a width of 200, a line of 120 leaves
    // 80, so centred text moves by 40 and right-aligned text by 80. A line wider than the area is
    // not shifted.
    const int spare = format.Width() - m_layout.LineWidth(line);
    if (spare > 0 && (!Multi() || Wraps() || !(Style() & ES_AUTOHSCROLL)))
    {
        if (align == ES_CENTER)
            x += spare / 2;
        else if (align == ES_RIGHT)
            x += spare;
    }
    return CPoint(x, format.top + (line - m_topLine) * LineHeight());
}

int EditControl::IndexAt(CPoint client) const
{
    const CRect format = FormatRect();
    int line = m_topLine + (client.y - format.top) / LineHeight();
    // Integer division rounds towards zero, so a point just above the text would count as the top
    // line. Naming the line before it lets a drag above the window scroll up.
    if (client.y < format.top)
        line = m_topLine - 1;
    line = std::clamp(line, 0, m_layout.LineCount() - 1);
    // The start of the line already includes scrolling and alignment, so subtracting it leaves the
    // x within the line.
    const int lineX = PosOf(m_layout.Lines()[line].start).x;
    return m_layout.IndexAt(line, client.x - lineX);
}

void EditControl::ScrollCaretIntoView()
{
    const CRect format = FormatRect();
    const int width = format.Width();
    bool changed = false;
    if (!Wraps() && (Style() & ES_AUTOHSCROLL))
    {
        const int x = m_layout.XOf(m_caret);
        // Scrolling goes a third of the width further than needed, so the view does not move with
        // each character. With width 90, scroll 0 and the caret at 100, scroll becomes 40 and the
        // caret appears at 60.
        const int third = std::max(1, width / 3);
        int scroll = m_scrollX;
        if (x < scroll)
            scroll = std::max(0, x - third);
        else if (x >= scroll + width)
            scroll = x - width + third;
        // Nothing is scrolled out when the whole line fits.
        if (m_layout.LineWidth(m_layout.LineOf(m_caret)) < width && !Multi())
            scroll = 0;
        changed |= scroll != m_scrollX;
        m_scrollX = scroll;
    }
    if (Multi())
    {
        const int line = m_layout.LineOf(m_caret);
        const int visible = VisibleLines();
        int top = m_topLine;
        if (line < top)
            top = line;
        else if (line >= top + visible)
            top = line - visible + 1;
        changed |= top != m_topLine;
        m_topLine = top;
    }
    if (changed)
    {
        UpdateScrollBars();
        InvalidateRect(m_hwnd, nullptr, FALSE);
    }
}

void EditControl::ScrollLines(int delta, bool byUser)
{
    if (!Multi())
        return;
    // The last position has the last line at the bottom of the window, so callers may ask for too
    // much and still end at a valid line.
    const int top = std::clamp(m_topLine + delta, 0, std::max(0, m_layout.LineCount() - VisibleLines()));
    if (top == m_topLine)
        return;
    // Only scrolling by the user is reported, and before the view moves. The handler may destroy
    // the window, hence the test that follows.
    if (byUser)
        Notify(EN_VSCROLL);
    if (m_destroyed)
        return;
    m_topLine = top;
    UpdateScrollBars();
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void EditControl::UpdateScrollBars()
{
    if (Multi() && (Style() & WS_HSCROLL))
    {
        int widest = 0;
        for (int line = 0; line < m_layout.LineCount(); ++line)
            widest = std::max(widest, m_layout.LineWidth(line));
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        si.nMax = widest + 1;  // room for the caret after the last character
        si.nPage = static_cast<UINT>(std::max(1, FormatRect().Width()));
        si.nPos = m_scrollX;
        SetScrollInfo(m_hwnd, SB_HORZ, &si, TRUE);
    }
    if (!(Style() & WS_VSCROLL))
        return;
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    // A scroll bar stops at nMax - nPage + 1, which matches the clamp in ScrollLines: 20 lines
    // with 8 visible give nMax 19, page 8 and a last position of 12.
    si.nMax = std::max(0, m_layout.LineCount() - 1);
    si.nPage = static_cast<UINT>(VisibleLines());
    si.nPos = m_topLine;
    SetScrollInfo(m_hwnd, SB_VERT, &si, TRUE);
}

void EditControl::ScrollColumns(int delta, bool byUser)
{
    if (!Multi() || Wraps())
        return;
    int widest = 0;
    for (int line = 0; line < m_layout.LineCount(); ++line)
        widest = std::max(widest, m_layout.LineWidth(line));
    // The same end position as the horizontal scroll bar reaches: its range covers widest + 2
    // pixels, less one page.
    const int x = std::clamp(m_scrollX + delta, 0, std::max(0, widest + 2 - FormatRect().Width()));
    if (x == m_scrollX)
        return;
    if (byUser)
        Notify(EN_HSCROLL);
    if (m_destroyed)
        return;
    m_scrollX = x;
    UpdateScrollBars();
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void EditControl::OnHScroll(WORD code)
{
    const int column = std::max(1, Face().AveCharWidth());
    const int page = std::max(1, FormatRect().Width());
    switch (code)
    {
    case SB_LINELEFT:
        ScrollColumns(-column, true);
        break;
    case SB_LINERIGHT:
        ScrollColumns(column, true);
        break;
    case SB_PAGELEFT:
        ScrollColumns(-page, true);
        break;
    case SB_PAGERIGHT:
        ScrollColumns(page, true);
        break;
    case SB_LEFT:
        ScrollColumns(-m_scrollX, true);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO si;
        // The 32-bit track position is read from the scroll bar, since the position in the message
        // itself has only 16 bits.
        si.fMask = SIF_TRACKPOS;
        if (GetScrollInfo(m_hwnd, SB_HORZ, &si))
            ScrollColumns(si.nTrackPos - m_scrollX, true);
        break;
    }
    default:
        break;
    }
}

void EditControl::OnVScroll(WORD code)
{
    switch (code)
    {
    case SB_LINEUP:
        ScrollLines(-1, true);
        break;
    case SB_LINEDOWN:
        ScrollLines(1, true);
        break;
    case SB_PAGEUP:
        ScrollLines(-VisibleLines(), true);
        break;
    case SB_PAGEDOWN:
        ScrollLines(VisibleLines(), true);
        break;
    case SB_TOP:
        ScrollLines(-m_topLine, true);
        break;
    case SB_BOTTOM:
        // Deliberately more than enough; ScrollLines clamps it to the last position.
        ScrollLines(m_layout.LineCount(), true);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO si;
        si.fMask = SIF_TRACKPOS;
        if (GetScrollInfo(m_hwnd, SB_VERT, &si))
            ScrollLines(si.nTrackPos - m_topLine, true);
        break;
    }
    default:
        break;
    }
}

// Makes the caret visible at once and restarts the blink timer, so it stays lit for a full
// interval after each move or keystroke. Without the focus there is no caret to show.
void EditControl::ShowCaretNow()
{
    if (GetFocus() != m_hwnd)
        return;
    m_caretOn = true;
    SetTimer(m_hwnd, kCaretTimer, kCaretBlinkMs, nullptr);
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

// ---- Drawing ----

void EditControl::Paint()
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(m_hwnd, &ps);
    CDC* dc = CDC::FromHandle(hdc);
    if (dc)
    {
        CRect client;
        GetClientRect(m_hwnd, client);
        auto font = reinterpret_cast<HFONT>(SendMessage(m_hwnd, WM_GETFONT, 0, 0));
        dc->SelectObject(font ? font : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
        // Read-only and disabled edits take the colours of static text.
        const bool staticLook = ReadOnly() || !IsWindowEnabled(m_hwnd);
        const UINT ctlMsg = staticLook ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
        LRESULT brush = 0;
        // The parent may set text colours on the DC while it chooses the brush, so this comes
        // before any text is drawn. Without a brush from the parent the default procedure supplies
        // one.
        if (HWND parent = GetParent(m_hwnd))
            brush = SendMessage(parent, ctlMsg, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(m_hwnd));
        if (!brush)
            brush = DefWindowProc(m_hwnd, ctlMsg, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(m_hwnd));
        if (brush)
            FillRect(hdc, client, reinterpret_cast<HBRUSH>(brush));
        // Set after the parent's answer, so that a disabled edit is grey whatever colour the
        // parent chose.
        if (!IsWindowEnabled(m_hwnd))
            dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
        const CRect format = FormatRect();
        // Keeps horizontally scrolled text out of the margins.
        dc->IntersectClipRect(CRect(format.left, client.top, format.right, client.bottom));
        const bool focused = GetFocus() == m_hwnd;
        const bool showSelection = focused || (Style() & ES_NOHIDESEL);
        // One line more than fits completely, so that a partly visible line at the bottom is drawn
        // too.
        const int last = std::min(m_layout.LineCount() - 1, m_topLine + VisibleLines());
        for (int line = m_topLine; line <= last; ++line)
            PaintLine(*dc, line, format.top + (line - m_topLine) * LineHeight(), format, showSelection);
        if (focused && m_caretOn)
        {
            const CPoint p = PosOf(m_caret);
            dc->FillSolidRect(CRect(p.x, p.y, p.x + 1, p.y + LineHeight()), dc->GetTextColor());
        }
    }
    EndPaint(m_hwnd, &ps);
}

// Draws a line in up to three runs: before, inside and after the selection. Runs that turn out
// empty are skipped.
void EditControl::PaintLine(CDC& dc, int line, int y, const CRect& format, bool showSelection)
{
    const EditLayout::Line& l = m_layout.Lines()[static_cast<std::size_t>(line)];
    const int x0 = PosOf(l.start).x;
    // The selection is cut to this line. When it is not shown, both ends are the line's start, so
    // the last run draws the whole line in the normal colour.
    const int selStart = showSelection ? std::clamp(SelStart(), l.start, l.start + l.length) : l.start;
    const int selEnd = showSelection ? std::clamp(SelEnd(), l.start, l.start + l.length) : l.start;
    const COLORREF text = dc.GetTextColor();
    dc.SetBkMode(TRANSPARENT);
    auto run = [&](int from, int to, bool selected) {
        if (to <= from)
            return;
        const int xa = x0 + m_layout.XOf(from) - m_layout.XOf(l.start);
        int xb = x0 + m_layout.XOf(to) - m_layout.XOf(l.start);
        // At a wrap the end index belongs to the next line, where XOf would measure it from that
        // line's start; the line's own width gives the right edge instead.
        if (to == l.start + l.length && m_layout.LineOf(to) != line)
            xb = x0 + m_layout.LineWidth(line);
        if (selected)
        {
            dc.FillSolidRect(CRect(xa, y, xb, y + LineHeight()), GetSysColor(COLOR_HIGHLIGHT));
            dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        }
        else
        {
            dc.SetTextColor(text);
        }
        // Tabs are drawn as space.
        std::wstring piece = m_shown.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
        // Splits the run at tabs and draws the pieces between them, taking each x from the layout.
        // For "ab\tc", "ab" is drawn at the start, x moves to the position behind the tab, and "c"
        // is drawn there.
        int x = xa;
        std::size_t begin = 0;
        for (std::size_t i = 0; i <= piece.size(); ++i)
        {
            if (i < piece.size() && piece[i] != L'\t')
                continue;
            if (i > begin)
                dc.TextOut(x, y, piece.c_str() + begin, static_cast<int>(i - begin));
            x = xa + m_layout.XOf(from + static_cast<int>(i) + (i < piece.size() ? 1 : 0)) - m_layout.XOf(from);
            begin = i + 1;
        }
    };
    (void)format;
    run(l.start, selStart, false);
    run(selStart, selEnd, true);
    run(selEnd, l.start + l.length, false);
    dc.SetTextColor(text);
}

// ---- Messages ----

LRESULT EditControl::HandleEditMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool* handled)
{
    *handled = true;
    switch (msg)
    {
    case EM_GETSEL: {
        if (auto* s = reinterpret_cast<DWORD*>(wParam))
            *s = static_cast<DWORD>(SelStart());
        if (auto* e = reinterpret_cast<DWORD*>(lParam))
            *e = static_cast<DWORD>(SelEnd());
        // The return value packs both ends into 16 bits each, so larger ones give -1; the pointers
        // above receive the full values.
        if (SelStart() > 0xFFFF || SelEnd() > 0xFFFF)
            return -1;
        return MAKELRESULT(static_cast<WORD>(SelStart()), static_cast<WORD>(SelEnd()));
    }
    case EM_SETSEL: {
        // A start of -1 removes the selection, and a negative end means the end of the text, so 0
        // and -1 select everything.
        const int start = static_cast<int>(wParam), end = static_cast<int>(lParam);
        if (start == -1)
            SetSelection(m_caret, m_caret);  // deselect, the caret stays
        else
            SetSelection(start, end < 0 ? Length() : end);
        ScrollCaretIntoView();
        return 0;
    }
    case EM_REPLACESEL: {
        const auto* text = reinterpret_cast<LPCWSTR>(lParam);
        ReplaceSelection(text ? text : L"", wParam != 0, Change::Other);
        return 0;
    }
    case EM_LIMITTEXT:
        // Zero asks for the largest limit. Text that is already longer is not cut; it only leaves
        // no room for more.
        m_limit = wParam ? static_cast<UINT>(wParam) : 0x7FFFFFFEu;
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(m_limit);
    case EM_CANUNDO:
        return m_undo ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO:
        if (!m_undo || ReadOnly())
            return FALSE;
        Undo();
        return TRUE;
    case EM_EMPTYUNDOBUFFER:
        m_undo.reset();
        m_typingRun = false;
        return 0;
    case EM_GETMODIFY:
        return m_modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        m_modified = wParam != 0;
        return 0;
    case EM_SETREADONLY: {
        const DWORD style = wParam ? (Style() | ES_READONLY) : (Style() & ~ES_READONLY);
        // The window style is the only place where the read-only state is kept. The repaint is
        // needed because the background and text colours depend on it.
        SetWindowLongPtr(m_hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return TRUE;
    }
    case EM_SCROLLCARET:
        ScrollCaretIntoView();
        return TRUE;
    case EM_GETLINECOUNT:
        return m_layout.LineCount();
    case EM_GETFIRSTVISIBLELINE:
        return Multi() ? m_topLine : 0;
    case EM_LINEINDEX: {
        const int line = static_cast<int>(wParam) == -1 ? m_layout.LineOf(m_caret) : static_cast<int>(wParam);
        if (line < 0 || line >= m_layout.LineCount())
            return -1;
        return m_layout.Lines()[static_cast<std::size_t>(line)].start;
    }
    case EM_LINEFROMCHAR: {
        const int index = static_cast<int>(wParam) == -1 ? SelStart() : static_cast<int>(wParam);
        return m_layout.LineOf(std::clamp(index, 0, Length()));
    }
    case EM_LINELENGTH: {
        if (!Multi())
            return Length();
        const int index = static_cast<int>(wParam);
        if (index == -1)
        {
            // The characters on the selection's lines that are not selected.
            const auto& first = m_layout.Lines()[static_cast<std::size_t>(m_layout.LineOf(SelStart()))];
            const auto& last = m_layout.Lines()[static_cast<std::size_t>(m_layout.LineOf(SelEnd()))];
            // In the single line "hello world" with 3 to 5 selected, 3 characters lie before the
            // selection and 6 behind it, so the answer is 9.
            return (SelStart() - first.start) +
                   (last.start + last.length - std::min(SelEnd(), last.start + last.length));
        }
        if (index < 0 || index > Length())
            return 0;
        return m_layout.Lines()[static_cast<std::size_t>(m_layout.LineOf(index))].length;
    }
    case EM_GETLINE: {
        auto* buffer = reinterpret_cast<wchar_t*>(lParam);
        const int line = Multi() ? static_cast<int>(wParam) : 0;
        if (!buffer || line < 0 || line >= m_layout.LineCount())
            return 0;
        // The caller passes the buffer size in the first element, so it has to be read before the
        // copy overwrites it. The copy adds no terminating zero; the caller goes by the returned
        // length.
        const int room = static_cast<WORD>(buffer[0]);
        const auto& l = m_layout.Lines()[static_cast<std::size_t>(line)];
        const int n = std::min(room, l.length);
        std::copy_n(m_text.begin() + l.start, n, buffer);
        return n;
    }
    case EM_SETMARGINS: {
        const int fontMargin = std::max(1, Face().AveCharWidth() / 2);
        // EC_USEFONTINFO has both margin bits set, so it passes both tests and gives each side
        // half an average character width.
        if (wParam & EC_LEFTMARGIN)
            m_leftMargin = wParam == EC_USEFONTINFO ? fontMargin : LOWORD(static_cast<std::uintptr_t>(lParam));
        if (wParam & EC_RIGHTMARGIN)
            m_rightMargin = wParam == EC_USEFONTINFO ? fontMargin : HIWORD(static_cast<std::uintptr_t>(lParam));
        Relayout();
        ScrollCaretIntoView();
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    }
    case EM_GETMARGINS:
        return MAKELRESULT(static_cast<WORD>(m_leftMargin), static_cast<WORD>(m_rightMargin));
    case EM_GETRECT: {
        if (auto* r = reinterpret_cast<RECT*>(lParam))
            *r = FormatRect();
        return 0;
    }
    case EM_POSFROMCHAR: {
        const int index = static_cast<int>(wParam);
        if (index < 0 || index >= Length())
            return -1;
        const CPoint p = PosOf(index);
        return MAKELRESULT(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
    }
    case EM_CHARFROMPOS: {
        const CPoint p = CPoint::FromLParam(lParam);
        const int index = IndexAt(p);
        return MAKELRESULT(static_cast<WORD>(index), static_cast<WORD>(m_layout.LineOf(index)));
    }
    case EM_LINESCROLL:
        if (!Multi())
            return FALSE;
        ScrollLines(static_cast<int>(lParam), false);
        return TRUE;
    case EM_SETPASSWORDCHAR:
        // The style bit turns masking on and off. The text must be laid out again either way,
        // because the mask and the real characters have different widths.
        m_passwordChar = wParam ? static_cast<wchar_t>(wParam) : L'*';
        if (!wParam)
            SetWindowLongPtr(m_hwnd, GWL_STYLE, static_cast<LONG_PTR>(Style() & ~ES_PASSWORD));
        else
            SetWindowLongPtr(m_hwnd, GWL_STYLE, static_cast<LONG_PTR>(Style() | ES_PASSWORD));
        Relayout();
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case EM_GETPASSWORDCHAR:
        return (Style() & ES_PASSWORD) ? m_passwordChar : 0;
    default:
        *handled = false;
        return 0;
    }
}

LRESULT EditControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    bool handled = false;
    // The flag decides, not the result, since 0 is a valid answer to many edit messages.
    const LRESULT r = HandleEditMessage(msg, wParam, lParam, &handled);
    if (handled)
        return r;
    switch (msg)
    {
    case WM_CREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // The window's creation text passes the same filter as later text, but the parent gets no
        // notification of it.
        m_text = Filter(cs && cs->lpszName ? cs->lpszName : L"");
        DefWindowProc(m_hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_text.c_str()));
        Relayout();
        return 0;
    }
    case WM_SETTEXT:
        SetText(lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"");
        return TRUE;
    case WM_SETFONT: {
        // The default procedure has to store the font first, because Relayout asks for it through
        // WM_GETFONT.
        DefWindowProc(m_hwnd, msg, wParam, 0);
        Relayout();
        ScrollCaretIntoView();
        if (LOWORD(static_cast<std::uintptr_t>(lParam)))
            InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    }
    case WM_SIZE:
        Relayout();
        ScrollCaretIntoView();
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Paint fills the whole client area, so erasing it beforehand would only flicker.
        return TRUE;
    case WM_GETDLGCODE: {
        // In a dialog a multi-line edit claims Return only with ES_WANTRETURN; Tab,
        // Shift+Tab and Escape stay with the dialog manager as in any other control.
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        // lParam is null when the dialog manager asks in general and not about a particular key.
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (Multi() && (Style() & ES_WANTRETURN) && key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN)
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_CHAR:
        OnChar(static_cast<wchar_t>(wParam));
        return 0;
    case WM_KEYDOWN:
        // Keys the edit has no use for (F1, the context-menu keys) get the default handling.
        if (!OnKeyDown(static_cast<UINT>(wParam)))
            return DefWindowProc(m_hwnd, msg, wParam, lParam);
        return 0;
    case WM_COPY:
        Copy();
        return 0;
    case WM_CUT:
        Cut();
        return 0;
    case WM_PASTE:
        Paste();
        return 0;
    case WM_CLEAR:
        if (!ReadOnly() && SelStart() != SelEnd())
            ReplaceSelection(L"", true, Change::Other);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(CPoint::FromLParam(lParam), msg == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(CPoint::FromLParam(lParam));
        return 0;
    case WM_LBUTTONUP:
        // Releasing the capture sends WM_CAPTURECHANGED, and the drag ends there.
        if (m_mouseDown && GetCapture() == m_hwnd)
            ReleaseCapture();
        return 0;
    case WM_CAPTURECHANGED:
        // Reached both when the button is released and when another window takes the capture, so
        // neither leaves the drag or its timer running.
        m_mouseDown = false;
        KillTimer(m_hwnd, kDragTimer);
        return 0;
    case WM_TIMER:
        if (wParam == kCaretTimer)
        {
            // Without the focus the caret can only turn off.
            m_caretOn = !m_caretOn && GetFocus() == m_hwnd;
            // A blink changes the caret's own pixels only.
            const CPoint p = PosOf(m_caret);
            const CRect caret(p.x, p.y, p.x + 1, p.y + LineHeight());
            InvalidateRect(m_hwnd, caret, FALSE);
        }
        else if (wParam == kDragTimer && m_mouseDown)
        {
            // Dragging outside keeps scrolling towards the pointer.
            POINT p{};
            // The timer message carries no mouse position, so the pointer is looked up. While it
            // rests above the text, each tick moves the caret up one line and scrolls to it.
            GetCursorPos(&p);
            ScreenToClient(m_hwnd, &p);
            OnMouseMove(CPoint(p.x, p.y));
        }
        return 0;
    case WM_SETFOCUS:
        ShowCaretNow();
        Notify(EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // The caret is turned off before the repaint, and its timer stops until ShowCaretNow
        // starts it again.
        m_caretOn = false;
        KillTimer(m_hwnd, kCaretTimer);
        InvalidateRect(m_hwnd, nullptr, FALSE);
        Notify(EN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam));
        return 0;
    case WM_HSCROLL:
        OnHScroll(LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        if (!Multi())
            break;
        // Only the direction of the wheel counts; each message scrolls the same number of lines,
        // however large its delta.
        ScrollLines(GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? -kWheelLines : kWheelLines, true);
        return 0;
    default:
        break;
    }
    return DefWindowProc(m_hwnd, msg, wParam, lParam);
}
