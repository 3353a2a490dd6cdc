#pragma once
// The state and behaviour behind one up-down window.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ctl/UpDown.h"

class CDC;

class UpDownControl
{
    // Made, run and deleted by its window procedure.
    template <class T>
    friend LRESULT StateWindowProc(HWND, UINT, WPARAM, LPARAM);

public:
    static LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    enum class Arrow
    {
        None,
        Up,
        Down
    };

    explicit UpDownControl(HWND hwnd) : m_hwnd(hwnd) {}
    ~UpDownControl();

    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    DWORD Style() const;
    HWND Parent() const;

    // Range and position.
    int Minimum() const { return m_lower < m_upper ? m_lower : m_upper; }
    int Maximum() const { return m_lower < m_upper ? m_upper : m_lower; }
    int ClampToRange(int value) const;
    int SetPosition(int value);
    // Reads the buddy's text into the position; false when it is not a number in range.
    bool ReadBuddyInt();
    void WriteBuddyInt();
    std::wstring FormatPosition() const;
    LRESULT GetPos32(BOOL* error);

    // One step of the arrow, as the user asked: notify, move, report.
    void Step(Arrow arrow);
    int CurrentIncrement() const;
    void SendScroll(WORD code);

    // Buddy.
    HWND SetBuddy(HWND buddy);
    void AlignToBuddy();
    void AttachArrowKeys();
    void DetachArrowKeys();
    static LRESULT BuddyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // Mouse.
    Arrow ArrowAt(CPoint client) const;
    CRect ArrowRect(Arrow arrow) const;
    void OnButtonDown(CPoint client);
    void OnTimer();
    void EndPress();

    // Keys on the control itself or on its buddy.
    bool OnArrowKey(UINT vk);
    void OnArrowKeyUp(UINT vk);

    void Paint(CDC& dc) const;
    void PaintArrow(CDC& dc, Arrow arrow) const;

    HWND m_hwnd;
    int m_lower = 100;  // the documented default range runs from 100 down to 0
    int m_upper = 0;
    int m_pos = 0;
    int m_base = 10;
    HWND m_buddy = nullptr;
    bool m_buddySubclassed = false;
    std::vector<UDACCEL> m_accel{{0, 1}, {2, 5}, {5, 20}};
    Arrow m_pressed = Arrow::None;  // held by the mouse
    Arrow m_keyHeld = Arrow::None;  // held on the keyboard
    bool m_pressedShown = false;    // the pointer is over the held arrow
    std::int64_t m_pressStartMs = 0;
};
