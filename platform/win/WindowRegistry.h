#pragma once
// Every window and class of the process, and the Z order of the top-level windows.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win/Window.h"

class WindowRegistry
{
public:
    static WindowRegistry& Get();

    Window* Find(HWND hwnd) const;
    Window* Create();
    // The handle stops naming w at once; with keepRecord the record itself stays until
    // ReleaseDeparted, for a parent whose child list still holds it.
    void Erase(Window* w, bool keepRecord = false);
    void ReleaseDeparted();

    std::shared_ptr<WindowClass> FindClass(const std::wstring& name) const;
    ATOM AddClass(const WNDCLASS& wc);
    bool RemoveClass(const std::wstring& name);

    // Top-level windows, topmost first.
    std::vector<Window*>& TopLevels() { return m_topLevels; }
    void RaiseTopLevel(Window* w);

    UINT Atom(const std::wstring& name);
    std::wstring AtomName(UINT atom) const;

private:
    std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> m_windows;
    std::vector<std::unique_ptr<Window>> m_departed;
    std::uintptr_t m_nextHandle = 0x100;
    std::map<std::wstring, std::shared_ptr<WindowClass>> m_classes;  // by lower-case name
    std::vector<Window*> m_topLevels;
    std::map<std::wstring, UINT> m_atoms;
    std::map<UINT, std::wstring> m_atomNames;
    UINT m_nextAtom = 0xC000;
};

// Convenience lookups used throughout platform/win.
inline Window* FindWnd(HWND hwnd) { return WindowRegistry::Get().Find(hwnd); }
Window* TopLevelOf(Window* w);
// The window's origin (top-left of its window rectangle) in screen coordinates.
CPoint WindowScreenOrigin(const Window* w);
CPoint ClientScreenOrigin(const Window* w);
// Visible all the way up to its top-level window.
bool IsShown(const Window* w);
