#pragma once
// Byte streams, and the stream over a growable global memory block.
#include "platform/ole/OleTypes.h"

constexpr DWORD STREAM_SEEK_SET = 0, STREAM_SEEK_CUR = 1, STREAM_SEEK_END = 2;
constexpr DWORD STATFLAG_DEFAULT = 0, STATFLAG_NONAME = 1;

struct STATSTG
{
    DWORD type = 2;  // STGTY_STREAM
    ULARGE_INTEGER cbSize;
};

struct IStream : IUnknown
{
    // Reads up to cb bytes from the position. A read that meets the end returns S_OK with
    // fewer bytes (none at the end); callers rely on *read, which may be nullptr.
    virtual HRESULT Read(void* buffer, ULONG cb, ULONG* read) = 0;
    // Writes at the position, growing the stream (a gap after a seek past the end is zero).
    virtual HRESULT Write(const void* buffer, ULONG cb, ULONG* written) = 0;
    // A position before the start is refused with STG_E_INVALIDFUNCTION; past the end is allowed.
    virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) = 0;
    virtual HRESULT SetSize(ULARGE_INTEGER size) = 0;
    virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;
};

// A stream over mem (a new empty block when nullptr); its size starts as the block's
// size. With deleteOnRelease the block is freed when the last reference goes. The stream
// starts with one reference, the caller's.
HRESULT CreateStreamOnHGlobal(HGLOBAL mem, BOOL deleteOnRelease, IStream** stream);
// The block under a stream made by CreateStreamOnHGlobal.
HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* mem);
// Hands the caller its own copy of `block` in `medium`: a block when `tymed` allows
// TYMED_HGLOBAL, otherwise a stream that frees the copy with its last reference.
// E_OUTOFMEMORY when the copy cannot be made.
HRESULT CopyBlockIntoMedium(HGLOBAL block, DWORD tymed, STGMEDIUM* medium);
