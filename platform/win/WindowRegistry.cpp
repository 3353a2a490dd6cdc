/*
 * Owns the records of windows and classes and hands out window handles and atoms. A handle is
 * looked up to reach its record, while the tree and the Z order use plain pointers into the same
 * records, so Erase takes a window out of the top-level list before it drops or sets aside the
 * record. Class and atom names are matched without regard to case. The free functions at the end
 * walk parent links to find a window's top level, screen position and visibility.
 */
#include "platform/win/WindowRegistry.h"

#include <algorithm>
#include <cwctype>

#include "platform/gdi/Surface.h"

namespace
{
std::wstring Lower(const std::wstring& s)
{
    std::wstring r = s;
    for (auto& c : r)
        c = static_cast<wchar_t>(std::towlower(c));
    return r;
}
}  // namespace

WindowRegistry& WindowRegistry::Get()
{
    static WindowRegistry registry;
    return registry;
}

Window* WindowRegistry::Find(HWND hwnd) const
{
    auto it = m_windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
    return it == m_windows.end() ? nullptr : it->second.get();
}

Window* WindowRegistry::Create()
{
    // Handles are never reused, so a stale handle can always be told from a live one.
    const std::uintptr_t value = m_nextHandle;
    // The first window gets 0x100, the next 0x104.
    m_nextHandle += 4;
    auto w = std::make_unique<Window>();
    w->handle = reinterpret_cast<HWND>(value);
    Window* raw = w.get();
    m_windows.emplace(value, std::move(w));
    return raw;
}

void WindowRegistry::Erase(Window* w, bool keepRecord)
{
    std::erase(m_topLevels, w);
    auto it = m_windows.find(reinterpret_cast<std::uintptr_t>(w->handle));
    if (it == m_windows.end())
        return;
    // The record moves out before its map entry is erased, so pointers to it stay good though its
    // handle no longer finds it.
    if (keepRecord)
        m_departed.push_back(std::move(it->second));
    m_windows.erase(it);
}

std::shared_ptr<WindowClass> WindowRegistry::FindClass(const std::wstring& name) const
{
    auto it = m_classes.find(Lower(name));
    return it == m_classes.end() ? nullptr : it->second;
}

// Returns 0 when the name or procedure is missing, or when the name is taken in any case.
ATOM WindowRegistry::AddClass(const WNDCLASS& wc)
{
    if (!wc.lpszClassName || !wc.lpfnWndProc)
        return 0;
    const std::wstring key = Lower(wc.lpszClassName);
    if (m_classes.count(key))
        return 0;
    auto cls = std::make_shared<WindowClass>();
    cls->wc = wc;
    cls->name = wc.lpszClassName;
    // Points at the class's own copy of the name, so the caller's string need not outlive the
    // call.
    cls->wc.lpszClassName = cls->name.c_str();
    m_classes.emplace(key, cls);
    // The prefix keeps a class from sharing an atom with a message of the same name.
    return static_cast<ATOM>(Atom(L"class:" + key));
}

// Windows of the class hold their own shared reference, so the class data lives on until the last
// of them is gone.
bool WindowRegistry::RemoveClass(const std::wstring& name) { return m_classes.erase(Lower(name)) > 0; }

void WindowRegistry::RaiseTopLevel(Window* w)
{
    auto it = std::find(m_topLevels.begin(), m_topLevels.end(), w);
    if (it == m_topLevels.end())
        return;
    m_topLevels.erase(it);
    // Topmost windows stay above the others; owned windows stay above their owner.
    auto pos = m_topLevels.begin();
    if (!(w->exStyle & WS_EX_TOPMOST))
    {
        while (pos != m_topLevels.end() && ((*pos)->exStyle & WS_EX_TOPMOST))
            ++pos;
    }
    m_topLevels.insert(pos, w);
    // Owned windows are collected first because each recursive raise reorders the list being
    // walked. With T topmost and D owned by A, raising A in T, B, A, D gives T, A, B, D and then
    // T, D, A, B.
    std::vector<Window*> owned;
    for (Window* t : m_topLevels)
        if (t->owner == w)
            owned.push_back(t);
    for (Window* o : owned)
        RaiseTopLevel(o);
}

UINT WindowRegistry::Atom(const std::wstring& name)
{
    const std::wstring key = Lower(name);
    auto it = m_atoms.find(key);
    if (it != m_atoms.end())
        return it->second;
    const UINT atom = m_nextAtom++;
    m_atoms.emplace(key, atom);
    // Keeps the spelling of the first registration; later ones in another case get the same atom.
    m_atomNames.emplace(atom, name);
    return atom;
}

std::wstring WindowRegistry::AtomName(UINT atom) const
{
    auto it = m_atomNames.find(atom);
    return it == m_atomNames.end() ? std::wstring() : it->second;
}

Window* TopLevelOf(Window* w)
{
    while (w && w->IsChild() && w->parent)
        w = w->parent;
    return w;
}

CPoint WindowScreenOrigin(const Window* w)
{
    CPoint p = w->rect.TopLeft();
    // A child's rectangle is relative to its parent's client area, so each level adds both
    // offsets: a child at (10, 20) in a parent at (100, 50) with its client area at (8, 30) lies
    // at (118, 100).
    for (const Window* a = w->IsChild() ? w->parent : nullptr; a; a = a->IsChild() ? a->parent : nullptr)
    {
        p += a->rect.TopLeft();
        p += a->clientRect.TopLeft();
    }
    return p;
}

CPoint ClientScreenOrigin(const Window* w) { return WindowScreenOrigin(w) + w->clientRect.TopLeft(); }

bool IsShown(const Window* w)
{
    for (; w; w = w->IsChild() ? w->parent : nullptr)
        if (!w->IsVisibleFlag())
            return false;
    return true;
}

void WindowRegistry::ReleaseDeparted() { m_departed.clear(); }
