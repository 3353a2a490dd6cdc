// Global memory blocks and the stream over them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/ole/GlobalMemory.h"
#include "platform/ole/Stream.h"

namespace
{

// Checks the rules for global memory handles and then those of the stream that lies over such a
// block. A stream made on a null handle allocates its own block, while one made on a given handle
// works on that block's bytes. StreamWith returns a stream holding the given bytes, with the
// position behind them and one reference that the test must release. The handle it can also
// deliver still belongs to the stream and goes invalid with the last release.
IStream* StreamWith(const std::string& bytes, HGLOBAL* mem = nullptr)
{
    IStream* stream = nullptr;
    EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    ULONG written = 0;
    EXPECT_EQ(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written), S_OK);
    EXPECT_EQ(written, bytes.size());
    if (mem)
        GetHGlobalFromStream(stream, mem);
    return stream;
}

// Moving by zero from the current place changes nothing but reports where the stream stands.
std::uint64_t Position(IStream* stream)
{
    ULARGE_INTEGER pos;
    stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_CUR, &pos);
    return pos.QuadPart;
}

TEST(GlobalMemory, LocksCountAndFreedHandlesAreRefused)
{
    // GHND joins GMEM_MOVEABLE (0x02) and GMEM_ZEROINIT (0x40).
    EXPECT_EQ(GHND, 0x42u);
    HGLOBAL mem = GlobalAlloc(GHND, 8);
    ASSERT_NE(mem, nullptr);
    EXPECT_EQ(GlobalSize(mem), 8u);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(mem));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[7], 0);
    // A second lock gives the same address and raises the count to 2, so two unlocks must follow.
    EXPECT_EQ(GlobalLock(mem), bytes);
    EXPECT_EQ(GlobalFlags(mem) & GMEM_LOCKCOUNT, 2u);
    EXPECT_EQ(GlobalReAlloc(mem, 16, GMEM_MOVEABLE), nullptr);  // locked blocks do not move
    EXPECT_TRUE(GlobalUnlock(mem));
    // FALSE here means that the last lock is gone, not that the call failed: the count went from 2
    // to 1 with TRUE and then to 0.
    EXPECT_FALSE(GlobalUnlock(mem));
    // The handle stays the same, but the bytes may have moved, so `bytes` must not be used after
    // this.
    EXPECT_EQ(GlobalReAlloc(mem, 16, GMEM_MOVEABLE | GMEM_ZEROINIT), mem);
    EXPECT_EQ(GlobalSize(mem), 16u);

    // Null means success; a failure gives the handle back, as the second call on the freed block
    // does.
    EXPECT_EQ(GlobalFree(mem), nullptr);
    EXPECT_EQ(GlobalFree(mem), mem);
    EXPECT_EQ(GlobalLock(mem), nullptr);
    EXPECT_EQ(GlobalSize(mem), 0u);
    EXPECT_EQ(GlobalFlags(mem), GMEM_INVALID_HANDLE);
    EXPECT_EQ(GlobalReAlloc(mem, 4, GMEM_MOVEABLE), nullptr);
    EXPECT_NE(GlobalAlloc(GMEM_MOVEABLE, 4), mem);  // handles are not given out again
    EXPECT_EQ(GlobalAlloc(0x8000, 4), nullptr);
}

TEST(Stream, ReadAtTheEndIsShortAndSucceeds)
{
    IStream* stream = StreamWith("0123456789");
    EXPECT_EQ(Position(stream), 10u);  // a writer leaves the position at the end
    ASSERT_EQ(stream->Seek(LARGE_INTEGER{6}, STREAM_SEEK_SET, nullptr), S_OK);
    char buffer[8] = {};
    ULONG read = 99;
    EXPECT_EQ(stream->Read(buffer, sizeof buffer, &read), S_OK);
    // Eight bytes are asked for from position 6 of 10, so four come back. Reading at the very end
    // gives S_OK with 0, so a caller has to tell the end by the count and not by the result.
    EXPECT_EQ(read, 4u);
    EXPECT_EQ(std::string(buffer, read), "6789");
    EXPECT_EQ(stream->Read(buffer, sizeof buffer, &read), S_OK);
    EXPECT_EQ(read, 0u);
    STATSTG stat;
    ASSERT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, 10u);
    stream->Release();
}

TEST(Stream, SeeksFromEachOriginAndRefusesBeforeTheStart)
{
    IStream* stream = StreamWith("abcdefgh");
    struct Case
    {
        std::int64_t move;
        DWORD origin;
        HRESULT result;
        std::uint64_t position;  // afterwards
    };
    // The cases share one stream, so their order matters: each starts where the one before left
    // off. The refused ones would land at -1 (7 - 8 and 8 - 9) or name an unknown origin, and they
    // leave the position at 7.
    const Case cases[] = {
        {2, STREAM_SEEK_SET, S_OK, 2},
        {3, STREAM_SEEK_CUR, S_OK, 5},
        {-1, STREAM_SEEK_END, S_OK, 7},
        {-8, STREAM_SEEK_CUR, STG_E_INVALIDFUNCTION, 7},
        {-9, STREAM_SEEK_END, STG_E_INVALIDFUNCTION, 7},
        {0, 3, STG_E_INVALIDFUNCTION, 7},
        {12, STREAM_SEEK_SET, S_OK, 12},  // past the end is allowed
    };
    for (const Case& c : cases)
    {
        ULARGE_INTEGER pos{12345};
        EXPECT_EQ(stream->Seek(LARGE_INTEGER{c.move}, c.origin, &pos), c.result) << c.move << " from " << c.origin;
        EXPECT_EQ(Position(stream), c.position) << c.move << " from " << c.origin;
    }
    // Writing past the end fills the gap with zeros.
    ASSERT_EQ(stream->Write("Z", 1, nullptr), S_OK);
    // The stream had 8 bytes and "Z" went to position 12, so 8 to 11 are the gap. Reading from 6
    // gives "gh", four zeros and "Z", 7 bytes in all.
    stream->Seek(LARGE_INTEGER{6}, STREAM_SEEK_SET, nullptr);
    char buffer[7] = {};
    ULONG read = 0;
    stream->Read(buffer, sizeof buffer, &read);
    // The length is given because the literal contains zeros and would otherwise end at the first
    // one.
    EXPECT_EQ(std::string(buffer, read), std::string("gh\0\0\0\0Z", 7));
    // Shrinking and growing again shows zeros, not the old bytes.
    ASSERT_EQ(stream->SetSize(ULARGE_INTEGER{2}), S_OK);
    ASSERT_EQ(stream->SetSize(ULARGE_INTEGER{4}), S_OK);
    stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
    stream->Read(buffer, sizeof buffer, &read);
    EXPECT_EQ(std::string(buffer, read), std::string("ab\0\0", 4));
    stream->Release();
}

TEST(Stream, ReleaseFreesTheBlockOnlyWhenAskedTo)
{
    HGLOBAL owned = nullptr;
    IStream* stream = StreamWith("data", &owned);
    stream->AddRef();
    // Takes the count from 2 back to 1, so the block must still be there.
    stream->Release();
    EXPECT_NE(GlobalFlags(owned), GMEM_INVALID_HANDLE);  // one reference is left
    stream->Release();
    EXPECT_EQ(GlobalFlags(owned), GMEM_INVALID_HANDLE);

    HGLOBAL kept = GlobalAlloc(GMEM_MOVEABLE, 3);
    std::memcpy(GlobalLock(kept), "xyz", 3);
    GlobalUnlock(kept);
    IStream* over = nullptr;
    // FALSE leaves the block with the caller, so it is still there after the stream's release and
    // is freed by hand.
    ASSERT_EQ(CreateStreamOnHGlobal(kept, FALSE, &over), S_OK);
    char buffer[3] = {};
    ULONG read = 0;
    EXPECT_EQ(over->Read(buffer, 3, &read), S_OK);  // the block's bytes are the stream's
    EXPECT_EQ(std::string(buffer, read), "xyz");
    over->Release();
    EXPECT_EQ(GlobalSize(kept), 3u);
    GlobalFree(kept);
}

TEST(Stream, BadArgumentsAreRefused)
{
    IStream* stream = nullptr;
    EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, nullptr), E_INVALIDARG);
    HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 4);
    GlobalFree(freed);
    EXPECT_EQ(CreateStreamOnHGlobal(freed, TRUE, &stream), E_INVALIDARG);
    // A refused creation must leave the output null, not a half-made stream.
    EXPECT_EQ(stream, nullptr);

    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_EQ(CreateStreamOnHGlobal(mem, FALSE, &stream), S_OK);
    ULONG n = 7;
    EXPECT_EQ(stream->Read(nullptr, 4, &n), STG_E_INVALIDPOINTER);
    // The count is cleared from 7 to 0 on failure too, so a caller who looks only at it does not
    // take old bytes for data.
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(stream->Write(nullptr, 4, nullptr), STG_E_INVALIDPOINTER);
    EXPECT_EQ(stream->Stat(nullptr, 0), STG_E_INVALIDPOINTER);
    // The stream was made with FALSE, so freeing the block is the test's job and the release at
    // the end does not free it again.
    GlobalFree(mem);  // the block goes away under the stream
    char buffer[4];
    // The stream has to notice the invalid handle at the next call and answer with an error
    // instead of touching the freed bytes.
    EXPECT_EQ(stream->Read(buffer, 4, &n), STG_E_INVALIDHANDLE);
    EXPECT_EQ(stream->Write("ab", 2, &n), STG_E_INVALIDHANDLE);
    stream->Release();
}

}  // namespace
