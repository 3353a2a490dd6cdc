#pragma once
// State and behaviour of one "Edit" window. All editing happens in the handlers of the
// window procedure (WM_CHAR, WM_KEYDOWN, the EM_ messages), so a subclass that swallows
// a message stops its effect.
#include <optional>
#include <string>

#include "platform/base/Rect.h"
#include "platform/ctl/Edit.h"
#include "platform/ctl/EditLayout.h"

class CDC;
class FontFace;

class EditControl
{
    // Made, run and deleted by its window procedure.
    template <class T>
    friend LRESULT StateWindowProc(HWND, UINT, WPARAM, LPARAM);

public:
    static void RegisterClass();

private:
    struct Snapshot
    {
        std::wstring text;
        int anchor = 0;
        int caret = 0;
    };
    enum class Change
    {
        Typing,
        Other
    };

    explicit EditControl(HWND hwnd);
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT HandleEditMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool* handled);

    DWORD Style() const;
    bool Multi() const { return (Style() & ES_MULTILINE) != 0; }
    bool ReadOnly() const { return (Style() & ES_READONLY) != 0; }
    bool Wraps() const { return Multi() && !(Style() & ES_AUTOHSCROLL); }
    int SelStart() const { return std::min(m_anchor, m_caret); }
    int SelEnd() const { return std::max(m_anchor, m_caret); }
    int Length() const { return static_cast<int>(m_text.size()); }

    // Text changes. Replace answers false when nothing could be inserted.
    bool ReplaceSelection(std::wstring insert, bool canUndo, Change kind);
    void SetText(const std::wstring& text);
    void Undo();
    void Notify(WORD code);
    std::wstring Filter(std::wstring text) const;

    // Selection and caret.
    void SetSelection(int anchor, int caret);
    void MoveCaret(int index, bool extend);
    int WordLeft(int index) const;
    int WordRight(int index) const;
    void SelectWordAt(int index);

    // Input.
    void OnChar(wchar_t ch);
    // False for a key the edit has no use for.
    bool OnKeyDown(UINT vk);
    void OnButtonDown(CPoint client, bool doubleClick);
    void OnMouseMove(CPoint client);
    void Copy();
    void Cut();
    void Paste();

    // Layout, scrolling and drawing.
    FontFace& Face() const;
    int LineHeight() const;
    CRect FormatRect() const;
    void Relayout();
    int VisibleLines() const;
    CPoint PosOf(int index) const;  // client coordinates of the caret before `index`
    int IndexAt(CPoint client) const;
    void ScrollCaretIntoView();
    void ScrollLines(int delta, bool byUser);
    void UpdateScrollBars();
    void ScrollColumns(int deltaPixels, bool byUser);
    void OnVScroll(WORD code);
    void OnHScroll(WORD code);
    void ShowCaretNow();
    void Paint();
    void PaintLine(CDC& dc, int line, int y, const CRect& format, bool showSelection);

    HWND m_hwnd;
    std::wstring m_text;
    std::wstring m_shown;  // what is drawn: the text or password characters
    EditLayout m_layout;
    int m_anchor = 0;
    int m_caret = 0;
    UINT m_limit = kEditDefaultLimit;
    bool m_modified = false;
    std::optional<Snapshot> m_undo;
    bool m_typingRun = false;  // the last change was typing that undo takes back as a whole
    int m_leftMargin = 1;
    int m_rightMargin = 1;
    wchar_t m_passwordChar = L'*';
    int m_scrollX = 0;
    int m_topLine = 0;
    bool m_caretOn = false;
    bool m_mouseDown = false;
    // Notifications may destroy the window while a handler runs: deletion waits for it.
    int m_depth = 0;
    bool m_destroyed = false;
};
