#pragma once
// The gallery's second top-level window: a drop target that shows the colour (or text)
// dragged onto it.
#include <string>

#include "platform/base/Color.h"
#include "platform/ole/OleDropTarget.h"
#include "platform/win/WinApi.h"

inline constexpr const wchar_t* kDropWindowTitle = L"Drop here";
inline constexpr int kDropTextId = 10;

// The clipboard format of a dragged colour: one COLORREF.
CLIPFORMAT GalleryColorFormat();

class DropWindow : public COleDropTarget
{
public:
    // A window of its own, owned by `owner`, at `rect` on the screen.
    DropWindow(HWND owner, const CRect& rect);
    ~DropWindow() override;

    HWND Hwnd() const { return m_hwnd; }

    DROPEFFECT OnDragEnter(HWND hwnd, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(HWND hwnd, COleDataObject* data, DWORD keyState, CPoint point) override;
    void OnDragLeave(HWND hwnd) override;
    BOOL OnDrop(HWND hwnd, COleDataObject* data, DROPEFFECT effect, CPoint point) override;

private:
    static LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void Paint();
    void SetHovering(bool hovering);
    void Show(const std::wstring& text);

    HWND m_hwnd = nullptr;
    bool m_hovering = false;
    bool m_hasColor = false;
    COLORREF m_color = 0;
};
