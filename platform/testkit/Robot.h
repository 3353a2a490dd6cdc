#pragma once
// The test robot: drives the window system as a user would, through the same raw
// input path as the screen, on a manual clock and a headless display. Modal loops that
// run out of input get the answer the test registered for their window; a modal window
// without one fails the test and is cancelled, so no test can hang.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/win/Clock.h"
#include "platform/win/Input.h"
#include "platform/win/WinApi.h"

class HeadlessDisplay;
class Surface;

struct RobotOptions
{
    int colorDepth = 32;
    CSize screen{1280, 800};
};

enum Modifier : unsigned
{
    kNoModifier = 0,
    kShift = 1,
    kCtrl = 2,
    kAlt = 4
};

class Robot
{
public:
    using Answer = std::function<void(HWND window, Robot& robot)>;

    explicit Robot(RobotOptions options = {});
    ~Robot();
    Robot(const Robot&) = delete;
    Robot& operator=(const Robot&) = delete;

    ManualClock& Clock() { return m_clock; }
    HeadlessDisplay& Display() { return *m_display; }

    // Mouse, at a point in the window's client coordinates (its centre when omitted).
    void MoveTo(HWND hwnd, std::optional<CPoint> client = std::nullopt);
    void Click(HWND hwnd, std::optional<CPoint> client = std::nullopt, MouseButton button = MouseButton::Left,
               unsigned modifiers = kNoModifier);
    void DoubleClick(HWND hwnd, std::optional<CPoint> client = std::nullopt);
    void RightClick(HWND hwnd, std::optional<CPoint> client = std::nullopt);
    void ButtonDown(HWND hwnd, std::optional<CPoint> client = std::nullopt, MouseButton button = MouseButton::Left);
    void ButtonUp(HWND hwnd, std::optional<CPoint> client = std::nullopt, MouseButton button = MouseButton::Left);
    void Wheel(HWND hwnd, int delta);
    // Presses at a, moves in steps and releases at b (points in each window's client area).
    void Drag(HWND from, CPoint a, HWND to, CPoint b, int steps = 4);
    void ClickControl(HWND dialog, int id);
    // Points on the screen, for places no window owns.
    void ClickScreen(CPoint screen, MouseButton button = MouseButton::Left);

    // Keyboard: a key with modifiers held, or text typed key by key.
    void Press(UINT vk, unsigned modifiers = kNoModifier);
    void KeyDown(UINT vk);
    void KeyUp(UINT vk);
    void Type(const std::wstring& text);

    // Lets time pass (timers fire), then pumps.
    void Advance(int ms);
    // Handles messages until nothing is left to do.
    void Pump();

    // The answer for modal windows whose title or class is `match`; the latest registered
    // match wins, and it is called once for each time such a window runs its loop.
    void OnModal(const std::wstring& match, Answer answer);
    // How often each answer ran and which windows appeared without one.
    int AnswersRun() const { return m_answersRun; }
    const std::vector<std::wstring>& Unanswered() const { return m_unanswered; }

    // Pixels as the window shows them now (all pending painting done first).
    std::unique_ptr<Surface> Capture(HWND hwnd);
    COLORREF PixelAt(HWND hwnd, CPoint client);
    void WritePng(HWND hwnd, const std::string& path);

private:
    bool OnIdle();
    bool AnswerModal(ModalLoopInfo& loop);
    void CancelWindow(HWND hwnd);
    bool WasCancelled(HWND hwnd) const;
    CPoint ScreenPoint(HWND hwnd, std::optional<CPoint> client) const;
    void AfterInput();
    void SeparateFromLastPress();
    void PressModifiers(unsigned modifiers, bool down);

    struct Registered
    {
        std::wstring match;
        Answer answer;
    };
    ManualClock m_clock;
    std::unique_ptr<HeadlessDisplay> m_display;
    std::vector<Registered> m_answers;
    std::vector<std::wstring> m_unanswered;
    // Windows the robot cancelled that may still be open: one that survives it is destroyed.
    std::vector<HWND> m_cancelled;
    int m_answersRun = 0;
    int m_answerDepth = 0;  // inside an answer, input is queued for the running loop
    bool m_pumpedInAnswer = false;
    std::int64_t m_lastPress = -1000000;
};

// The character a key produces with the given modifiers on a US keyboard (0: none).
wchar_t KeyChar(UINT vk, unsigned modifiers);
