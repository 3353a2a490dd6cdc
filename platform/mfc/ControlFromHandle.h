#pragma once
// The control object for a window a control hands out (a list's label edit, its header,
// an up-down's buddy): the window's permanent object when it is of the class asked for,
// else a temporary object of that class, kept while the window lives.
#include <memory>
#include <unordered_map>

#include "platform/mfc/Wnd.h"

namespace afx_detail
{

template <class T>
class TemporaryControls
{
public:
    ~TemporaryControls()
    {
        for (auto& entry : m_objects)
            entry.second->m_hWnd = nullptr;  // a temporary object owns no window
    }
    T* For(HWND hwnd)
    {
        auto it = m_objects.find(hwnd);
        if (it != m_objects.end())
            return it->second.get();
        ForgetDeadWindows();
        auto object = std::make_unique<T>();
        object->m_hWnd = hwnd;
        return m_objects.emplace(hwnd, std::move(object)).first->second.get();
    }

private:
    void ForgetDeadWindows()
    {
        for (auto it = m_objects.begin(); it != m_objects.end();)
        {
            if (::IsWindow(it->first))
            {
                ++it;
            }
            else
            {
                it->second->m_hWnd = nullptr;
                it = m_objects.erase(it);
            }
        }
    }
    std::unordered_map<HWND, std::unique_ptr<T>> m_objects;
};

}  // namespace afx_detail

template <class T>
T* AfxControlFromHandle(HWND hwnd)
{
    if (!hwnd || !::IsWindow(hwnd))
        return nullptr;
    if (CWnd* permanent = CWnd::FromHandlePermanent(hwnd))
        if (T* typed = DYNAMIC_DOWNCAST(T, permanent))
            return typed;
    static afx_detail::TemporaryControls<T> temporary;
    return temporary.For(hwnd);
}
