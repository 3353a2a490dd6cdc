/*
 * Plays a user for tests: it injects mouse and keyboard input, then dispatches the resulting
 * messages until the queue is empty. Mouse calls turn client points into screen points, and input
 * calls finish in AfterInput, which pumps unless an answer is running. When a message loop runs
 * out of messages, OnIdle runs the answer registered for the current modal window, or fails the
 * test and cancels that window. The constructor installs this robot's clock, display and idle
 * handler globally and the destructor removes them, so the lifetimes of two robots must not
 * overlap.
 */
#include "platform/testkit/Robot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/base/Color.h"
#include "platform/base/Utf.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/gdi/Surface.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/win/Display.h"

namespace
{

// The key to press for one character and the Modifier bits to hold with it; KeyFor sets no bit but
// kShift.
struct KeyForChar
{
    UINT vk;
    unsigned modifiers;
};

// How a character is typed on a US keyboard; nullopt when no key makes it.
std::optional<KeyForChar> KeyFor(wchar_t c)
{
    // Letter keys have the codes of the capital letters, so L'c' gives 'A' + 2 = 'C' with nothing
    // held, and L'C' the same key with kShift.
    if (c >= L'a' && c <= L'z')
        return KeyForChar{static_cast<UINT>(L'A' + (c - L'a')), kNoModifier};
    if (c >= L'A' && c <= L'Z')
        return KeyForChar{static_cast<UINT>(c), kShift};
    if (c >= L'0' && c <= L'9')
        return KeyForChar{static_cast<UINT>(c), kNoModifier};
    // KeyChar searches these rows in reverse through KeyFor, so a change here affects Press and
    // KeyDown as well as Type.
    static const struct
    {
        wchar_t c;
        UINT vk;
        unsigned mods;
    } table[] = {
        {L' ', VK_SPACE, 0},     {L'\t', VK_TAB, 0},           {L'\r', VK_RETURN, 0},    {L'\n', VK_RETURN, 0},
        {L'-', VK_OEM_MINUS, 0}, {L'_', VK_OEM_MINUS, kShift}, {L'=', VK_OEM_PLUS, 0},   {L'+', VK_OEM_PLUS, kShift},
        {L',', VK_OEM_COMMA, 0}, {L'<', VK_OEM_COMMA, kShift}, {L'.', VK_OEM_PERIOD, 0}, {L'>', VK_OEM_PERIOD, kShift},
        {L'/', VK_OEM_2, 0},     {L'?', VK_OEM_2, kShift},     {L';', VK_OEM_1, 0},      {L':', VK_OEM_1, kShift},
        {L'\'', VK_OEM_7, 0},    {L'"', VK_OEM_7, kShift},     {L'[', VK_OEM_4, 0},      {L'{', VK_OEM_4, kShift},
        {L']', VK_OEM_6, 0},     {L'}', VK_OEM_6, kShift},     {L'\\', VK_OEM_5, 0},     {L'|', VK_OEM_5, kShift},
        {L'`', VK_OEM_3, 0},     {L'~', VK_OEM_3, kShift},     {L'!', '1', kShift},      {L'@', '2', kShift},
        {L'#', '3', kShift},     {L'$', '4', kShift},          {L'%', '5', kShift},      {L'^', '6', kShift},
        {L'&', '7', kShift},     {L'*', '8', kShift},          {L'(', '9', kShift},      {L')', '0', kShift},
    };
    for (const auto& e : table)
        if (e.c == c)
            return KeyForChar{e.vk, e.mods};
    // Type injects such a character, an accented letter for example, without a key.
    return std::nullopt;
}

std::wstring Describe(HWND hwnd)
{
    return L"'" + GetWindowTextString(hwnd) + L"' (class " + GetClassNameOf(hwnd) + L")";
}

}  // namespace

wchar_t KeyChar(UINT vk, unsigned modifiers)
{
    const bool shift = (modifiers & kShift) != 0;
    // Tested before everything else, so Ctrl+Alt combinations give no character either.
    if (modifiers & kAlt)
        return 0;
    if (vk >= 'A' && vk <= 'Z')
    {
        // Ctrl with a letter gives the control codes 1 to 26: Ctrl+C is 'C' - 'A' + 1 = 3.
        if (modifiers & kCtrl)
            return static_cast<wchar_t>(vk - 'A' + 1);
        return static_cast<wchar_t>(shift ? vk : vk - 'A' + 'a');
    }
    // Letters have returned by now, so Ctrl+Enter or Ctrl+1 gives no character.
    if (modifiers & kCtrl)
        return 0;
    // The keys from here to the space bar ignore Shift: Shift+Tab still gives a tab, and its
    // handler has to read the key state.
    if (vk == VK_BACK)
        return L'\b';
    if (vk == VK_ESCAPE)
        return 0x1B;
    if (vk == VK_RETURN)
        return L'\r';
    if (vk == VK_TAB)
        return L'\t';
    if (vk == VK_SPACE)
        return L' ';
    // Inverts KeyFor by trying the printable ASCII characters. For key '7' with Shift the scan
    // stops at 0x26, '&'; without Shift it goes on to 0x37, '7'.
    for (wchar_t c = 0x21; c < 0x7F; ++c)
    {
        auto k = KeyFor(c);
        if (k && k->vk == vk && ((k->modifiers & kShift) != 0) == shift && !(c >= L'A' && c <= L'Z'))
            return c;
    }
    return 0;
}

Robot::Robot(RobotOptions options) : m_display(std::make_unique<HeadlessDisplay>(options.colorDepth, options.screen))
{
    // The clock and display are passed as plain pointers and the handler captures this, so all of
    // them must be withdrawn before the robot's members go.
    SetClock(&m_clock);
    SetDisplay(m_display.get());
    SetDisplayColorDepth(options.colorDepth);
    SetIdleHandler([this] { return OnIdle(); });
}

// Windows are destroyed while the robot's clock and display are still installed, because their
// teardown may use both.
Robot::~Robot()
{
    // Whatever the test left open goes, so the next test starts from an empty desktop.
    std::vector<HWND> tops;
    // Handles are gathered first, since destroying windows during the enumeration would change the
    // list being walked.
    EnumTopLevelWindows([&](HWND h) {
        tops.push_back(h);
        return true;
    });
    // Destroying one window can take others with it, such as those it owns, so each handle is
    // checked again.
    for (HWND h : tops)
        if (IsWindow(h))
            DestroyWindow(h);
    MSG msg;
    // Leftover messages are dropped without dispatch; a WM_QUIT left here would end the next
    // test's first loop.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {}
    SetIdleHandler({});
    SetDisplay(nullptr);
    SetDisplayColorDepth(32);
    SetClock(nullptr);
}

CPoint Robot::ScreenPoint(HWND hwnd, std::optional<CPoint> client) const
{
    CPoint p;
    if (client)
    {
        p = *client;
    }
    else
    {
        // The client rectangle starts at 0,0, so a client area of 200 by 100 gives the point
        // 100,50.
        RECT r{};
        GetClientRect(hwnd, &r);
        p = CRect(r).CenterPoint();
    }
    ClientToScreen(hwnd, &p);
    return p;
}

void Robot::SeparateFromLastPress()
{
    // Presses the test makes one after another are separate clicks, as a person's would be:
    // let just enough time pass that the next press cannot pair with the last one.
    const std::int64_t gap = static_cast<std::int64_t>(GetDoubleClickTime()) + 1;
    // With a double-click time of 500 the gap is 501: a press at 1000 followed by one at 1200
    // waits 301 more. The first press never waits, as m_lastPress starts far in the past.
    const std::int64_t since = m_clock.NowMs() - m_lastPress;
    if (since < gap)
    {
        // Inside an answer the waiting messages belong to the modal loop, so the clock moves
        // without pumping them.
        if (m_answerDepth == 0)
            Advance(static_cast<int>(gap - since));
        else
            m_clock.Advance(gap - since);
    }
    m_lastPress = m_clock.NowMs();
}

// Inside an answer the input stays queued, and the modal loop reads it once the answer has
// returned.
void Robot::AfterInput()
{
    if (m_answerDepth == 0)
        Pump();
}

void Robot::MoveTo(HWND hwnd, std::optional<CPoint> client)
{
    InputMouseMove(ScreenPoint(hwnd, client));
    AfterInput();
}

void Robot::ButtonDown(HWND hwnd, std::optional<CPoint> client, MouseButton button)
{
    // The wait comes before the point is computed, because pumping runs timers and handlers that
    // may move the window.
    SeparateFromLastPress();
    const CPoint p = ScreenPoint(hwnd, client);
    InputMouseMove(p);
    InputMouseButton(button, true, p);
    // Pumps with the button still down. A handler that starts a mouse loop on this press finds no
    // release, and OnIdle fails the test; Click injects both before pumping.
    AfterInput();
}

void Robot::ButtonUp(HWND hwnd, std::optional<CPoint> client, MouseButton button)
{
    const CPoint p = ScreenPoint(hwnd, client);
    InputMouseMove(p);
    InputMouseButton(button, false, p);
    AfterInput();
}

void Robot::Click(HWND hwnd, std::optional<CPoint> client, MouseButton button, unsigned modifiers)
{
    SeparateFromLastPress();
    const CPoint p = ScreenPoint(hwnd, client);
    PressModifiers(modifiers, true);
    InputMouseMove(p);
    InputMouseButton(button, true, p);
    InputMouseButton(button, false, p);
    PressModifiers(modifiers, false);
    AfterInput();
}

// The wait separates this pair from earlier presses. The clock does not move between the two
// presses, so they fall within the double-click time.
void Robot::DoubleClick(HWND hwnd, std::optional<CPoint> client)
{
    SeparateFromLastPress();
    const CPoint p = ScreenPoint(hwnd, client);
    InputMouseMove(p);
    for (int i = 0; i < 2; ++i)
    {
        InputMouseButton(MouseButton::Left, true, p);
        InputMouseButton(MouseButton::Left, false, p);
    }
    AfterInput();
}

void Robot::RightClick(HWND hwnd, std::optional<CPoint> client) { Click(hwnd, client, MouseButton::Right); }

void Robot::ClickScreen(CPoint screen, MouseButton button)
{
    SeparateFromLastPress();
    InputMouseMove(screen);
    InputMouseButton(button, true, screen);
    InputMouseButton(button, false, screen);
    AfterInput();
}

void Robot::Wheel(HWND hwnd, int delta)
{
    const CPoint p = ScreenPoint(hwnd, std::nullopt);
    InputMouseMove(p);
    InputMouseWheel(delta, p);
    AfterInput();
}

void Robot::Drag(HWND from, CPoint a, HWND to, CPoint b, int steps)
{
    SeparateFromLastPress();
    const CPoint pa = ScreenPoint(from, a), pb = ScreenPoint(to, b);
    InputMouseMove(pa);
    InputMouseButton(MouseButton::Left, true, pa);
    // At least one move is made, so the pointer has reached the target before the release.
    steps = std::max(1, steps);
    // Multiplying before dividing makes the last step land exactly on the target: from x 10 to 20
    // in 4 steps gives 12, 15, 17, 20.
    for (int i = 1; i <= steps; ++i)
        InputMouseMove(CPoint(pa.x + (pb.x - pa.x) * i / steps, pa.y + (pb.y - pa.y) * i / steps));
    InputMouseButton(MouseButton::Left, false, pb);
    AfterInput();
}

void Robot::ClickControl(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    if (!control)
    {
        ADD_FAILURE() << "no control " << id << " in " << WideToUtf8(Describe(dialog));
        return;
    }
    Click(control);
}

void Robot::PressModifiers(unsigned modifiers, bool down)
{
    if (modifiers & kShift)
        InputKey(VK_SHIFT, down);
    if (modifiers & kCtrl)
        InputKey(VK_CONTROL, down);
    if (modifiers & kAlt)
        InputKey(VK_MENU, down);
}

void Robot::Press(UINT vk, unsigned modifiers)
{
    PressModifiers(modifiers, true);
    // The character travels with the key going down: 'A' with kCtrl carries 1, and VK_DELETE
    // carries 0, meaning none.
    InputKey(vk, true, KeyChar(vk, modifiers));
    InputKey(vk, false);
    PressModifiers(modifiers, false);
    AfterInput();
}

// Takes Shift and Ctrl from the current key state, so KeyDown(VK_SHIFT) followed by KeyDown('A')
// produces a capital A.
void Robot::KeyDown(UINT vk)
{
    unsigned held = kNoModifier;
    if (GetKeyState(VK_SHIFT) < 0)
        held |= kShift;
    if (GetKeyState(VK_CONTROL) < 0)
        held |= kCtrl;
    InputKey(vk, true, KeyChar(vk, held));
    AfterInput();
}

void Robot::KeyUp(UINT vk)
{
    InputKey(vk, false);
    AfterInput();
}

void Robot::Type(const std::wstring& text)
{
    for (wchar_t c : text)
    {
        auto key = KeyFor(c);
        if (!key)
        {
            InputChar(c);
            continue;
        }
        PressModifiers(key->modifiers, true);
        // A newline is sent as the carriage return that the Enter key produces.
        InputKey(key->vk, true, c == L'\n' ? L'\r' : c);
        InputKey(key->vk, false);
        PressModifiers(key->modifiers, false);
    }
    AfterInput();
}

void Robot::Advance(int ms)
{
    // Step to each timer in turn, so every tick due in the interval fires at its time.
    const std::int64_t end = m_clock.NowMs() + ms;
    // Work already queued is handled at the present time, before the clock moves.
    Pump();
    while (true)
    {
        // The time is read afresh each round because a handler may move the clock itself.
        const std::int64_t now = m_clock.NowMs();
        if (now >= end)
            break;
        // The clock moves at most 10 ms between pumps: Advance(25) pumps at +10, +20 and +25, so a
        // timer due at +13 is handled at +20.
        const std::int64_t step = std::min<std::int64_t>(end - now, 10);
        m_clock.Advance(step);
        Pump();
    }
}

void Robot::Pump()
{
    // Tells AnswerModal to wake the modal loop after the answer returns.
    if (m_answerDepth > 0)
        m_pumpedInAnswer = true;
    MSG msg;
    // The bound turns an endless queue, such as a handler that keeps posting to itself, into a
    // test failure instead of a hang.
    for (int guard = 0; guard < 1000000; ++guard)
    {
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            return;
        if (msg.message == WM_QUIT)
        {
            PostQuitMessage(static_cast<int>(msg.wParam));  // leave it for the program's loop
            return;
        }
        // Inside a modal loop's answer, messages get what that loop would do with them.
        ModalLoopInfo* loop = m_answerDepth > 0 ? CurrentModalLoop() : nullptr;
        // A true result means the loop's own filter consumed the message, so it must not be
        // dispatched as well.
        if (loop && loop->preTranslate && loop->preTranslate(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    ADD_FAILURE() << "the message queue never became empty";
}

void Robot::OnModal(const std::wstring& match, Answer answer) { m_answers.push_back({match, std::move(answer)}); }

bool Robot::OnIdle()
{
    ModalLoopInfo* loop = CurrentModalLoop();
    if (loop && IsWindow(loop->window))
        return AnswerModal(*loop);
    if (HWND capture = GetCapture())
    {
        ADD_FAILURE() << "a mouse loop of " << WideToUtf8(Describe(capture)) << " waits for input that never comes";
        // Ends loops that run while their window holds the capture, such as those that move or
        // size a window.
        ReleaseCapture();
        return true;
    }
    ADD_FAILURE() << "a message loop waits for input with no modal window to answer";
    PostQuitMessage(0);
    return true;
}

// Handles one idle moment of a modal loop, going a step further each time the same loop runs dry:
// first the answer or a cancel, then a cancel if the window is still open, and finally its
// destruction.
bool Robot::AnswerModal(ModalLoopInfo& loop)
{
    const HWND hwnd = loop.window;
    if (loop.answered)
    {
        if (WasCancelled(hwnd))
        {
            // Cancelling again would only repeat whatever kept it open (a question of its own
            // that nobody answers): the test has failed already, so the window goes.
            ADD_FAILURE() << "modal window " << WideToUtf8(Describe(hwnd))
                          << " did not close when cancelled; destroyed instead";
            DestroyWindow(hwnd);
            PostMessage(nullptr, WM_NULL, 0, 0);  // wakes the loop, which ends with its window
            return true;
        }
        ADD_FAILURE() << "modal window " << WideToUtf8(Describe(hwnd)) << " is still open after its answer";
        CancelWindow(hwnd);
        return true;
    }
    // Set before the search, whether or not an answer is found, so the next idle moment of this
    // loop takes the branch above.
    loop.answered = true;
    const std::wstring title = GetWindowTextString(hwnd), cls = GetClassNameOf(hwnd);
    // Searched from the back so the latest registration wins; an answer stays registered and can
    // run again.
    for (auto it = m_answers.rbegin(); it != m_answers.rend(); ++it)
    {
        if (it->match != title && it->match != cls)
            continue;
        ++m_answersRun;
        ++m_answerDepth;
        // A copy: an answer that registers answers of its own may move the list it is in.
        const Answer answer = it->answer;
        // Answers can nest when one opens another modal window, so the outer answer's flag is
        // saved here and put back afterwards.
        const bool pumpedBefore = std::exchange(m_pumpedInAnswer, false);
        answer(hwnd, *this);
        --m_answerDepth;
        // An answer that pumped may have ended its window there: the loop must look at it
        // again before it asks for more.
        if (std::exchange(m_pumpedInAnswer, pumpedBefore))
            PostMessage(nullptr, WM_NULL, 0, 0);
        return true;
    }
    m_unanswered.push_back(title);
    ADD_FAILURE() << "modal window " << WideToUtf8(Describe(hwnd)) << " appeared with no answer";
    CancelWindow(hwnd);
    return true;
}

void Robot::CancelWindow(HWND hwnd)
{
    // Closed windows are dropped so that a new window given the same handle value is not taken for
    // a cancelled one.
    std::erase_if(m_cancelled, [](HWND cancelled) { return !IsWindow(cancelled); });
    m_cancelled.push_back(hwnd);
    SendMessage(hwnd, WM_CANCELMODE, 0, 0);
    // WM_CANCELMODE may already have destroyed the window. The close is posted, so the window's
    // own loop handles it after this call.
    if (IsWindow(hwnd))
        PostMessage(hwnd, WM_CLOSE, 0, 0);
}

bool Robot::WasCancelled(HWND hwnd) const
{
    return std::find(m_cancelled.begin(), m_cancelled.end(), hwnd) != m_cancelled.end();
}

std::unique_ptr<Surface> Robot::Capture(HWND hwnd)
{
    UpdateAllWindows();
    return std::make_unique<Surface>(m_display->CaptureWindow(hwnd));
}

COLORREF Robot::PixelAt(HWND hwnd, CPoint client)
{
    UpdateAllWindows();
    POINT origin{};
    Surface* surface = GetWindowSurface(hwnd, &origin);
    if (!surface)
        return CLR_INVALID;
    CPoint screen = client;
    ClientToScreen(hwnd, &screen);
    RECT wr{};
    GetWindowRect(hwnd, &wr);
    // Converts the client point to an offset from the window's corner: with the window at 100,50
    // and its client area at 104,73, client point 10,10 is screen 114,83, which is 14,33 from the
    // corner, added to origin.
    return PixelToColor(surface->GetPixel(origin.x + screen.x - wr.left, origin.y + screen.y - wr.top));
}

void Robot::WritePng(HWND hwnd, const std::string& path) { Capture(hwnd)->WritePng(path); }
