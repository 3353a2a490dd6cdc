#pragma once
// A window that accepts drops. Derive, override the On... handlers and Register the
// target on a window; the drag loop finds it for that window and its children. Points
// given to the handlers are in the registered window's client coordinates.
#include "platform/base/Point.h"
#include "platform/ole/OleDataObject.h"

class COleDropTarget
{
public:
    COleDropTarget() = default;
    virtual ~COleDropTarget();
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // FALSE for a window that does not exist or already has a target, and for a target
    // already registered elsewhere.
    BOOL Register(HWND hwnd);
    virtual void Revoke();
    HWND GetRegisteredWindow() const { return m_hWnd; }

    // The defaults accept nothing.
    virtual DROPEFFECT OnDragEnter(HWND hwnd, COleDataObject* dataObject, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(HWND hwnd, COleDataObject* dataObject, DWORD keyState, CPoint point);
    virtual void OnDragLeave(HWND hwnd);
    virtual BOOL OnDrop(HWND hwnd, COleDataObject* dataObject, DROPEFFECT dropEffect, CPoint point);
    // (DROPEFFECT)-1 by default, which hands the drop to OnDrop.
    virtual DROPEFFECT OnDropEx(HWND hwnd, COleDataObject* dataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                                CPoint point);

    // The target registered on hwnd or its nearest ancestor that has one.
    static COleDropTarget* FromWindow(HWND hwnd);

    // The drag loop's side: screen points, answers limited to the effects the source allows.
    DROPEFFECT DragEnter(IDataObject* dataObject, DWORD keyState, CPoint screen, DWORD allowed);
    DROPEFFECT DragOver(DWORD keyState, CPoint screen, DWORD allowed);
    void DragLeave();
    // The effect performed: DROPEFFECT_NONE when the target refused.
    DROPEFFECT Drop(IDataObject* dataObject, DWORD keyState, CPoint screen, DWORD allowed);

private:
    CPoint ClientPoint(CPoint screen) const;

    HWND m_hWnd = nullptr;
    COleDataObject m_dragData;  // the data of the drag over this target, borrowed
};
