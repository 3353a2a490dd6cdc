#pragma once
// The drag loop: a nested message loop under the mouse capture that carries a data
// object to the drop target under the pointer, in any window of the process. Releasing
// the buttons drops where the target accepts, Escape or a lost capture cancels. The
// target under the pointer hears DragOver on every move and, while the pointer rests,
// every 50 ms of the window system's clock. The loop
// is known to the idle handler as a loop of the window titled kDragLoopTitle, so a test
// can answer it when it runs out of input.
#include "platform/ole/OleTypes.h"

class COleDropTarget;

inline constexpr const wchar_t* kDragLoopTitle = L"Drag and drop";

// DRAGDROP_S_DROP or DRAGDROP_S_CANCEL, with the effect performed in *effect
// (DROPEFFECT_NONE unless a target took the drop); E_INVALIDARG for missing arguments or
// no allowed effect, E_UNEXPECTED while another drag runs.
HRESULT DoDragDrop(IDataObject* dataObject, DWORD okEffects, DWORD* effect);
bool IsDragLoopRunning();
// A target going away while the pointer is over it is dropped from the running loop.
void DragLoopForgetTarget(COleDropTarget* target);
