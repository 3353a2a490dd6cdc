#pragma once
// Update regions, WM_PAINT, device contexts over the top-level surfaces, and handing
// finished pixels to the display. Internal to platform/win.
#include "platform/gdi/Region.h"
#include "platform/win/Window.h"

class Painting
{
public:
    // Adds rect (client coordinates; null for all) to w's update region, and to its
    // children's unless w clips its children.
    static void Invalidate(Window* w, const CRect* rect, bool erase, bool allChildren = false);
    // w's frame or client now needs drawing: NextToPaint must look there again.
    static void NoteWork(Window* w);
    // w's child list changed order or length: its clean prefix is no longer known.
    static void ChildrenChanged(Window* w)
    {
        if (!w)
            return;
        w->cleanChildren = 0;
        ChildPlacesChanged(w);
    }
    // w's rectangle or visibility changed.
    static void ChildPlaced(Window* w)
    {
        if (w && w->IsChild() && w->parent)
            ChildPlacesChanged(w->parent);
        else if (w)
            RecheckCovered(w);
    }
    // Where w's children are, or which of them are shown, is no longer what its grid holds.
    static void ChildPlacesChanged(Window* w)
    {
        if (w->childGrid)
            w->childGrid->MarkStale();
        RecheckCovered(w);
    }
    // Something in w's window tree moved, changed size, order, clipping or visibility: the
    // windows whose paint waits because nothing of them showed are looked at again.
    static void RecheckCovered(Window* w);
    // True when w is a child that needs painting of which nothing shows: then w and what lies
    // below it are not painted, and keep their work until RecheckCovered finds some showing.
    static bool PutOffWhileCovered(Window* w);
    static void Validate(Window* w, const CRect* rect);
    // The whole window, its frame and every descendant need drawing.
    static void InvalidateTree(Window* w);
    // What lay under w (a screen rectangle) must be drawn again by the windows there.
    static void ExposeArea(Window* w, const CRect& screen);

    // The region of the surface w may draw on, in surface coordinates.
    static Region VisibleRegion(const Window* w, bool clientOnly);
    static CPoint OriginInSurface(const Window* w, bool client);

    // The first window (parents before children) whose frame or client needs drawing.
    static Window* NextToPaint();
    static void PaintFrame(Window* w);
    static bool HasWork() { return NextToPaint() != nullptr; }

    static HDC MakeDC(Window* w, bool client, const Region* limit);
    static bool ReleaseDC(HDC dc);
    static void MarkDirty(Window* top, const CRect& windowRect);
    static void PresentAll();
};
