/*
 * Shows four panels, each a window class of its own, in a grid of two by two under a line of help.
 * OnCreate registers the classes, creates the panels from kPanels in Tab order, names the swatch
 * panel as the first to get the focus, and then places them all with LayOutPanels. The panel to
 * focus is kept as a window property on the page, which OnMessage reads on WM_SETFOCUS and removes
 * on WM_DESTROY.
 */
#include "apps/tabrix-gallery/CorePage.h"

#include <array>

#include "apps/tabrix-gallery/GalleryIds.h"
#include "apps/tabrix-gallery/InputPanel.h"
#include "apps/tabrix-gallery/PanelFrame.h"
#include "apps/tabrix-gallery/SwatchPanel.h"
#include "apps/tabrix-gallery/TextPanel.h"
#include "apps/tabrix-gallery/TimerPanel.h"
#include "platform/ctl/Static.h"

namespace
{

constexpr int kMargin = 10, kHelpHeight = 20;

struct PanelSpec
{
    LPCWSTR cls;
    LPCWSTR title;
    int id;
};
// The order counts twice: it is the Tab order and also the grid order, left to right and then
// down.
constexpr std::array<PanelSpec, 4> kPanels = {{
    {kSwatchPanelClass, L"Colour swatches", kSwatchPanelId},
    {kTextPanelClass, L"DrawText", kTextPanelId},
    {kInputPanelClass, L"Keyboard and mouse", kInputPanelId},
    {kTimerPanelClass, L"Timer", kTimerPanelId},
}};

class CorePage : public GalleryPage
{
protected:
    void OnCreate() override
    {
        // The classes must be registered before AddControl can create windows of them.
        RegisterSwatchPanel();
        RegisterTextPanel();
        RegisterInputPanel();
        RegisterTimerPanel();
        const CRect client = ClientRect();
        AddLabel(L"Tab and Shift+Tab move the focus between panels. Click a swatch, type, move the mouse.",
                 CRect(kMargin, kMargin, client.right - kMargin, kMargin + kHelpHeight), SS_ENDELLIPSIS);
        // The status line is not used here: the panels show what happens themselves.
        ShowWindow(GetDlgItem(Hwnd(), kStatusLineId), SW_HIDE);
        HWND previous = nullptr;
        for (const PanelSpec& spec : kPanels)
        {
            // The size is only a placeholder until LayOutPanels runs.
            HWND panel = AddControl(spec.cls, spec.title, WS_TABSTOP, CRect(0, 0, 10, 10), spec.id);
            // Creation order is Tab order: each new panel goes below the one before.
            if (panel && previous)
                SetWindowPos(panel, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            previous = panel;
        }
        SetProp(Hwnd(), kLastFocusProp, GetDlgItem(Hwnd(), kSwatchPanelId));
        LayOutPanels();
    }

    std::optional<LRESULT> OnMessage(UINT msg, WPARAM, LPARAM) override
    {
        switch (msg)
        {
        case WM_SETFOCUS: {
            HWND last = static_cast<HWND>(GetProp(Hwnd(), kLastFocusProp));
            // The stored window may be null or no longer a child of this page; then the focus
            // stays where it is.
            if (last && IsChild(Hwnd(), last))
                SetFocus(last);
            return 0;
        }
        case WM_DESTROY:
            RemoveProp(Hwnd(), kLastFocusProp);
            return 0;
        default:
            return std::nullopt;
        }
    }

private:
    void LayOutPanels()
    {
        const CRect client = ClientRect();
        const int top = kMargin + kHelpHeight + kMargin;
        // Three margins, left, middle and right, are taken off before halving: a client 800 wide
        // gives cells of (800 - 30) / 2 = 385.
        const int cellW = (client.Width() - 3 * kMargin) / 2;
        const int cellH = (client.Height() - top - 2 * kMargin) / 2;
        for (size_t i = 0; i < kPanels.size(); ++i)
        {
            // The remainder is the column and the quotient the row, so panel 3 lands at the lower
            // right.
            const int x = kMargin + static_cast<int>(i % 2) * (cellW + kMargin);
            const int y = top + static_cast<int>(i / 2) * (cellH + kMargin);
            MoveWindow(GetDlgItem(Hwnd(), kPanels[i].id), x, y, cellW, cellH, TRUE);
        }
    }
};

}  // namespace

std::unique_ptr<GalleryPage> MakeCorePage() { return std::make_unique<CorePage>(); }
