/*
 * Stores each block as a byte vector in one static table, keyed by a number that serves as the
 * handle. A handle is therefore not an address: the functions look it up, and the bytes are
 * reached through GlobalLock.
 */
#include "platform/ole/GlobalMemory.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace
{

constexpr UINT kKnownFlags = GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE;

struct Block
{
    std::vector<std::byte> bytes;
    UINT locks = 0;
};

struct Table
{
    std::unordered_map<std::uintptr_t, Block> blocks;
    // Even numbers only, so a handle never looks like a small integer or a pointer to bytes.
    std::uintptr_t next = 0x10000;
};

Table& Blocks()
{
    static Table table;
    return table;
}

Block* Find(HGLOBAL mem)
{
    auto& blocks = Blocks().blocks;
    auto it = blocks.find(reinterpret_cast<std::uintptr_t>(mem));
    return it == blocks.end() ? nullptr : &it->second;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes)
{
    if (flags & ~kKnownFlags)
        return nullptr;
    Table& table = Blocks();
    const std::uintptr_t id = table.next;
    // Handles run 0x10000, 0x10002 and so on. The counter only moves forward, even after a block
    // is freed.
    table.next += 2;
    // Zero-initialised either way: no block ever shows another block's old bytes.
    table.blocks[id].bytes.assign(bytes, std::byte{0});
    return reinterpret_cast<HGLOBAL>(id);
}

void* GlobalLock(HGLOBAL mem)
{
    Block* b = Find(mem);
    // An empty block returns before the count is raised, so no unlock is owed for it.
    if (!b || b->bytes.empty())
        return nullptr;
    ++b->locks;
    return b->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL mem)
{
    Block* b = Find(mem);
    if (!b || b->locks == 0)
        return FALSE;
    --b->locks;
    // After two locks, the first unlock gives TRUE and the second FALSE.
    return b->locks > 0 ? TRUE : FALSE;
}

std::size_t GlobalSize(HGLOBAL mem)
{
    Block* b = Find(mem);
    return b ? b->bytes.size() : 0;
}

HGLOBAL GlobalReAlloc(HGLOBAL mem, std::size_t bytes, UINT flags)
{
    Block* b = Find(mem);
    // Resizing may move the bytes, which would leave a pointer from GlobalLock dangling, so a
    // locked block is refused.
    if (!b || b->locks > 0 || (flags & ~(kKnownFlags | GMEM_MODIFY)))
        return nullptr;
    if (flags & GMEM_MODIFY)
        return mem;  // only attributes change, and we keep none
    b->bytes.resize(bytes, std::byte{0});
    return mem;
}

HGLOBAL GlobalFree(HGLOBAL mem) { return Blocks().blocks.erase(reinterpret_cast<std::uintptr_t>(mem)) ? nullptr : mem; }

UINT GlobalFlags(HGLOBAL mem)
{
    Block* b = Find(mem);
    // Capped so that a high count cannot spill into other bits: 300 locks read as 255.
    return b ? std::min<UINT>(b->locks, GMEM_LOCKCOUNT) : GMEM_INVALID_HANDLE;
}

HGLOBAL GlobalDuplicate(HGLOBAL mem)
{
    Block* b = Find(mem);
    if (!b)
        return nullptr;
    std::vector<std::byte> copy = b->bytes;  // the table may rehash below
    // Allocated empty because the copied bytes are moved in next. The new block starts unlocked,
    // whatever the source's lock count.
    HGLOBAL dup = GlobalAlloc(GMEM_MOVEABLE, 0);
    Find(dup)->bytes = std::move(copy);
    return dup;
}
