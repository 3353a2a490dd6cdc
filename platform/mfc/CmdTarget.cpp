/*
 * Finds the handler for a message by walking the object's maps from GetMessageMap through the base
 * links, running the thunk of each matching entry until one takes the call.
 */
#include "platform/mfc/CmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The root map holds only the End entry and has no base, which is what stops the walk.
    static const AFX_MSGMAP_ENTRY entries[] = {{AfxEntryKind::End, 0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

namespace
{

bool Matches(const AFX_MSGMAP_ENTRY& e, AfxEntryKind kind, UINT message, const AfxMsgCall& call)
{
    if (e.kind != kind)
        return false;
    switch (kind)
    {
    case AfxEntryKind::Message:
        return e.nMessage == message;
    case AfxEntryKind::RegisteredMessage:
        // A variable still holding 0, as after a failed RegisterWindowMessage, must not match
        // message 0, WM_NULL.
        return e.pRegistered && *e.pRegistered != 0 && *e.pRegistered == message;
    case AfxEntryKind::CtlColor:
        return true;
    case AfxEntryKind::Command:
    case AfxEntryKind::Notify:
        return e.nCode == call.code && call.id >= e.nID && call.id <= e.nLastID;
    case AfxEntryKind::ReflectCommand:
    case AfxEntryKind::ReflectNotify:
        return e.nCode == call.code;
    case AfxEntryKind::ReflectMessage:
        return e.nMessage == message;
    case AfxEntryKind::End:
        return false;
    }
    return false;
}

}  // namespace

bool CCmdTarget::DispatchToMap(AfxEntryKind kind, UINT message, AfxMsgCall& call)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->kind != AfxEntryKind::End; ++e)
        {
            if (!Matches(*e, kind, message, call))
                continue;
            // The first thunk to return true ends the walk, so a base class's entry for the same
            // message does not run as well.
            if (e->pfn(this, call))
                return true;
        }
    }
    return false;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void*, void*)
{
    AfxMsgCall call;
    call.message = WM_COMMAND;
    call.id = nID;
    call.code = static_cast<UINT>(nCode);
    // The caller learns only whether a handler took the command; call.result is dropped.
    return DispatchToMap(AfxEntryKind::Command, WM_COMMAND, call) ? TRUE : FALSE;
}
