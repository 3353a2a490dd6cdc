#include "platform/win/Painting.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/gdi/DC.h"
#include "platform/gdi/Surface.h"
#include "platform/win/Display.h"
#include "platform/win/NonClient.h"
#include "platform/win/WindowRegistry.h"

namespace
{

struct DcRecord
{
    std::unique_ptr<CDC> dc;
    HWND window;
};
std::map<HDC, DcRecord> g_dcs;
std::map<Window*, CRect> g_dirty;  // per top-level window, window coordinates

CRect ClientArea(const Window* w) { return CRect(0, 0, w->clientRect.Width(), w->clientRect.Height()); }

bool Overlap(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The siblings above child that overlap it, from the parent's grid; nothing when the grid
// does not answer, and the caller scans the siblings.
std::optional<std::span<const CRect>> FiledOverlapsAbove(const Window& parent, const Window& child)
{
    if (parent.children.size() >= ChildGrid::kMinChildren && !parent.childGrid)
        parent.childGrid = std::make_unique<ChildGrid>();
    return parent.childGrid ? parent.childGrid->OverlapsAbove(parent, child) : std::nullopt;
}

// Clips region by the visible siblings above child that overlap it; parentClient places the
// parent's client coordinates in the region's. Only a subtraction can empty the region, so
// only then is it looked at.
void SubtractSiblingsAbove(Region& region, const Window& parent, const Window& child, CPoint parentClient)
{
    if (const auto above = FiledOverlapsAbove(parent, child))
    {
        for (const CRect& r : *above)
        {
            region.Subtract(r + parentClient);
            if (region.IsEmpty())
                return;
        }
        return;
    }
    // The rectangle first: most siblings miss, and then their style is never read.
    const CRect own = child.rect;
    for (const Window* s : parent.children)
    {
        if (s == &child)
            break;
        if (!Overlap(s->rect, own) || !s->IsVisibleFlag())
            continue;
        region.Subtract(s->rect + parentClient);
        if (region.IsEmpty())
            return;
    }
}

// Whether a visible sibling above child overlaps area (the parent's client coordinates).
bool SiblingAboveOverlaps(const Window& parent, const Window& child, const CRect& area)
{
    if (const auto above = FiledOverlapsAbove(parent, child))
        return std::any_of(above->begin(), above->end(), [&](const CRect& r) { return Overlap(r, area); });
    for (const Window* s : parent.children)
    {
        if (s == &child)
            break;
        if (Overlap(s->rect, area) && s->IsVisibleFlag())
            return true;
    }
    return false;
}

// Whether w's visible region is empty. Rectangles answer unless a sibling overlaps what is
// left of w at some level; only then is the region made.
bool NothingShows(const Window* w)
{
    CRect shown = w->rect;  // in the parent's client coordinates, as the walk goes up
    for (const Window* cur = w; cur->IsChild() && cur->parent; cur = cur->parent)
    {
        const Window* p = cur->parent;
        shown &= CRect(0, 0, p->clientRect.Width(), p->clientRect.Height());
        if (shown.IsRectEmpty())
            return true;
        if ((cur->style & WS_CLIPSIBLINGS) && SiblingAboveOverlaps(*p, *cur, shown))
            return Painting::VisibleRegion(w, false).IsEmpty();
        shown.OffsetRect(p->rect.left + p->clientRect.left, p->rect.top + p->clientRect.top);
    }
    return false;
}

bool PaintSuppressed(const Window* w)
{
    // Hidden or redraw-off windows (WM_SETREDRAW clears WS_VISIBLE) paint nothing.
    return !IsShown(w);
}

}  // namespace

void Painting::Invalidate(Window* w, const CRect* rect, bool erase, bool allChildren)
{
    if (!w || PaintSuppressed(w))
        return;
    CRect area = ClientArea(w);
    if (rect)
        area &= *rect;
    if (area.IsRectEmpty())
        return;
    w->update.Union(area);
    NoteWork(w);
    if (erase)
        w->eraseNeeded = true;
    if ((w->style & WS_CLIPCHILDREN) && !allChildren)
        return;
    for (Window* c : w->children)
    {
        if (!c->IsVisibleFlag())
            continue;
        CRect inChild = area & c->rect;
        if (inChild.IsRectEmpty())
            continue;
        if (c->clientRect != CRect(0, 0, c->rect.Width(), c->rect.Height()))
        {
            c->frameNeeded = true;
            NoteWork(c);
        }
        inChild.OffsetRect(-c->rect.left - c->clientRect.left, -c->rect.top - c->clientRect.top);
        Invalidate(c, &inChild, erase, allChildren);
    }
}

void Painting::Validate(Window* w, const CRect* rect)
{
    if (!w)
        return;
    if (rect)
        w->update.Subtract(*rect);
    else
        w->update = Region();
    if (w->update.IsEmpty())
        w->eraseNeeded = false;
}

void Painting::InvalidateTree(Window* w)
{
    if (!w || PaintSuppressed(w))
        return;
    w->frameNeeded = true;
    NoteWork(w);
    Invalidate(w, nullptr, true, true);
    for (Window* c : w->children)
        if (c->IsVisibleFlag())
            InvalidateTree(c);
}

void Painting::ExposeArea(Window* w, const CRect& screen)
{
    if (!w->IsChild() || !w->parent)
        return;
    Window* p = w->parent;
    CRect inParent = screen - ClientScreenOrigin(p);
    const bool hadClip = (p->style & WS_CLIPCHILDREN) != 0;
    Invalidate(p, &inParent, true, false);
    if (hadClip)
    {
        // The parent does not draw over children, so the siblings there draw themselves.
        for (Window* s : p->children)
        {
            if (s == w || !s->IsVisibleFlag())
                continue;
            CRect r = inParent & s->rect;
            if (r.IsRectEmpty())
                continue;
            s->frameNeeded = true;
            NoteWork(s);
            r.OffsetRect(-s->rect.left - s->clientRect.left, -s->rect.top - s->clientRect.top);
            Invalidate(s, &r, true, true);
        }
    }
}

CPoint Painting::OriginInSurface(const Window* w, bool client)
{
    const Window* top = w;
    while (top->IsChild() && top->parent)
        top = top->parent;
    CPoint o = WindowScreenOrigin(w) - top->rect.TopLeft();
    if (client)
        o += w->clientRect.TopLeft();
    return o;
}

Region Painting::VisibleRegion(const Window* w, bool clientOnly)
{
    const CPoint origin = OriginInSurface(w, false);
    CRect own(origin, w->rect.Size());
    if (clientOnly)
        own = CRect(origin + w->clientRect.TopLeft(), w->clientRect.Size());
    Region region(own);
    // Clipped by every ancestor's client area, and by siblings above where asked. Only
    // siblings that overlap cost a region operation; an empty region ends the work.
    const Window* cur = w;
    while (cur->IsChild() && cur->parent && !region.IsEmpty())
    {
        const Window* p = cur->parent;
        const CPoint parentClient = OriginInSurface(p, true);
        region.Intersect(CRect(parentClient, p->clientRect.Size()));
        if ((cur->style & WS_CLIPSIBLINGS) && !region.IsEmpty())
        {
            SubtractSiblingsAbove(region, *p, *cur, parentClient);
        }
        cur = p;
    }
    if (clientOnly && (w->style & WS_CLIPCHILDREN))
    {
        const CPoint client = origin + w->clientRect.TopLeft();
        std::vector<CRect> childAreas;
        for (const Window* c : w->children)
            if (c->IsVisibleFlag())
                childAreas.push_back(c->rect + client);
        region.SubtractAll(childAreas);
    }
    return region;
}

bool Painting::PutOffWhileCovered(Window* w)
{
    if (!w->IsChild() || !NothingShows(w))
        return false;
    // Nothing below it can show either, so the whole subtree waits with it.
    w->subtreeWork = false;
    if (!w->waitsUncovered)
    {
        w->waitsUncovered = true;
        TopLevelOf(w)->coveredWaiting.push_back(w->handle);
    }
    return true;
}

void Painting::RecheckCovered(Window* w)
{
    Window* top = TopLevelOf(w);
    if (!top || top->coveredWaiting.empty())
        return;
    const std::vector<HWND> waiting = std::move(top->coveredWaiting);
    top->coveredWaiting.clear();
    // Handles, not records: a window destroyed meanwhile is simply not found.
    for (HWND h : waiting)
        if (Window* c = FindWnd(h); c && c->waitsUncovered)
        {
            c->waitsUncovered = false;
            NoteWork(c);
        }
}

void Painting::NoteWork(Window* w)
{
    for (; w; w = w->IsChild() ? w->parent : nullptr)
    {
        w->subtreeWork = true;
        if (w->IsChild() && w->parent)
            w->parent->cleanChildren = 0;
    }
}

namespace
{
// Parents before children, in Z order. Clean subtrees are skipped, and each parent
// remembers how many of its first children are clean, so that painting N windows one
// message at a time does not walk the tree N times.
Window* FindPaintable(Window* w)
{
    if (!w->IsVisibleFlag() || !w->subtreeWork)
        return nullptr;
    if (w->frameNeeded || !w->update.IsEmpty())
        return Painting::PutOffWhileCovered(w) ? nullptr : w;
    // Work under hidden children waits for them to be shown; it keeps the flags up here.
    bool waiting = false;
    const std::vector<Window*>& kids = w->children;
    for (std::size_t i = std::min(w->cleanChildren, kids.size()); i < kids.size(); ++i)
    {
        if (Window* found = FindPaintable(kids[i]))
            return found;
        if (kids[i]->subtreeWork)
            waiting = true;
        else if (!waiting)
            w->cleanChildren = i + 1;
    }
    if (!waiting)
    {
        w->subtreeWork = false;
        w->cleanChildren = 0;
    }
    return nullptr;
}
}  // namespace

Window* Painting::NextToPaint()
{
    for (Window* t : WindowRegistry::Get().TopLevels())
        if (Window* w = FindPaintable(t))
            return w;
    return nullptr;
}

void Painting::PaintFrame(Window* w)
{
    w->frameNeeded = false;
    if (CRect(0, 0, w->rect.Width(), w->rect.Height()) == w->clientRect)
        return;
    SendMessage(w->handle, WM_NCPAINT, 1, 0);
}

HDC Painting::MakeDC(Window* w, bool client, const Region* limit)
{
    Window* top = TopLevelOf(w);
    if (!top || !top->surface)
        return nullptr;
    Region clip = VisibleRegion(w, client);
    if (limit)
        clip.Intersect(*limit);
    auto dc = std::make_unique<CDC>(top->surface.get(), OriginInSurface(w, client), clip);
    HDC handle = dc->GetSafeHdc();
    g_dcs[handle] = DcRecord{std::move(dc), w->handle};
    MarkDirty(top, clip.Bounds());
    return handle;
}

bool Painting::ReleaseDC(HDC dc) { return g_dcs.erase(dc) > 0; }

void Painting::MarkDirty(Window* top, const CRect& windowRect)
{
    if (windowRect.IsRectEmpty())
        return;
    CRect& d = g_dirty[top];
    d |= windowRect;
}

void Painting::PresentAll()
{
    auto dirty = std::move(g_dirty);
    g_dirty.clear();
    for (auto& [top, rect] : dirty)
    {
        // Windows destroyed since are no longer in the registry.
        bool alive = false;
        for (Window* t : WindowRegistry::Get().TopLevels())
            alive = alive || t == top;
        if (alive && top->IsVisibleFlag())
            CurrentDisplay().Present(top->handle, rect);
    }
}

// --- Public API -------------------------------------------------------------------

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    if (!hwnd)
    {
        for (Window* t : WindowRegistry::Get().TopLevels())
            Painting::InvalidateTree(t);
        return TRUE;
    }
    Window* w = FindWnd(hwnd);
    if (!w)
        return FALSE;
    CRect r;
    if (rect)
        r = *rect;
    Painting::Invalidate(w, rect ? &r : nullptr, erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return FALSE;
    CRect r;
    if (rect)
        r = *rect;
    Painting::Validate(w, rect ? &r : nullptr);
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return FALSE;
    if (rect)
        *rect = w->update.Bounds();
    return w->update.IsEmpty() ? FALSE : TRUE;
}

namespace
{
void PaintNow(Window* w, bool children)
{
    const HWND hwnd = w->handle;
    if ((w->frameNeeded || !w->update.IsEmpty()) && Painting::PutOffWhileCovered(w))
        return;
    if (w->frameNeeded)
        Painting::PaintFrame(w);
    if ((w = FindWnd(hwnd)) && !w->update.IsEmpty() && IsShown(w))
        SendMessage(hwnd, WM_PAINT, 0, 0);
    if (!(w = FindWnd(hwnd)) || !children)
        return;
    std::vector<HWND> kids;
    for (Window* c : w->children)
        kids.push_back(c->handle);
    for (HWND k : kids)
        if (Window* c = FindWnd(k); c && c->IsVisibleFlag())
            PaintNow(c, true);
}
}  // namespace

BOOL UpdateWindow(HWND hwnd)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return FALSE;
    if (IsShown(w))
        PaintNow(w, true);
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN, UINT flags)
{
    Window* w = hwnd ? FindWnd(hwnd) : nullptr;
    if (hwnd && !w)
        return FALSE;
    if (!w)
    {
        for (Window* t : WindowRegistry::Get().TopLevels())
            RedrawWindow(t->handle, rect, nullptr, flags);
        return TRUE;
    }
    CRect r;
    if (rect)
        r = *rect;
    const bool all = (flags & RDW_ALLCHILDREN) != 0;
    if (flags & RDW_INVALIDATE)
    {
        if (flags & RDW_FRAME)
        {
            w->frameNeeded = true;
            Painting::NoteWork(w);
        }
        if (flags & RDW_NOCHILDREN)
        {
            CRect area(0, 0, w->clientRect.Width(), w->clientRect.Height());
            if (rect)
                area &= r;
            if (!area.IsRectEmpty() && IsShown(w))
            {
                w->update.Union(area);
                Painting::NoteWork(w);
                if (flags & RDW_ERASE)
                    w->eraseNeeded = true;
            }
        }
        else
        {
            Painting::Invalidate(w, rect ? &r : nullptr, (flags & RDW_ERASE) != 0, all);
        }
    }
    if (flags & RDW_VALIDATE)
        Painting::Validate(w, rect ? &r : nullptr);
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW))
        PaintNow(w, !(flags & RDW_NOCHILDREN));
    return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps)
{
    Window* w = FindWnd(hwnd);
    if (!w || !ps)
        return nullptr;
    Region area = w->update;
    const bool erase = w->eraseNeeded;
    w->update = Region();
    w->eraseNeeded = false;
    if (w->frameNeeded)
        Painting::PaintFrame(w);
    if (!(w = FindWnd(hwnd)))
        return nullptr;
    {
        const CPoint o = Painting::OriginInSurface(w, true);
        area.Offset(o.x, o.y);
    }
    HDC dc = Painting::MakeDC(w, true, &area);
    ps->hdc = dc;
    CRect bounds = area.Bounds();
    bounds.OffsetRect(-Painting::OriginInSurface(w, true).x, -Painting::OriginInSurface(w, true).y);
    ps->rcPaint = bounds;
    ps->fErase = FALSE;
    if (erase && dc)
        ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) { return ps && Painting::ReleaseDC(ps->hdc) ? TRUE : FALSE; }

HDC GetDC(HWND hwnd)
{
    Window* w = FindWnd(hwnd);
    return w ? Painting::MakeDC(w, true, nullptr) : nullptr;
}

HDC GetWindowDC(HWND hwnd)
{
    Window* w = FindWnd(hwnd);
    return w ? Painting::MakeDC(w, false, nullptr) : nullptr;
}

int ReleaseDC(HWND, HDC dc) { return Painting::ReleaseDC(dc) ? 1 : 0; }

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT*)
{
    // Pixels are not moved; the whole area is drawn again, which is exact if not minimal.
    Window* w = FindWnd(hwnd);
    if (!w)
        return FALSE;
    InvalidateRect(hwnd, scroll, TRUE);
    if (scroll)
        return TRUE;
    // Moved children draw themselves at their new place; a parent that clips its children
    // would not reach them.
    Painting::ChildPlacesChanged(w);
    for (Window* c : w->children)
    {
        c->rect.OffsetRect(dx, dy);
        if (c->IsVisibleFlag())
            Painting::InvalidateTree(c);
    }
    return TRUE;
}

Surface* GetWindowSurface(HWND hwnd, POINT* originInSurface)
{
    Window* w = FindWnd(hwnd);
    if (!w)
        return nullptr;
    Window* top = TopLevelOf(w);
    if (originInSurface)
        *originInSurface = Painting::OriginInSurface(w, false);
    return top->surface.get();
}

void UpdateAllWindows()
{
    std::vector<HWND> tops;
    for (Window* t : WindowRegistry::Get().TopLevels())
        tops.push_back(t->handle);
    for (HWND t : tops)
        UpdateWindow(t);
    Painting::PresentAll();
}
