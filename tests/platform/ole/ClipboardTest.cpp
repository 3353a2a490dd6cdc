// The clipboard: ownership, the desktop's text, registered formats and the OLE clipboard.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/display/HeadlessDisplay.h"
#include "platform/ole/Clipboard.h"
#include "platform/ole/GlobalMemory.h"
#include "platform/ole/Ole.h"
#include "platform/ole/OleDataObject.h"
#include "platform/ole/OleDataSource.h"
#include "platform/ole/Stream.h"
#include "platform/testkit/MessageRecorder.h"
#include "platform/testkit/Robot.h"
#include "tests/platform/win/TestWindow.h"

namespace
{

// Exercises the clipboard through the plain window calls and through the OLE classes above them,
// with the headless display holding the desktop's text. CopyText hands over a block made by
// TextBlock, and TextOf reads one back. A block that SetClipboardData accepts belongs to the
// clipboard, so the tests free only those that were refused. Ownership goes to the window that
// empties the clipboard, and the former owner learns of it through WM_DESTROYCLIPBOARD.
HGLOBAL TextBlock(const std::u16string& text)
{
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, (text.size() + 1) * sizeof(char16_t));
    std::memcpy(GlobalLock(mem), text.c_str(), (text.size() + 1) * sizeof(char16_t));
    GlobalUnlock(mem);
    return mem;
}

// The text is copied while the block is locked, so the result outlives the block. A lock that
// fails gives an empty string.
std::u16string TextOf(HGLOBAL mem)
{
    const auto* text = static_cast<const char16_t*>(GlobalLock(mem));
    std::u16string s = text ? text : u"";
    GlobalUnlock(mem);
    return s;
}

// Puts text on the clipboard the way a page does it: open, empty, set, close.
void CopyText(HWND owner, const std::u16string& text)
{
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes on.
    ASSERT_TRUE(OpenClipboard(owner));
    // Emptying is what makes `owner` the clipboard's owner, so it has to come between opening and
    // setting.
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_NE(SetClipboardData(CF_UNICODETEXT, TextBlock(text)), nullptr);
    ASSERT_TRUE(CloseClipboard());
}

// Reads from the start wherever the position was, because a writer leaves it behind its last byte.
// At most 64 bytes are returned, and the string is cut to the count really read.
std::string StreamText(IStream* stream)
{
    std::string s(64, '\0');
    ULONG read = 0;
    stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
    stream->Read(s.data(), static_cast<ULONG>(s.size()), &read);
    s.resize(read);
    return s;
}

class Clipboard : public ::testing::Test
{
protected:
    // Declared before the windows, so that the robot is constructed before they are made.
    Robot robot;
    HWND a = MakeTestWindow(CRect(0, 0, 200, 100));
    HWND b = MakeTestWindow(CRect(300, 0, 500, 100));
};

TEST_F(Clipboard, EmptyingByAnotherOwnerSendsDestroyClipboardToTheOldOne)
{
    MessageRecorder recA(a), recB(b);
    CopyText(a, u"Style 1");
    EXPECT_EQ(GetClipboardOwner(), a);
    recA.Clear();  // a emptied the clipboard itself: it heard of it too
    ASSERT_TRUE(OpenClipboard(a));
    // The block remains the clipboard's. The handle is kept past the closing only to see below
    // that it has become invalid.
    HGLOBAL old = GetClipboardData(CF_UNICODETEXT);
    EXPECT_EQ(TextOf(old), u"Style 1");
    EXPECT_FALSE(OpenClipboard(b));  // open by another window
    ASSERT_TRUE(CloseClipboard());

    ASSERT_TRUE(OpenClipboard(b));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(recA.MessagesOf({WM_DESTROYCLIPBOARD}).size(), 1u);
    EXPECT_TRUE(recB.MessagesOf({WM_DESTROYCLIPBOARD}).empty());
    EXPECT_EQ(GetClipboardOwner(), b);
    EXPECT_EQ(GlobalFlags(old), GMEM_INVALID_HANDLE);  // the clipboard freed a's block
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_EQ(CountClipboardFormats(), 0);
    CloseClipboard();

    // Destroying the owner's window leaves the clipboard without an owner; the window before it
    // does not get it back.
    DestroyWindow(b);
    EXPECT_EQ(GetClipboardOwner(), nullptr);
}

TEST_F(Clipboard, UnicodeTextIsSharedWithTheDesktop)
{
    // One letter outside ASCII and one outside Latin-1, so that a narrowing conversion on the way
    // to the desktop would show.
    CopyText(a, u"Gr\u00fcn \u6587");
    EXPECT_EQ(robot.Display().ClipboardText(), std::wstring(L"Gr\u00fcn \u6587"));

    // Another program copies text: this process's owner loses the clipboard.
    MessageRecorder rec(a);
    robot.Display().SetClipboardText(L"from elsewhere");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_EQ(rec.MessagesOf({WM_DESTROYCLIPBOARD}).size(), 1u);
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    ASSERT_TRUE(OpenClipboard(a));
    EXPECT_EQ(TextOf(GetClipboardData(CF_UNICODETEXT)), u"from elsewhere");
    // Enumeration starts with 0 and goes on from the format returned last; 0 as the answer ends
    // it. The two calls together prove that text is the only format.
    EXPECT_EQ(EnumClipboardFormats(0), CF_UNICODETEXT);
    EXPECT_EQ(EnumClipboardFormats(CF_UNICODETEXT), 0u);
    // Emptying clears the desktop's text as well.
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(robot.Display().ClipboardText(), std::wstring());
}

TEST_F(Clipboard, RegisteredFormatsShareTheMessageNameTable)
{
    const UINT cf = RegisterClipboardFormat(L"CF_PLOTSTYLES");
    // Registered names get numbers from 0xC000 up, away from predefined formats such as
    // CF_UNICODETEXT.
    EXPECT_GE(cf, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormat(L"CF_PLOTSTYLES"), cf);
    EXPECT_EQ(RegisterWindowMessage(L"CF_PLOTSTYLES"), cf);
    EXPECT_EQ(RegisterClipboardFormat(L""), 0u);
    EXPECT_EQ(RegisterClipboardFormat(nullptr), 0u);
    wchar_t name[8];
    // The size counts the terminator: of the 13 characters of the name, 7 fit into 8 elements, and
    // 7 is returned.
    EXPECT_EQ(GetClipboardFormatName(cf, name, 8), 7);
    EXPECT_EQ(std::wstring(name), L"CF_PLOT");
    // A predefined format has no registered name, which is reported as length 0.
    EXPECT_EQ(GetClipboardFormatName(CF_UNICODETEXT, name, 8), 0);
}

TEST_F(Clipboard, BadCallsAreRefusedAndChangeNothing)
{
    CopyText(a, u"kept");
    HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 4);
    GlobalFree(freed);
    // Each attempt to set this block is refused, so it stays the test's own and is freed at the
    // end.
    HGLOBAL spare = TextBlock(u"spare");

    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, spare), nullptr);  // not open
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    HWND gone = MakeTestWindow(CRect(0, 200, 50, 250));
    DestroyWindow(gone);
    EXPECT_FALSE(OpenClipboard(gone));

    ASSERT_TRUE(OpenClipboard(a));
    // The clipboard is open now, so these refusals come from the arguments alone. The text and the
    // owner must come through them unchanged.
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, freed), nullptr);
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, nullptr), nullptr);
    EXPECT_EQ(SetClipboardData(0, spare), nullptr);
    EXPECT_EQ(GetClipboardData(0), nullptr);
    EXPECT_EQ(TextOf(GetClipboardData(CF_UNICODETEXT)), u"kept");
    EXPECT_EQ(GetClipboardOwner(), a);
    CloseClipboard();
    GlobalFree(spare);

    // A window destroyed while it has the clipboard open does not keep it locked.
    HWND opener = MakeTestWindow(CRect(0, 200, 50, 250));
    ASSERT_TRUE(OpenClipboard(opener));
    DestroyWindow(opener);
    EXPECT_TRUE(OpenClipboard(b));
    CloseClipboard();
}

TEST_F(Clipboard, DataNeedsAnOwnerSoTheOleClipboardHasAWindowOfItsOwn)
{
    CopyText(a, u"kept");
    // Opening without a window is allowed, but the emptying that follows then leaves no owner.
    // Setting data fails for that reason, and the orphan block has to be freed here.
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    HGLOBAL orphan = TextBlock(u"orphan");
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, orphan), nullptr);  // no owner after emptying
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    CloseClipboard();
    GlobalFree(orphan);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));

    // A data source with Unicode text: its text reaches the desktop through OLE's owner.
    auto* source = new COleDataSource;
    source->CacheGlobalData(CF_UNICODETEXT, TextBlock(u"Thin Red"));
    ASSERT_TRUE(source->SetClipboard());
    // The owner is neither test window but a hidden one, which gives OLE the owner that setting
    // data requires.
    const HWND owner = GetClipboardOwner();
    ASSERT_NE(owner, nullptr);
    EXPECT_NE(owner, a);
    EXPECT_NE(owner, b);
    EXPECT_FALSE(IsWindowVisible(owner));
    EXPECT_EQ(robot.Display().ClipboardText(), std::wstring(L"Thin Red"));
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);  // closed again

    // The next data source uses the same window; a destroyed one is made again.
    auto* next = new COleDataSource;
    next->CacheGlobalData(CF_UNICODETEXT, TextBlock(u"Kante"));
    ASSERT_TRUE(next->SetClipboard());
    // The same handle again shows that the window is kept between data sources and not made for
    // each.
    EXPECT_EQ(GetClipboardOwner(), owner);
    DestroyWindow(owner);
    auto* third = new COleDataSource;
    third->CacheGlobalData(CF_UNICODETEXT, TextBlock(u"Dritte"));
    ASSERT_TRUE(third->SetClipboard());
    EXPECT_NE(GetClipboardOwner(), nullptr);
    EXPECT_EQ(robot.Display().ClipboardText(), std::wstring(L"Dritte"));

    // While another window holds the clipboard open, OLE cannot place its data.
    ASSERT_TRUE(OpenClipboard(a));
    auto* blocked = new COleDataSource;
    blocked->CacheGlobalData(CF_UNICODETEXT, TextBlock(u"blocked"));
    // Window a has the clipboard open, so the call fails before anything is emptied, and the
    // desktop still shows the third source's text.
    EXPECT_FALSE(blocked->SetClipboard());
    CloseClipboard();
    EXPECT_EQ(robot.Display().ClipboardText(), std::wstring(L"Dritte"));
}

TEST_F(Clipboard, DataSourceOnTheClipboardIsReadAsAStreamAndSurvivesUninitialize)
{
    EXPECT_EQ(OleInitialize(nullptr), S_OK);
    // S_FALSE means that OLE was already initialized, but the call counts all the same. From here
    // on two calls of OleUninitialize are needed to reach zero.
    EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
    const CLIPFORMAT cf = static_cast<CLIPFORMAT>(RegisterClipboardFormat(L"CF_PLOTSTYLES"));
    CopyText(a, u"name");
    // Made after CopyText, so the message that a's own emptying causes is not recorded. The single
    // one expected below comes from the data source taking over.
    MessageRecorder rec(a);

    IStream* stream = nullptr;
    // TRUE ties the block to the stream: the last release of the stream frees it.
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    stream->Write("styles", 6, nullptr);
    STGMEDIUM medium;
    medium.tymed = TYMED_ISTREAM;
    medium.pstm = stream;
    auto* source = new COleDataSource;
    source->CacheData(cf, &medium);
    EXPECT_EQ(medium.pstm, nullptr);  // the source owns it now
    ASSERT_TRUE(source->SetClipboard());
    EXPECT_EQ(rec.MessagesOf({WM_DESTROYCLIPBOARD}).size(), 1u);
    // The data source replaces the whole content, so the text copied before is gone although the
    // source offers only its own format.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(cf));

    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(cf));
    EXPECT_FALSE(data.IsDataAvailable(CF_UNICODETEXT));
    IStream* got = data.GetStream(cf);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(StreamText(got), "styles");
    // GetStream hands out a reference of the caller's own, so it is released apart from the data
    // object.
    got->Release();
    // Lets go of the clipboard's data before the uninitializing below; the same object is attached
    // again afterwards.
    data.Release();

    OleUninitialize();
    // The count went from 2 to 1, so OLE is still in use and this call was not the last one.
    EXPECT_EQ(OleInitializeCount(), 1);
    OleUninitialize();  // the last one keeps the data as plain blocks
    OleUninitialize();  // one too many does nothing
    EXPECT_EQ(OleInitializeCount(), 0);
    ASSERT_TRUE(OpenClipboard(b));
    HGLOBAL block = GetClipboardData(cf);
    ASSERT_NE(block, nullptr);
    // The block holds exactly the six bytes written and no terminator, so the string is built with
    // GlobalSize as its length.
    EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(block)), GlobalSize(block)), "styles");
    GlobalUnlock(block);
    CloseClipboard();
    ASSERT_TRUE(data.AttachClipboard());  // plain blocks read as streams too
    got = data.GetStream(cf);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(StreamText(got), "styles");
    got->Release();
}

}  // namespace
