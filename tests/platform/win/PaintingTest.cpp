// Invalidation, WM_PAINT and clipping, checked on the pixels the windows leave.
#include <gtest/gtest.h>

#include <map>

#include "TestWindow.h"
#include "platform/base/Color.h"
#include "platform/gdi/Surface.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"

namespace
{

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 160, 0);

TEST(Painting, ParentWithClipChildrenLeavesChildPixelsAlone)
{
    Robot robot;
    HWND top = MakeTestWindow(CRect(0, 0, 200, 150), nullptr, WS_CLIPCHILDREN, {}, kRed);
    HWND child = MakeTestWindow(CRect(20, 20, 70, 60), top, 0, {}, kBlue, 1);
    robot.Pump();
    EXPECT_EQ(robot.PixelAt(top, CPoint(5, 5)), kRed);
    EXPECT_EQ(robot.PixelAt(top, CPoint(30, 30)), kBlue);
    MessageRecorder childRec(child);
    InvalidateRect(top, nullptr, TRUE);
    robot.Pump();
    EXPECT_TRUE(childRec.MessagesOf({WM_PAINT}).empty());  // clipped out, so not asked to repaint
    EXPECT_EQ(robot.PixelAt(top, CPoint(30, 30)), kBlue);
}

TEST(Painting, ScrollWindowMovesTheChildrenAndTheyDrawAtTheirNewPlace)
{
    for (const DWORD clip : {DWORD{0}, DWORD{WS_CLIPCHILDREN}})
    {
        Robot robot;
        HWND top = MakeTestWindow(CRect(0, 0, 200, 150), nullptr, clip, {}, kRed);
        HWND child = MakeTestWindow(CRect(20, 20, 70, 60), top, 0, {}, kBlue, 1);
        robot.Pump();
        ScrollWindow(top, 60, 10, nullptr, nullptr);
        robot.Pump();
        RECT placed;
        GetWindowRect(child, &placed);
        POINT origin{0, 0};
        ClientToScreen(top, &origin);
        EXPECT_EQ(CRect(placed).left - origin.x, 80) << clip;
        EXPECT_EQ(CRect(placed).top - origin.y, 30) << clip;
        EXPECT_EQ(robot.PixelAt(top, CPoint(100, 50)), kBlue) << clip;
        EXPECT_EQ(robot.PixelAt(top, CPoint(30, 30)), kRed) << clip;
    }
}

TEST(Painting, ParentWithoutClipChildrenRepaintsItsChildrenAfterItself)
{
    Robot robot;
    std::vector<HWND> order;
    auto note = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_PAINT)
            order.push_back(h);
        return std::nullopt;
    };
    HWND top = MakeTestWindow(CRect(0, 0, 200, 150), nullptr, 0, note, kRed);
    HWND child = MakeTestWindow(CRect(20, 20, 70, 60), top, 0, note, kBlue, 1);
    robot.Pump();
    order.clear();
    InvalidateRect(top, nullptr, TRUE);
    robot.Pump();
    EXPECT_EQ(order, (std::vector<HWND>{top, child}));
    EXPECT_EQ(robot.PixelAt(top, CPoint(30, 30)), kBlue);
}

TEST(Painting, OnlyTheInvalidPartIsPaintedAndHiddenChildrenExposeTheParent)
{
    Robot robot;
    RECT painted{};
    HWND top = MakeTestWindow(CRect(0, 0, 200, 150), nullptr, WS_CLIPCHILDREN,
                              [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
                                  if (m != WM_PAINT)
                                      return std::nullopt;
                                  PAINTSTRUCT ps;
                                  BeginPaint(h, &ps);
                                  painted = ps.rcPaint;
                                  EndPaint(h, &ps);
                                  return 0;
                              });
    HWND child = MakeTestWindow(CRect(20, 20, 70, 60), top, 0, {}, kBlue, 1);
    robot.Pump();
    const CRect part(100, 100, 120, 110);
    InvalidateRect(top, &part, FALSE);
    robot.Pump();
    EXPECT_EQ(CRect(painted), part);
    ShowWindow(child, SW_HIDE);
    robot.Pump();
    EXPECT_EQ(CRect(painted), CRect(20, 20, 70, 60));
    EXPECT_FALSE(IsWindowVisible(child));
}

TEST(Painting, SetRedrawFalseStopsPaintingUntilAskedAgain)
{
    Robot robot;
    int paints = 0;
    HWND top = MakeTestWindow(
        CRect(0, 0, 100, 100), nullptr, 0,
        [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == WM_PAINT)
                ++paints;
            return std::nullopt;
        },
        kGreen);
    robot.Pump();
    paints = 0;
    SendMessage(top, WM_SETREDRAW, FALSE);
    InvalidateRect(top, nullptr, TRUE);
    robot.Pump();
    EXPECT_EQ(paints, 0);
    SendMessage(top, WM_SETREDRAW, TRUE);
    robot.Pump();
    EXPECT_EQ(paints, 0);  // turning redraw back on does not repaint by itself
    InvalidateRect(top, nullptr, TRUE);
    robot.Pump();
    EXPECT_EQ(paints, 1);
}

TEST(Painting, CaptionAndFrameAreDrawnAroundTheClientArea)
{
    Robot robot;
    HWND top = MakeTestWindow(CRect(0, 0, 200, 150), nullptr, WS_CAPTION | WS_SYSMENU, {}, kGreen);
    SetWindowText(top, L"Frame");
    robot.Pump();
    RECT client{}, window{};
    GetClientRect(top, &client);
    GetWindowRect(top, &window);
    EXPECT_LT(CRect(client).Height(), CRect(window).Height());
    EXPECT_EQ(robot.PixelAt(top, CPoint(0, 0)), kGreen);
    // The caption lies above the client area, drawn in another colour.
    EXPECT_NE(robot.PixelAt(top, CPoint(1, -10)), kGreen);
}

// The message loop finds windows to paint without walking clean parts of the tree again:
// work that appears later in a part it has passed, in a reordered or a reshown child, or
// in a frame, must still be found.
TEST(Painting, LaterWorkAnywhereInTheTreeIsStillPainted)
{
    Robot robot;
    HWND top = MakeTestWindow(CRect(0, 0, 300, 100), nullptr, WS_CLIPCHILDREN, {}, kRed);
    HWND kids[4];
    for (int i = 0; i < 4; ++i)
        kids[i] = MakeTestWindow(CRect(10 + 70 * i, 10, 70 + 70 * i, 60), top, 0, {}, kBlue, i + 1);
    robot.Pump();
    auto paintsOf = [&](HWND child, const std::function<void()>& change) {
        MessageRecorder rec(child);
        change();
        robot.Pump();
        return rec.MessagesOf({WM_PAINT}).size();
    };
    EXPECT_EQ(paintsOf(kids[0], [&] { InvalidateRect(kids[0], nullptr, TRUE); }), 1u);
    EXPECT_EQ(paintsOf(kids[3], [&] { InvalidateRect(kids[3], nullptr, TRUE); }), 1u);
    // The last child moves to the top of the Z order, then needs painting.
    EXPECT_EQ(paintsOf(kids[3],
                       [&] {
                           SetWindowPos(kids[3], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW);
                           InvalidateRect(kids[3], nullptr, TRUE);
                       }),
              1u);
    // Invalidated while hidden: painted once shown again.
    EXPECT_EQ(paintsOf(kids[1],
                       [&] {
                           ShowWindow(kids[1], SW_HIDE);
                           robot.Pump();
                           ShowWindow(kids[1], SW_SHOWNA);
                       }),
              1u);
    EXPECT_EQ(robot.PixelAt(top, CPoint(100, 30)), kBlue);
    // A child destroyed between paints leaves the others findable.
    DestroyWindow(kids[0]);
    EXPECT_EQ(paintsOf(kids[2], [&] { InvalidateRect(kids[2], nullptr, TRUE); }), 1u);
}

// Many overlapping siblings that clip each other, each in its own colour: after every
// change, and after repainting everything, each pixel shows the topmost visible child over
// it (the parent where there is none), as the window tree says at that moment. Enough
// children that their positions are looked up rather than scanned, and one spanning most.
class ClippedSiblings : public ::testing::Test
{
protected:
    static constexpr int kCount = 48;

    void SetUp() override
    {
        top = MakeTestWindow(CRect(0, 0, 300, 200), nullptr, WS_CLIPCHILDREN, {}, kRed);
        for (int i = 0; i < kCount; ++i)
        {
            const int x = (i % 8) * 34, y = (i / 8) * 30;
            Add(i == 20 ? CRect(30, 20, 250, 170) : CRect(x, y, x + 44, y + 38), WS_CLIPSIBLINGS);
        }
        robot.Pump();
    }

    HWND Add(const CRect& rect, DWORD style)
    {
        const COLORREF colour = RGB(8 + 4 * colours.size(), 250 - 4 * colours.size(), (37 * colours.size()) % 256);
        HWND child = MakeTestWindow(rect, top, style, {}, colour, static_cast<int>(colours.size()) + 1);
        colours[child] = colour;
        kids.push_back(child);
        return child;
    }

    // The visible children in Z order, topmost first, in the parent's client coordinates.
    std::vector<std::pair<CRect, COLORREF>> Stack() const
    {
        std::vector<std::pair<CRect, COLORREF>> stack;
        CPoint client(0, 0);
        ClientToScreen(top, &client);
        for (HWND c = GetWindow(top, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        {
            RECT r;
            GetWindowRect(c, &r);
            if (IsWindowVisible(c))
                stack.emplace_back(CRect(r) - client, colours.at(c));
        }
        return stack;
    }

    static COLORREF Expected(const std::vector<std::pair<CRect, COLORREF>>& stack, CPoint p)
    {
        for (const auto& [rect, colour] : stack)
            if (rect.PtInRect(p))
                return colour;
        return kRed;
    }

    // Checks the picture as the change left it (unless the platform leaves stale pixels on
    // purpose), then once more after everything is drawn again.
    void ExpectPicture(const char* step, bool asLeft = true)
    {
        for (const bool full : {false, true})
        {
            if (!full && !asLeft)
                continue;
            if (full)
                RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            robot.Pump();
            const auto shot = robot.Capture(top);
            RECT window;
            GetWindowRect(top, &window);
            CPoint origin(0, 0);
            ClientToScreen(top, &origin);
            origin -= CRect(window).TopLeft();
            const auto stack = Stack();
            int wrong = 0;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 300; ++x)
                    if (PixelToColor(shot->GetPixel(origin.x + x, origin.y + y)) != Expected(stack, CPoint(x, y)) &&
                        ++wrong <= 3)
                        ADD_FAILURE() << step << (full ? " (repainted)" : "") << " at " << x << "," << y;
            if (wrong)
                return;
        }
    }

    Robot robot;
    HWND top = nullptr;
    std::vector<HWND> kids;
    std::map<HWND, COLORREF> colours;
};

TEST_F(ClippedSiblings, EachPixelShowsTheTopmostChildThroughMovesRestacksHidesAndDestroys)
{
    ExpectPicture("created");
    SetWindowPos(kids[9], nullptr, 100, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ExpectPicture("moved over others");
    SetWindowPos(kids[40], nullptr, 0, 0, 90, 70, SWP_NOMOVE | SWP_NOZORDER);
    ExpectPicture("resized");
    SetWindowPos(kids[47], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ExpectPicture("raised to the top");
    SetWindowPos(kids[20], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ExpectPicture("big one lowered to the bottom");
    SetWindowPos(kids[30], kids[2], 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ExpectPicture("placed after another");
    ShowWindow(kids[12], SW_HIDE);
    ExpectPicture("hidden");
    ShowWindow(kids[12], SW_SHOWNA);
    ExpectPicture("shown again");
    SendMessage(kids[13], WM_SETREDRAW, FALSE, 0);
    ExpectPicture("redraw off", false);  // its pixels stay until something draws there
    SendMessage(kids[13], WM_SETREDRAW, TRUE, 0);
    ExpectPicture("redraw on", false);  // nor is it drawn again by itself
    DestroyWindow(kids[3]);
    DestroyWindow(kids[27]);
    ExpectPicture("destroyed");
    Add(CRect(60, 40, 160, 120), WS_CLIPSIBLINGS);
    ExpectPicture("created at the bottom");
    ShowWindow(Add(CRect(10, 10, 120, 90), WS_CLIPSIBLINGS), SW_HIDE);
    ExpectPicture("created hidden");
    ShowWindow(kids.back(), SW_SHOWNA);
    SetWindowPos(kids.back(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ExpectPicture("shown on top");
    ScrollWindow(top, 17, 11, nullptr, nullptr);
    ExpectPicture("scrolled");
    SetWindowPos(kids[5], nullptr, -1000000, 50, 2000000000, 30, SWP_NOZORDER);
    ExpectPicture("stretched far beyond the parent");
}

// A child of which nothing shows, under a sibling or outside its parent's client area, is
// not painted at all; it keeps its work, and draws as soon as any of it shows, however that
// comes about, even when nothing else asks for a redraw.
class CoveredChild : public ::testing::Test
{
protected:
    static constexpr COLORREF kCoverColour = kBlue, kOwnColour = kGreen;

    // Counts the paint messages the covered child gets, from its creation on.
    Handler Counting()
    {
        return [this](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == WM_NCPAINT || m == WM_ERASEBKGND || m == WM_PAINT)
                ++paintMessages;
            return std::nullopt;
        };
    }

    // A bordered child under a sibling that hides all of it.
    void MakeUnderSibling()
    {
        top = MakeTestWindow(CRect(0, 0, 200, 150), nullptr, WS_CLIPCHILDREN, {}, kRed);
        cover = MakeTestWindow(CRect(20, 20, 120, 100), top, WS_CLIPSIBLINGS, {}, kCoverColour, 1);
        covered = MakeTestWindow(CRect(40, 40, 80, 80), top, WS_CLIPSIBLINGS | WS_BORDER, Counting(), kOwnColour, 2);
        centre = CPoint(60, 60);
        robot.Pump();
    }

    // A bordered child under two siblings that hide all of it together, or all but a gap
    // one pixel wide between them.
    void MakeUnderTwoSiblings(int gap)
    {
        top = MakeTestWindow(CRect(0, 0, 200, 150), nullptr, WS_CLIPCHILDREN, {}, kRed);
        cover = MakeTestWindow(CRect(20, 20, 120, 60), top, WS_CLIPSIBLINGS, {}, kCoverColour, 1);
        MakeTestWindow(CRect(20, 60 + gap, 120, 100), top, WS_CLIPSIBLINGS, {}, kCoverColour, 4);
        covered = MakeTestWindow(CRect(40, 40, 80, 80), top, WS_CLIPSIBLINGS | WS_BORDER, Counting(), kOwnColour, 2);
        centre = CPoint(60, 60);
        robot.Pump();
    }

    // A bordered child, with a child of its own, beyond its parent's client area.
    void MakeOutsideParent()
    {
        top = MakeTestWindow(CRect(0, 0, 200, 150), nullptr, WS_CLIPCHILDREN, {}, kRed);
        parent = MakeTestWindow(CRect(10, 10, 70, 70), top, WS_CLIPCHILDREN, {}, kCoverColour, 1);
        covered = MakeTestWindow(CRect(80, 10, 120, 50), parent, WS_BORDER, Counting(), kOwnColour, 2);
        grandchild = MakeTestWindow(CRect(5, 5, 15, 15), covered, 0, Counting(), kOwnColour, 3);
        centre = CPoint(110, 40);
        robot.Pump();
    }

    Robot robot;
    HWND top = nullptr, cover = nullptr, parent = nullptr, covered = nullptr, grandchild = nullptr;
    CPoint centre;  // of the covered child, in the top window's client coordinates
    int paintMessages = 0;
};

TEST_F(CoveredChild, GetsNoPaintMessagesWhileNothingOfItShowsButKeepsItsUpdate)
{
    for (const int layout : {0, 1, 2})
    {
        paintMessages = 0;
        layout == 0 ? MakeUnderSibling() : layout == 1 ? MakeUnderTwoSiblings(0) : MakeOutsideParent();
        const CRect part(2, 2, 12, 12);
        InvalidateRect(covered, &part, TRUE);
        RedrawWindow(covered, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
        UpdateWindow(covered);
        RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        UpdateAllWindows();
        robot.Pump();
        EXPECT_EQ(paintMessages, 0) << layout;
        RECT pending{};
        EXPECT_TRUE(GetUpdateRect(covered, &pending, FALSE)) << layout;
        EXPECT_FALSE(CRect(pending).IsRectEmpty()) << layout;
        // A window that shows is painted as before.
        EXPECT_EQ(robot.PixelAt(top, CPoint(25, 25)), kCoverColour) << layout;
        DestroyWindow(top);
    }
}

TEST_F(CoveredChild, ShowingThroughAGapBetweenSiblingsIsPainted)
{
    MakeUnderTwoSiblings(1);
    EXPECT_GT(paintMessages, 0);
    EXPECT_EQ(robot.PixelAt(top, centre), kOwnColour);
    EXPECT_EQ(robot.PixelAt(top, centre + CPoint(0, 1)), kCoverColour);
}

TEST_F(CoveredChild, PaintsAsSoonAsAnyOfItShows)
{
    struct Case
    {
        const char* name;
        bool underSibling;
        std::function<void()> uncover;
    };
    const Case cases[] = {
        {"sibling moved away", true,
         [this] { SetWindowPos(cover, nullptr, 130, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
        {"sibling moved away without redrawing", true,
         [this] { SetWindowPos(cover, nullptr, 130, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW); }},
        {"sibling shrunk to a corner", true,
         [this] { SetWindowPos(cover, nullptr, 0, 0, 30, 30, SWP_NOMOVE | SWP_NOZORDER); }},
        {"sibling hidden", true, [this] { ShowWindow(cover, SW_HIDE); }},
        {"sibling's redraw turned off", true, [this] { SendMessage(cover, WM_SETREDRAW, FALSE, 0); }},
        {"sibling destroyed", true, [this] { DestroyWindow(cover); }},
        {"raised", true, [this] { SetWindowPos(covered, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
        {"raised without redrawing", true,
         [this] { SetWindowPos(covered, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW); }},
        {"sibling stops clipping it", true,
         [this] { SetWindowLongPtr(covered, GWL_STYLE, GetWindowLongPtr(covered, GWL_STYLE) & ~WS_CLIPSIBLINGS); }},
        {"parent resized", false, [this] { SetWindowPos(parent, nullptr, 0, 0, 150, 100, SWP_NOMOVE | SWP_NOZORDER); }},
        {"parent resized without redrawing", false,
         [this] { SetWindowPos(parent, nullptr, 0, 0, 150, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW); }},
    };
    for (const Case& c : cases)
    {
        paintMessages = 0;
        c.underSibling ? MakeUnderSibling() : MakeOutsideParent();
        ASSERT_EQ(paintMessages, 0) << c.name;
        c.uncover();
        robot.Pump();
        EXPECT_GT(paintMessages, 0) << c.name;
        EXPECT_EQ(robot.PixelAt(top, centre), kOwnColour) << c.name;
        // Its frame is drawn too: the border is not the fill.
        RECT window;
        GetWindowRect(covered, &window);
        POINT corner{CRect(window).left, CRect(window).bottom - 1};
        ScreenToClient(top, &corner);
        EXPECT_NE(robot.PixelAt(top, CPoint(corner)), kOwnColour) << c.name;
        RECT pending{};
        EXPECT_FALSE(GetUpdateRect(covered, &pending, FALSE)) << c.name;
        DestroyWindow(top);
    }
}

}  // namespace
