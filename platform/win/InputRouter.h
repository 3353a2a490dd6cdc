#pragma once
// Turns raw input into window messages: hit testing, capture, mouse activation, double
// clicks, key state and the focus window. Internal to platform/win.
#include <deque>

#include "platform/win/MessageQueue.h"
#include "platform/win/Window.h"

class InputRouter
{
public:
    static InputRouter& Get();

    // False when the event produces no message (it may still have changed state).
    bool Translate(const RawInputEvent& e, MSG* out);

    // Messages already made and waiting to be taken ahead of the posted ones.
    void PushTranslatedChar(const MSG& m) { m_ready.push_back(m); }
    void PushFront(const MSG& m) { m_ready.push_front(m); }
    bool TakeReady(MSG* out, HWND hwnd, UINT min, UINT max, bool remove);

private:
    bool MouseMessage(const RawInputEvent& e, MSG* out);
    bool KeyMessage(const RawInputEvent& e, MSG* out);
    HWND MouseTarget(CPoint screen, LRESULT* hit);
    bool MouseActivate(HWND target, LRESULT hit, UINT message);
    WPARAM MouseKeyFlags() const;
    void UpdateMouseLeave(HWND target);

    std::deque<MSG> m_ready;
    HWND m_lastClickWindow = nullptr;
    UINT m_lastClickMessage = 0;
    std::int64_t m_lastClickTime = -100000;
    CPoint m_lastClickPoint;
};
