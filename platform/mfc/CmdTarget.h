/*
 * Turns window messages, commands and notifications into member function calls through static
 * tables. The macros build one table per class: BEGIN_MESSAGE_MAP opens a function that
 * END_MESSAGE_MAP closes, and each entry between them pairs match fields with a thunk.
 * CCmdTarget::DispatchToMap starts at the table the virtual GetMessageMap returns, follows the
 * base links and hands the thunk an AfxMsgCall, which carries the arguments in and the result out.
 * A thunk that returns false sends the search on to the next match, so the order of entries
 * matters.
 */
#pragma once
// Message maps: each class lists the messages, commands and notifications it handles;
// a message goes to the first matching entry from the most derived class's map down to
// CCmdTarget's. Handlers are checked against the signature their macro expects, so a
// handler of the wrong type does not compile.
#include "platform/mfc/Object.h"
#include "platform/win/Messages.h"

class CCmdTarget;

// What a handler thunk receives; it leaves its answer in result.
struct AfxMsgCall
{
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT id = 0;    // commands and notifications: the control or command id
    UINT code = 0;  // commands: the notification code; notifications: NMHDR::code
    // Passed straight to the notification handlers, so whoever dispatches Notify or ReflectNotify
    // has to set it first; OnCmdMsg leaves it null.
    NMHDR* nmhdr = nullptr;
    // Stays 0 when the handler returns nothing, as with ON_COMMAND. A value written by an _EX
    // handler that then declines is still here when the next handler runs.
    LRESULT result = 0;
};

// True when the handler took the message (the _EX handlers may decline).
using AfxThunk = bool (*)(CCmdTarget* target, AfxMsgCall& call);

// The kind decides which fields of an entry are compared. DispatchToMap accepts only entries of
// the kind it was asked for, so a ReflectCommand entry for code 0x0300 does not answer a Command
// dispatch with that code.
enum class AfxEntryKind : unsigned char
{
    End,
    Message,            // nMessage
    RegisteredMessage,  // *pRegistered
    CtlColor,           // any WM_CTLCOLOR* message
    Command,            // WM_COMMAND with nCode, id in nID..nLastID
    Notify,             // WM_NOTIFY with nCode, id in nID..nLastID
    ReflectCommand,     // a child's WM_COMMAND with nCode, handled by the child
    ReflectNotify,      // a child's WM_NOTIFY with nCode, handled by the child
    ReflectMessage,     // a child's nMessage (WM_CTLCOLOR for every colour message), handled by the child
};

// One row of a table. Command and notification rows carry WM_COMMAND or WM_NOTIFY in nMessage, but
// Matches compares that field only for the Message and ReflectMessage kinds.
struct AFX_MSGMAP_ENTRY
{
    AfxEntryKind kind;
    UINT nMessage;
    UINT nCode;
    // A row for a single control has the same value at both ends. The reflected kinds store 0 in
    // both, as the control itself is the target and its id is not compared.
    UINT nID;
    UINT nLastID;
    // The thunk casts the target to the class that owns the table without a run-time check. That
    // holds because the walk begins at the object's own GetMessageMap and moves only to base
    // classes.
    AfxThunk pfn;
    // Points to the variable instead of holding its value, since the id is known only at run time.
    // It is read at each match, so the variable must live as long as the table. Null in rows of
    // other kinds.
    const UINT* pRegistered;
};

struct AFX_MSGMAP
{
    // A function rather than a pointer to the map, because each map is a static inside its class's
    // GetThisMessageMap and is reached by calling it. Null in CCmdTarget's map, which ends the
    // walk.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The notification code WM_COMMAND carries for menus, accelerators and BN_CLICKED.
constexpr UINT CN_COMMAND = 0;
// The pseudo message of colour entries (every WM_CTLCOLOR* message).
constexpr UINT WM_CTLCOLOR = 0x0019;
// Numbered in the order of the WM_CTLCOLOR* messages, so the type is the message minus
// WM_CTLCOLORMSGBOX: WM_CTLCOLORSTATIC gives 0x0138 - 0x0132 = 6, CTLCOLOR_STATIC.
constexpr UINT CTLCOLOR_MSGBOX = 0, CTLCOLOR_EDIT = 1, CTLCOLOR_LISTBOX = 2, CTLCOLOR_BTN = 3, CTLCOLOR_DLG = 4,
               CTLCOLOR_SCROLLBAR = 5, CTLCOLOR_STATIC = 6;

// Root of the classes that own message maps. Thunks receive a CCmdTarget pointer and use
// static_cast to get to the handler's class, which does not compile if CCmdTarget is a virtual
// base.
class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Commands (WM_COMMAND with this id and code) through the message map.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

    // The first entry (from the most derived map down) that matches and takes the call.
    bool DispatchToMap(AfxEntryKind kind, UINT message, AfxMsgCall& call);

protected:
    // Static, so that a derived map can link to its base's map without an object; the virtual
    // GetMessageMap below picks the table of the object's real class.
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// Leaves the access at protected, so members declared after it need their own access specifier. A
// class without this macro inherits GetMessageMap and dispatches from its base's table.
#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

// Opens GetThisMessageMap and its array and leaves both unclosed, so only entries may stand before
// END_MESSAGE_MAP. The thunks are lambdas inside a member function, which lets them call private
// handlers. A baseClass that skips a level also skips that level's entries.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        using ThisClass = theClass;                                                                                    \
        using TheBaseClass = baseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY afxMessageEntries[] = {
// Adds the End row that stops the walk through the array, then links the map to the base. If
// baseClass has no map of its own, the name resolves to the one it inherits.
#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        AfxEntryKind::End, 0, 0, 0, 0, nullptr, nullptr                                                                \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP afxMessageMap = {&TheBaseClass::GetThisMessageMap, &afxMessageEntries[0]};                 \
    return &afxMessageMap;                                                                                             \
    }

// One entry: Sig is the member pointer type the handler must have; the body calls it as
// (afxThis->*afxPfn)(...) with the message in afxCall.
#define AFX_MSG_ENTRY(kind, msg, code, id, lastId, Sig, member, ...)                                                   \
    {kind,                                                                                                             \
     msg,                                                                                                              \
     code,                                                                                                             \
     id,                                                                                                               \
     lastId,                                                                                                           \
     [](CCmdTarget* afxTarget, AfxMsgCall& afxCall) -> bool {                                                          \
         using AfxSig = Sig;                                                                                           \
         constexpr AfxSig afxPfn = static_cast<AfxSig>(member);                                                        \
         ThisClass* afxThis = static_cast<ThisClass*>(afxTarget);                                                      \
         (void)afxCall;                                                                                                \
         __VA_ARGS__                                                                                                   \
     },                                                                                                                \
     nullptr},

// Commands and control notifications.
#define ON_COMMAND(nCmdID, memberFxn)                                                                                  \
    AFX_MSG_ENTRY(AfxEntryKind::Command, WM_COMMAND, CN_COMMAND, static_cast<UINT>(nCmdID), static_cast<UINT>(nCmdID), \
                  void (ThisClass::*)(), memberFxn, (afxThis->*afxPfn)();                                              \
                  return true;)
// The range includes both ends: with 100 and 109, id 109 matches and 110 does not. The handler
// gets the id because one function serves them all. Rows are tried in order, so a single id needs
// its row before a range that contains it.
#define ON_COMMAND_RANGE(nCmdID, nLastCmdID, memberFxn)                                                                \
    AFX_MSG_ENTRY(AfxEntryKind::Command, WM_COMMAND, CN_COMMAND, static_cast<UINT>(nCmdID),                            \
                  static_cast<UINT>(nLastCmdID), void (ThisClass::*)(UINT), memberFxn, (afxThis->*afxPfn)(afxCall.id); \
                  return true;)
// With wNotifyCode 0 this builds the same row as ON_COMMAND, so a button click and a menu command
// with the same id reach the same handler.
#define ON_CONTROL(wNotifyCode, nCmdID, memberFxn)                                                                     \
    AFX_MSG_ENTRY(AfxEntryKind::Command, WM_COMMAND, static_cast<UINT>(wNotifyCode), static_cast<UINT>(nCmdID),        \
                  static_cast<UINT>(nCmdID), void (ThisClass::*)(), memberFxn, (afxThis->*afxPfn)();                   \
                  return true;)
#define ON_CONTROL_RANGE(wNotifyCode, nCmdID, nLastCmdID, memberFxn)                                                   \
    AFX_MSG_ENTRY(AfxEntryKind::Command, WM_COMMAND, static_cast<UINT>(wNotifyCode), static_cast<UINT>(nCmdID),        \
                  static_cast<UINT>(nLastCmdID), void (ThisClass::*)(UINT), memberFxn, (afxThis->*afxPfn)(afxCall.id); \
                  return true;)

// The standard controls' notification codes.
#define ON_BN_CLICKED(nCmdID, memberFxn) ON_CONTROL(0, nCmdID, memberFxn)
#define ON_BN_DOUBLECLICKED(nCmdID, memberFxn) ON_CONTROL(5, nCmdID, memberFxn)
#define ON_EN_SETFOCUS(nCmdID, memberFxn) ON_CONTROL(0x0100, nCmdID, memberFxn)
#define ON_EN_KILLFOCUS(nCmdID, memberFxn) ON_CONTROL(0x0200, nCmdID, memberFxn)
#define ON_EN_CHANGE(nCmdID, memberFxn) ON_CONTROL(0x0300, nCmdID, memberFxn)
#define ON_EN_UPDATE(nCmdID, memberFxn) ON_CONTROL(0x0400, nCmdID, memberFxn)
#define ON_EN_MAXTEXT(nCmdID, memberFxn) ON_CONTROL(0x0501, nCmdID, memberFxn)
#define ON_LBN_SELCHANGE(nCmdID, memberFxn) ON_CONTROL(1, nCmdID, memberFxn)
#define ON_LBN_DBLCLK(nCmdID, memberFxn) ON_CONTROL(2, nCmdID, memberFxn)
// Code 1 is also the list box's selection change, so this row equals the one ON_LBN_SELCHANGE
// builds. Only the id tells the two controls apart.
#define ON_CBN_SELCHANGE(nCmdID, memberFxn) ON_CONTROL(1, nCmdID, memberFxn)
#define ON_CBN_DBLCLK(nCmdID, memberFxn) ON_CONTROL(2, nCmdID, memberFxn)
#define ON_CBN_SETFOCUS(nCmdID, memberFxn) ON_CONTROL(3, nCmdID, memberFxn)
#define ON_CBN_KILLFOCUS(nCmdID, memberFxn) ON_CONTROL(4, nCmdID, memberFxn)
#define ON_CBN_EDITCHANGE(nCmdID, memberFxn) ON_CONTROL(5, nCmdID, memberFxn)
#define ON_CBN_DROPDOWN(nCmdID, memberFxn) ON_CONTROL(7, nCmdID, memberFxn)
#define ON_CBN_CLOSEUP(nCmdID, memberFxn) ON_CONTROL(8, nCmdID, memberFxn)
#define ON_CBN_SELENDOK(nCmdID, memberFxn) ON_CONTROL(9, nCmdID, memberFxn)
#define ON_CBN_SELENDCANCEL(nCmdID, memberFxn) ON_CONTROL(10, nCmdID, memberFxn)

// WM_NOTIFY from a child.
#define ON_NOTIFY(wNotifyCode, nCmdID, memberFxn)                                                                      \
    AFX_MSG_ENTRY(AfxEntryKind::Notify, WM_NOTIFY, static_cast<UINT>(wNotifyCode), static_cast<UINT>(nCmdID),          \
                  static_cast<UINT>(nCmdID), void (ThisClass::*)(NMHDR*, LRESULT*), memberFxn,                         \
                  (afxThis->*afxPfn)(afxCall.nmhdr, &afxCall.result);                                                  \
                  return true;)
// Codes are compared as UINT, so NM_CLICK, 0 minus 2, is held as 0xFFFFFFFE and matches the
// unsigned NMHDR::code.
#define ON_NOTIFY_RANGE(wNotifyCode, nCmdID, nLastCmdID, memberFxn)                                                    \
    AFX_MSG_ENTRY(AfxEntryKind::Notify, WM_NOTIFY, static_cast<UINT>(wNotifyCode), static_cast<UINT>(nCmdID),          \
                  static_cast<UINT>(nLastCmdID), void (ThisClass::*)(UINT, NMHDR*, LRESULT*), memberFxn,               \
                  (afxThis->*afxPfn)(afxCall.id, afxCall.nmhdr, &afxCall.result);                                      \
                  return true;)
// The handler's BOOL decides: a nonzero value ends the dispatch, while FALSE lets DispatchToMap go
// on to later rows and base maps. The id is passed although the row covers just one, so the same
// handler also fits ON_NOTIFY_EX_RANGE.
#define ON_NOTIFY_EX(wNotifyCode, nCmdID, memberFxn)                                                                   \
    AFX_MSG_ENTRY(AfxEntryKind::Notify, WM_NOTIFY, static_cast<UINT>(wNotifyCode), static_cast<UINT>(nCmdID),          \
                  static_cast<UINT>(nCmdID), BOOL (ThisClass::*)(UINT, NMHDR*, LRESULT*), memberFxn,                   \
                  return (afxThis->*afxPfn)(afxCall.id, afxCall.nmhdr, &afxCall.result) != FALSE;)
#define ON_NOTIFY_EX_RANGE(wNotifyCode, nCmdID, nLastCmdID, memberFxn)                                                 \
    AFX_MSG_ENTRY(AfxEntryKind::Notify, WM_NOTIFY, static_cast<UINT>(wNotifyCode), static_cast<UINT>(nCmdID),          \
                  static_cast<UINT>(nLastCmdID), BOOL (ThisClass::*)(UINT, NMHDR*, LRESULT*), memberFxn,               \
                  return (afxThis->*afxPfn)(afxCall.id, afxCall.nmhdr, &afxCall.result) != FALSE;)

// Notifications a control handles itself (reflected from its parent). The _EX forms
// answer FALSE to let the parent handle the notification as well.
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                                      \
    AFX_MSG_ENTRY(AfxEntryKind::ReflectNotify, WM_NOTIFY, static_cast<UINT>(wNotifyCode), 0, 0,                        \
                  void (ThisClass::*)(NMHDR*, LRESULT*), memberFxn,                                                    \
                  (afxThis->*afxPfn)(afxCall.nmhdr, &afxCall.result);                                                  \
                  return true;)
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                                                                   \
    AFX_MSG_ENTRY(AfxEntryKind::ReflectNotify, WM_NOTIFY, static_cast<UINT>(wNotifyCode), 0, 0,                        \
                  BOOL (ThisClass::*)(NMHDR*, LRESULT*), memberFxn,                                                    \
                  return (afxThis->*afxPfn)(afxCall.nmhdr, &afxCall.result) != FALSE;)
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                                                     \
    AFX_MSG_ENTRY(AfxEntryKind::ReflectCommand, WM_COMMAND, static_cast<UINT>(wNotifyCode), 0, 0,                      \
                  void (ThisClass::*)(), memberFxn, (afxThis->*afxPfn)();                                              \
                  return true;)
// The handler has no result pointer, unlike in ON_NOTIFY_REFLECT_EX, so its BOOL says only whether
// the command was taken and call.result stays as it was.
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                                                  \
    AFX_MSG_ENTRY(AfxEntryKind::ReflectCommand, WM_COMMAND, static_cast<UINT>(wNotifyCode), 0, 0,                      \
                  BOOL (ThisClass::*)(), memberFxn, return (afxThis->*afxPfn)() != FALSE;)

// Any message: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                                                 \
    AFX_MSG_ENTRY(AfxEntryKind::Message, static_cast<UINT>(message), 0, 0, 0, LRESULT (ThisClass::*)(WPARAM, LPARAM),  \
                  memberFxn, afxCall.result = (afxThis->*afxPfn)(afxCall.wParam, afxCall.lParam);                      \
                  return true;)
// A message registered at run time; nMessageVariable is a UINT variable holding its nCmdID.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                             \
    {AfxEntryKind::RegisteredMessage,                                                                                  \
     0,                                                                                                                \
     0,                                                                                                                \
     0,                                                                                                                \
     0,                                                                                                                \
     [](CCmdTarget* afxTarget, AfxMsgCall& afxCall) -> bool {                                                          \
         constexpr LRESULT (ThisClass::*afxPfn)(WPARAM, LPARAM) =                                                      \
             static_cast<LRESULT (ThisClass::*)(WPARAM, LPARAM)>(memberFxn);                                           \
         afxCall.result = (static_cast<ThisClass*>(afxTarget)->*afxPfn)(afxCall.wParam, afxCall.lParam);               \
         return true;                                                                                                  \
     },                                                                                                                \
     &(nMessageVariable)},
