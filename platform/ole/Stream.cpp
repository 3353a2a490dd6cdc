/*
 * Implements a stream on top of a global memory block. The block's size is the capacity, m_size
 * the stream's length, and m_position may lie past either; after construction the length changes
 * in Resize alone, which both Write and SetSize go through. The handle is also given out, so the
 * block can be freed or resized elsewhere, and Read, Write and SetSize test it first.
 */
#include "platform/ole/Stream.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/ole/GlobalMemory.h"

namespace
{

// The block holds at least the stream's bytes; it grows in steps so that many small
// writes do not reallocate each time, and the stream keeps its own logical size.
class HGlobalStream final : public IStream
{
public:
    HGlobalStream(HGLOBAL mem, bool deleteOnRelease)
        : m_mem(mem),
          m_deleteOnRelease(deleteOnRelease),
          m_size(GlobalSize(mem))
    {}

    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override
    {
        const ULONG left = --m_refs;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT Read(void* buffer, ULONG cb, ULONG* read) override
    {
        if (read)
            *read = 0;
        if (!buffer && cb)
            return STG_E_INVALIDPOINTER;
        if (!Alive())
            return STG_E_INVALIDHANDLE;
        // The block may have been shrunk behind the stream's back: never read past it.
        const std::uint64_t held = std::min<std::uint64_t>(m_size, GlobalSize(m_mem));
        // A position past the end gives 0 and not a wrapped unsigned difference. With m_size 10, a
        // block cut to 6 bytes, position 4 and cb 8, held is 6, available is 2, and 2 bytes are
        // read.
        const std::uint64_t available = m_position < held ? held - m_position : 0;
        const ULONG n = static_cast<ULONG>(std::min<std::uint64_t>(cb, available));
        if (n)
        {
            const auto* bytes = static_cast<const std::byte*>(GlobalLock(m_mem));
            std::memcpy(buffer, bytes + m_position, n);
            GlobalUnlock(m_mem);
        }
        m_position += n;
        if (read)
            *read = n;
        return S_OK;
    }

    HRESULT Write(const void* buffer, ULONG cb, ULONG* written) override
    {
        if (written)
            *written = 0;
        if (!buffer && cb)
            return STG_E_INVALIDPOINTER;
        if (!Alive())
            return STG_E_INVALIDHANDLE;
        // An empty write must not reach Resize: after a seek past the end it would lengthen the
        // stream.
        if (cb == 0)
            return S_OK;
        const std::uint64_t end = m_position + cb;
        if (end > m_size)
        {
            // Resizing comes before the lock because the block may move when it grows. Position
            // and m_size stay as they were if it fails.
            const HRESULT hr = Resize(end);
            if (FAILED(hr))
                return hr;
        }
        auto* bytes = static_cast<std::byte*>(GlobalLock(m_mem));
        std::memcpy(bytes + m_position, buffer, cb);
        GlobalUnlock(m_mem);
        m_position = end;
        if (written)
            *written = cb;
        return S_OK;
    }

    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) override
    {
        std::int64_t base = 0;
        switch (origin)
        {
        case STREAM_SEEK_SET:
            base = 0;
            break;
        case STREAM_SEEK_CUR:
            base = static_cast<std::int64_t>(m_position);
            break;
        case STREAM_SEEK_END:
            base = static_cast<std::int64_t>(m_size);
            break;
        default:
            return STG_E_INVALIDFUNCTION;
        }
        // Signed arithmetic lets a move go backwards: from the end of 10 bytes, -3 gives 7; from
        // position 2, -5 gives -3, which is refused with the position unchanged.
        const std::int64_t target = base + move.QuadPart;
        if (target < 0 || target > kMaxSize)
            return STG_E_INVALIDFUNCTION;
        m_position = static_cast<std::uint64_t>(target);
        if (newPosition)
            newPosition->QuadPart = m_position;
        return S_OK;
    }

    HRESULT SetSize(ULARGE_INTEGER size) override
    {
        if (!Alive())
            return STG_E_INVALIDHANDLE;
        if (size.QuadPart > static_cast<std::uint64_t>(kMaxSize))
            return STG_E_MEDIUMFULL;
        return Resize(size.QuadPart);
    }

    HRESULT Stat(STATSTG* stat, DWORD) override
    {
        if (!stat)
            return STG_E_INVALIDPOINTER;
        *stat = STATSTG{};
        stat->cbSize.QuadPart = m_size;
        return S_OK;
    }

    HGLOBAL Memory() const { return m_mem; }

private:
    // A stream addresses at most what a 32-bit byte count can reach.
    static constexpr std::int64_t kMaxSize = std::numeric_limits<std::uint32_t>::max();

    ~HGlobalStream() override
    {
        if (m_deleteOnRelease)
            GlobalFree(m_mem);
    }

    bool Alive() const { return GlobalFlags(m_mem) != GMEM_INVALID_HANDLE; }

    HRESULT Resize(std::uint64_t size)
    {
        const std::uint64_t capacity = GlobalSize(m_mem);
        if (size > capacity)
        {
            // Grows by half plus 256 bytes, or to the size asked if that is more: from capacity
            // 1000, size 1001 gives 1756 and size 3000 gives 3000.
            const std::uint64_t grown = std::max<std::uint64_t>(size, capacity + capacity / 2 + 256);
            // GMEM_ZEROINIT clears the added bytes, so a gap left by a seek past the end reads as
            // zero.
            if (!GlobalReAlloc(m_mem, static_cast<std::size_t>(grown), GMEM_MOVEABLE | GMEM_ZEROINIT))
                return STG_E_MEDIUMFULL;
        }
        else if (size < m_size)
        {
            // Bytes cut off must read as zero if the stream grows over them again.
            auto* bytes = static_cast<std::byte*>(GlobalLock(m_mem));
            if (bytes)
                std::memset(bytes + size, 0, static_cast<std::size_t>(m_size - size));
            GlobalUnlock(m_mem);
        }
        m_size = size;
        return S_OK;
    }

    HGLOBAL m_mem;
    bool m_deleteOnRelease;
    std::uint64_t m_size;
    std::uint64_t m_position = 0;
    ULONG m_refs = 1;
};

}  // namespace

HRESULT CreateStreamOnHGlobal(HGLOBAL mem, BOOL deleteOnRelease, IStream** stream)
{
    if (!stream)
        return E_INVALIDARG;
    *stream = nullptr;
    if (!mem)
    {
        mem = GlobalAlloc(GMEM_MOVEABLE, 0);
        if (!mem)
            return E_OUTOFMEMORY;
    }
    else if (GlobalFlags(mem) == GMEM_INVALID_HANDLE)
    {
        return E_INVALIDARG;
    }
    *stream = new HGlobalStream(mem, deleteOnRelease != FALSE);
    return S_OK;
}

HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* mem)
{
    if (!mem)
        return E_INVALIDARG;
    *mem = nullptr;
    // Accepts just the stream class above; a null stream fails the cast as well. The handle stays
    // the stream's, and the block may be larger than the stream's length.
    auto* hs = dynamic_cast<HGlobalStream*>(stream);
    if (!hs)
        return E_INVALIDARG;
    *mem = hs->Memory();
    return S_OK;
}

HRESULT CopyBlockIntoMedium(HGLOBAL block, DWORD tymed, STGMEDIUM* medium)
{
    HGLOBAL copy = GlobalDuplicate(block);
    if (!copy)
        return E_OUTOFMEMORY;
    // A block wins when both are allowed, so 1 | 4 gives a block. The medium is written on success
    // alone and its pUnkForRelease is left as it came, so pass it in empty.
    if (tymed & TYMED_HGLOBAL)
    {
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = copy;
        return S_OK;
    }
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(copy, TRUE, &stream)))
    {
        // No stream took the copy over, so it is still ours to free.
        GlobalFree(copy);
        return E_OUTOFMEMORY;
    }
    medium->tymed = TYMED_ISTREAM;
    medium->pstm = stream;
    return S_OK;
}
