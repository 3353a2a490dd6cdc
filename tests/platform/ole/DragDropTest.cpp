// Drag and drop between windows, driven by the robot as a user drags with the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/HeadlessDisplay.h"
#include "platform/ole/Clipboard.h"
#include "platform/ole/DragLoop.h"
#include "platform/ole/OleDataSource.h"
#include "platform/ole/OleDropTarget.h"
#include "platform/ole/Stream.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"
#include "tests/platform/win/TestWindow.h"

namespace
{

// Runs complete drags and checks what the target hears, in which coordinates, and which effect the
// source gets back. A press on a DragSourceWindow puts a stream into its data source and calls
// DoDragDrop, which returns only when the drag has ended. The robot's moves, keys and release
// therefore arrive while the press is still being handled. RecordingTarget answers these calls and
// logs them, and it has to be registered on a window before the press. Both sides register the
// same format name and so get the same number.
CLIPFORMAT Format() { return static_cast<CLIPFORMAT>(RegisterClipboardFormat(L"CF_PLOTSTYLES")); }

// A target that, like a page, refuses data from its own source: nothing on entering,
// copy while over it, and the check again on the drop.
class RecordingTarget : public COleDropTarget
{
public:
    // The data object to refuse. While it is null, the comparison in Accepts turns away no real
    // source.
    IDataObject* own = nullptr;
    std::vector<std::string> events;
    // Read at the beginning of each call, so an entry shows the cursor left by the answer before
    // it, not by the one about to be given.
    std::vector<UINT> cursorsOnOver;
    UINT cursorOnEnter = 0;
    std::string dropped;
    CPoint dropPoint;
    DWORD enterKeys = 0;
    // Counts each call, also those that Note folds into a single event.
    int overs = 0;
    CPoint lastOver;

    DROPEFFECT OnDragEnter(HWND, COleDataObject* data, DWORD keys, CPoint) override
    {
        Note("enter");
        cursorOnEnter = CursorId(GetCursor());
        enterKeys = keys;
        return Accepts(data) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    DROPEFFECT OnDragOver(HWND, COleDataObject*, DWORD, CPoint point) override
    {
        Note("over");
        ++overs;
        lastOver = point;
        cursorsOnOver.push_back(CursorId(GetCursor()));
        // The answer is copy whatever the data is. A target's own data therefore gets as far as
        // OnDrop, and the refusal happens there.
        return DROPEFFECT_COPY;
    }
    void OnDragLeave(HWND) override { Note("leave"); }
    BOOL OnDrop(HWND, COleDataObject* data, DROPEFFECT, CPoint point) override
    {
        Note("drop");
        // FALSE turns the result of the drag into DROPEFFECT_NONE, and `dropped` stays empty.
        if (!Accepts(data))
            return FALSE;
        IStream* stream = data->GetStream(Format());
        if (!stream)
            return FALSE;
        // The writer moved the position behind the payload, so reading starts with an explicit
        // seek.
        stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
        // Room for 32 bytes; the longest payload here, "two styles", has 10.
        char buffer[32];
        ULONG read = 0;
        stream->Read(buffer, sizeof buffer, &read);
        stream->Release();
        dropped.assign(buffer, read);
        dropPoint = point;
        return TRUE;
    }

private:
    // FALSE asks for the pointer without an added reference, so there is nothing to release after
    // the comparison.
    bool Accepts(COleDataObject* data) { return data->GetIDataObject(FALSE) != own && data->IsDataAvailable(Format()); }
    // Repeated moves over the target are one "over".
    void Note(const std::string& what)
    {
        // The calls enter, over, over, drop become "enter", "over", "drop". Only neighbouring
        // "over" calls are joined; one that follows a leave and a new enter is noted again.
        if (what != "over" || events.empty() || events.back() != "over")
            events.push_back(what);
    }
};

// A window whose press starts a drag of `payload` from its own data source.
struct DragSourceWindow
{
    HWND hwnd;
    // Created with one reference, which the destructor gives back. The source serves each drag
    // from this window.
    COleDataSource* source = new COleDataSource;
    // Not an effect that a test expects, so a press that never reached the handler is noticed.
    DROPEFFECT result = 0xFF;

    DragSourceWindow(const CRect& rect, std::string payload)
    {
        hwnd = MakeTestWindow(rect);
        // The handler keeps `this`, so the object has to stay at its address as long as the window
        // may get a press. The payload is captured as a copy, because the parameter ends with the
        // constructor.
        SetHandler(hwnd, [this, payload](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (msg != WM_LBUTTONDOWN)
                return std::nullopt;
            IStream* stream = nullptr;
            CreateStreamOnHGlobal(nullptr, TRUE, &stream);
            stream->Write(payload.data(), static_cast<ULONG>(payload.size()), nullptr);
            STGMEDIUM medium;
            medium.tymed = TYMED_ISTREAM;
            medium.pstm = stream;
            FORMATETC fe;
            fe.cfFormat = Format();
            fe.tymed = TYMED_ISTREAM;
            // The stream's reference passes to the source here, which is why the handler does not
            // release it.
            source->CacheData(Format(), &medium, &fe);
            // Blocks until the drop or the cancel. `result` is thus set before the robot's press
            // or drag returns to the test.
            result = source->DoDragDrop(DROPEFFECT_COPY);
            // Clears the cache, so that another press on this window starts with just the stream
            // it adds.
            source->Empty();
            return 0;
        });
    }
    ~DragSourceWindow() { source->Release(); }
};

TEST(DragDrop, StylesDraggedFromOneWindowAreDroppedOnAnother)
{
    Robot robot;
    DragSourceWindow from(CRect(0, 0, 200, 100), "two styles");
    HWND page = MakeTestWindow(CRect(300, 0, 700, 200));
    HWND grid = MakeTestWindow(CRect(10, 10, 390, 190), page);
    RecordingTarget target;  // on the page: the grid, its child, is found through it
    ASSERT_TRUE(target.Register(page));

    robot.Drag(from.hwnd, CPoint(100, 50), grid, CPoint(40, 30), 6);
    EXPECT_EQ(from.result, DROPEFFECT_COPY);
    EXPECT_EQ(target.events, (std::vector<std::string>{"enter", "over", "drop"}));
    EXPECT_EQ(target.dropped, "two styles");
    CPoint expected(40, 30);
    // The drop was at (40, 30) in the grid, but the target is registered on the page. With a
    // borderless grid at (10, 10) the expected point is (50, 40).
    MapWindowPoints(grid, page, &expected, 1);  // the registered window's client coordinates
    EXPECT_EQ(target.dropPoint, expected);
    // Masked, because only the left button matters here and other key flags may be set as well.
    EXPECT_EQ(target.enterKeys & MK_LBUTTON, MK_LBUTTON);
    EXPECT_EQ(target.cursorOnEnter, IDC_NO);  // over the source window nothing could drop
    ASSERT_FALSE(target.cursorsOnOver.empty());
    // The last entry is checked because the first may still show the cursor from before the
    // target's answer.
    EXPECT_EQ(target.cursorsOnOver.back(), IDC_ARROW);
    // Once the drag has ended, neither the mouse capture nor the loop's window may be left.
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(IsDragLoopRunning());
    EXPECT_EQ(FindWindowByTitle(kDragLoopTitle), nullptr);
}

TEST(DragDrop, ADragCannotDropOnItsOwnPagesTarget)
{
    Robot robot;
    DragSourceWindow page(CRect(0, 0, 400, 200), "own");
    RecordingTarget target;
    target.own = page.source;
    ASSERT_TRUE(target.Register(page.hwnd));

    robot.Drag(page.hwnd, CPoint(50, 50), page.hwnd, CPoint(300, 150));
    EXPECT_EQ(page.result, DROPEFFECT_NONE);
    // The drop is delivered although entering was answered with none, since the later answer while
    // moving was copy. OnDrop then finds its own source and refuses.
    EXPECT_EQ(target.events, (std::vector<std::string>{"enter", "over", "drop"}));
    EXPECT_TRUE(target.dropped.empty());
}

TEST(DragDrop, EscapeCancelsTheDragOverATarget)
{
    Robot robot;
    DragSourceWindow from(CRect(0, 0, 200, 100), "styles");
    HWND to = MakeTestWindow(CRect(300, 0, 600, 200));
    RecordingTarget target;
    ASSERT_TRUE(target.Register(to));
    int answered = 0;
    // Has to be set up before the press: ButtonDown comes back only after the drag loop has ended,
    // so the loop must be steered from inside this callback.
    robot.OnModal(kDragLoopTitle, [&](HWND, Robot& r) {
        ++answered;
        r.MoveTo(to, CPoint(20, 20));
        // A second move at another point gives the target a move while the pointer is already
        // inside.
        r.MoveTo(to, CPoint(30, 20));
        r.Press(VK_ESCAPE);
    });
    SetFocus(from.hwnd);
    robot.ButtonDown(from.hwnd);
    // Proves that the loop ran and was answered once; without it the other checks could pass with
    // no drag at all.
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(from.result, DROPEFFECT_NONE);
    EXPECT_EQ(target.events, (std::vector<std::string>{"enter", "over", "leave"}));
    EXPECT_TRUE(target.dropped.empty());
    EXPECT_EQ(GetCapture(), nullptr);
    robot.ButtonUp(to);  // the release after the cancel reaches the window as usual
    EXPECT_EQ(target.events.back(), "leave");
}

TEST(DragDrop, TheTargetHearsDragOverWhileThePointerRests)
{
    Robot robot;
    DragSourceWindow from(CRect(0, 0, 200, 100), "styles");
    HWND to = MakeTestWindow(CRect(300, 0, 600, 200));
    RecordingTarget target;
    ASSERT_TRUE(target.Register(to));
    int oversWhileResting = 0;
    robot.OnModal(kDragLoopTitle, [&](HWND, Robot& r) {
        r.MoveTo(to, CPoint(290, 100));  // near the right edge, where a grid scrolls
        // Taken after the move, so the calls that the move itself caused are not counted as
        // resting.
        const int before = target.overs;
        r.Advance(500);
        oversWhileResting = target.overs - before;
        r.ButtonUp(to, CPoint(290, 100));
    });
    robot.ButtonDown(from.hwnd);
    // 500 ms at one call every 50 ms make 10; the bounds allow one more or less, depending on
    // where in the interval the rest began.
    EXPECT_GE(oversWhileResting, 9);  // every 50 ms, none of them a move
    EXPECT_LE(oversWhileResting, 11);
    EXPECT_EQ(target.lastOver, CPoint(290, 100));
    EXPECT_EQ(target.events, (std::vector<std::string>{"enter", "over", "drop"}));
    EXPECT_EQ(target.dropped, "styles");

    // After the loop the timer is gone: time passing calls the target no more.
    const int after = target.overs;
    robot.Advance(500);
    EXPECT_EQ(target.overs, after);
}

TEST(DragDrop, ATargetBeneathAWindowThatLetsThePointerPassIsFound)
{
    Robot robot;
    DragSourceWindow from(CRect(0, 0, 200, 100), "styles");
    HWND dialog = MakeTestWindow(CRect(300, 0, 700, 300));
    // Like a tab control over its pages: above the page in the Z order, transparent to the pointer.
    HWND tabs =
        MakeTestWindow(CRect(0, 0, 400, 300), dialog, 0, [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
            // HTTRANSPARENT passes the search for the window under the pointer on to the windows
            // beneath of the same thread.
            if (msg == WM_NCHITTEST)
                return HTTRANSPARENT;
            return std::nullopt;
        });
    HWND page = MakeTestWindow(CRect(10, 30, 390, 290), dialog);
    // Puts the tabs above the page explicitly, so the test does not depend on where a newly made
    // sibling lands in the order.
    SetWindowPos(tabs, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    RecordingTarget target;
    ASSERT_TRUE(target.Register(page));
    CPoint inPage(100, 100);
    // A null window stands for the screen. Without borders, (100, 100) in the page is (410, 130)
    // there, which also lies within the tabs.
    MapWindowPoints(page, nullptr, &inPage, 1);
    // Checks the setup first: the ordinary hit test must already see through the tabs before the
    // drag search is tried.
    EXPECT_EQ(WindowFromPoint(inPage), page);

    robot.Drag(from.hwnd, CPoint(100, 50), page, CPoint(100, 100));
    EXPECT_EQ(target.dropped, "styles");
}

TEST(DragDrop, ReleaseWhereNothingAcceptsDropsNothing)
{
    Robot robot;
    DragSourceWindow from(CRect(0, 0, 200, 100), "styles");
    HWND to = MakeTestWindow(CRect(300, 0, 600, 200));
    RecordingTarget target;
    ASSERT_TRUE(target.Register(to));
    robot.Drag(from.hwnd, CPoint(10, 10), to, CPoint(10, 10));
    // The first drag ended in a drop. This one ends over the source window, which has no target,
    // so `result` is overwritten with none and no event is added to the three from before.
    robot.Drag(from.hwnd, CPoint(10, 10), from.hwnd, CPoint(150, 80));  // no target there
    EXPECT_EQ(from.result, DROPEFFECT_NONE);
    EXPECT_EQ(target.events, (std::vector<std::string>{"enter", "over", "drop"}));
    EXPECT_EQ(robot.Display().CursorShape(), IDC_ARROW);  // the cursor before the drag is back
}

TEST(DragDrop, BadRegistrationsAndArgumentsAreRefused)
{
    Robot robot;
    HWND w = MakeTestWindow(CRect(0, 0, 100, 100));
    HWND gone = MakeTestWindow(CRect(0, 0, 100, 100));
    DestroyWindow(gone);
    RecordingTarget first, second;
    EXPECT_FALSE(first.Register(gone));
    EXPECT_FALSE(first.Register(nullptr));
    EXPECT_TRUE(first.Register(w));
    EXPECT_FALSE(second.Register(w));  // one target per window
    EXPECT_FALSE(first.Register(w));   // one window per target
    EXPECT_EQ(COleDropTarget::FromWindow(w), &first);
    // Revoking frees both sides of the pair, so the window can take the second target.
    first.Revoke();
    EXPECT_EQ(COleDropTarget::FromWindow(w), nullptr);
    EXPECT_TRUE(second.Register(w));

    // A start value other than DROPEFFECT_NONE, so that the check below shows the refused call
    // really writing the effect.
    DWORD effect = 7;
    EXPECT_EQ(DoDragDrop(nullptr, DROPEFFECT_COPY, &effect), E_INVALIDARG);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    auto* source = new COleDataSource;
    // With no effect allowed, no drop could ever succeed, so the drag is refused before it begins.
    EXPECT_EQ(DoDragDrop(source, DROPEFFECT_NONE, &effect), E_INVALIDARG);
    EXPECT_EQ(DoDragDrop(source, DROPEFFECT_COPY, nullptr), E_INVALIDARG);
    source->Release();
}

}  // namespace
