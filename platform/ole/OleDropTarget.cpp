/*
 * Connects windows to drop targets and turns drag events into handler calls. A process-wide map
 * leads from window to target; FromWindow searches it, and DragEnter, DragOver, DragLeave and Drop
 * then run against the target found. m_dragData borrows the data object from DragEnter until
 * DragLeave, Drop or Revoke lets it go, and effects answered by the handlers pass through Allowed
 * before the caller sees them.
 */
#include "platform/ole/OleDropTarget.h"

#include <map>

#include "platform/ole/DragLoop.h"
#include "platform/win/WinApi.h"

namespace
{

std::map<HWND, COleDropTarget*>& Registered()
{
    static std::map<HWND, COleDropTarget*> targets;
    return targets;
}

// What a target answers, within what the source allows; a move the source does not
// allow falls back to a copy, as a user dragging onto a copy-only source expects.
DROPEFFECT Allowed(DROPEFFECT answer, DWORD allowed)
{
    // The scroll flag is set aside because the source's mask need not contain it. Take the answer
    // MOVE | SCROLL against a copy-only source: 2 & 1 is 0, the fallback gives COPY, and the
    // result is COPY | SCROLL.
    const DROPEFFECT scroll = answer & DROPEFFECT_SCROLL;
    answer &= ~DROPEFFECT_SCROLL;
    DROPEFFECT effect = answer & allowed;
    if (!effect && (answer & DROPEFFECT_MOVE) && (allowed & DROPEFFECT_COPY))
        effect = DROPEFFECT_COPY;
    // One effect only, the strongest the target named.
    if (effect & DROPEFFECT_MOVE)
        effect = DROPEFFECT_MOVE;
    else if (effect & DROPEFFECT_COPY)
        effect = DROPEFFECT_COPY;
    else if (effect & DROPEFFECT_LINK)
        effect = DROPEFFECT_LINK;
    return effect | (effect ? scroll : 0);
}

}  // namespace

// A virtual call in a destructor runs this class's Revoke, not a derived override.
COleDropTarget::~COleDropTarget() { Revoke(); }

BOOL COleDropTarget::Register(HWND hwnd)
{
    if (!hwnd || !IsWindow(hwnd) || m_hWnd)
        return FALSE;
    auto& targets = Registered();
    auto it = targets.find(hwnd);
    if (it != targets.end())
        return FALSE;
    targets[hwnd] = this;
    m_hWnd = hwnd;
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (!m_hWnd)
        return;
    DragLoopForgetTarget(this);
    m_dragData.Release();
    Registered().erase(m_hWnd);
    m_hWnd = nullptr;
}

COleDropTarget* COleDropTarget::FromWindow(HWND hwnd)
{
    auto& targets = Registered();
    // A window can die without Revoke, so its entry is removed here. The target keeps its m_hWnd,
    // which is why the drag methods test IsWindow again.
    std::erase_if(targets, [](const auto& entry) { return !IsWindow(entry.first); });
    for (HWND h = hwnd; h && IsWindow(h); h = GetAncestor(h, GA_PARENT))
    {
        auto it = targets.find(h);
        if (it != targets.end())
            return it->second;
    }
    return nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(HWND, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
DROPEFFECT COleDropTarget::OnDragOver(HWND, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
void COleDropTarget::OnDragLeave(HWND) {}
BOOL COleDropTarget::OnDrop(HWND, COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }
DROPEFFECT COleDropTarget::OnDropEx(HWND, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint)
{
    return static_cast<DROPEFFECT>(-1);
}

CPoint COleDropTarget::ClientPoint(CPoint screen) const
{
    ScreenToClient(m_hWnd, &screen);
    return screen;
}

DROPEFFECT COleDropTarget::DragEnter(IDataObject* dataObject, DWORD keyState, CPoint screen, DWORD allowed)
{
    if (!m_hWnd || !IsWindow(m_hWnd) || !dataObject)
        return DROPEFFECT_NONE;
    // Stays attached even when the answer is no effect, so that later DragOver calls can still ask
    // the handler.
    m_dragData.Attach(dataObject, FALSE);
    return Allowed(OnDragEnter(m_hWnd, &m_dragData, keyState, ClientPoint(screen)), allowed);
}

DROPEFFECT COleDropTarget::DragOver(DWORD keyState, CPoint screen, DWORD allowed)
{
    if (!m_hWnd || !IsWindow(m_hWnd) || !m_dragData.GetIDataObject(FALSE))
        return DROPEFFECT_NONE;
    return Allowed(OnDragOver(m_hWnd, &m_dragData, keyState, ClientPoint(screen)), allowed);
}

void COleDropTarget::DragLeave()
{
    // Without a preceding enter there is nothing attached, and the handler is not told.
    if (!m_dragData.GetIDataObject(FALSE))
        return;
    if (m_hWnd && IsWindow(m_hWnd))
        OnDragLeave(m_hWnd);
    m_dragData.Release();
}

// The last answer over the drop point decides the default effect; OnDropEx may take the
// whole drop, otherwise OnDrop does it and may still refuse.
DROPEFFECT COleDropTarget::Drop(IDataObject* dataObject, DWORD keyState, CPoint screen, DWORD allowed)
{
    if (!m_hWnd || !IsWindow(m_hWnd) || !dataObject)
        return DROPEFFECT_NONE;
    m_dragData.Attach(dataObject, FALSE);
    const CPoint point = ClientPoint(screen);
    const DROPEFFECT dropDefault = Allowed(OnDragOver(m_hWnd, &m_dragData, keyState, point), allowed);
    // OnDropEx is called even when the default is no effect; OnDrop is not.
    DROPEFFECT effect = OnDropEx(m_hWnd, &m_dragData, dropDefault, allowed, point);
    if (effect == static_cast<DROPEFFECT>(-1))
    {
        effect = dropDefault;
        if (effect != DROPEFFECT_NONE && !OnDrop(m_hWnd, &m_dragData, effect, point))
            effect = DROPEFFECT_NONE;
    }
    else
    {
        // An answer from OnDropEx is held to the source's effects too.
        effect = Allowed(effect, allowed);
    }
    m_dragData.Release();
    return effect & ~DROPEFFECT_SCROLL;
}
