#pragma once
// Global memory blocks behind handles. A handle names its block until it is freed and is
// never given out again, so a freed or unknown handle is always refused. Blocks do not
// move while locked; GlobalReAlloc refuses a locked block.
#include <cstddef>

#include "platform/base/Types.h"

constexpr UINT GMEM_FIXED = 0x0000, GMEM_MOVEABLE = 0x0002, GMEM_ZEROINIT = 0x0040, GMEM_MODIFY = 0x0080,
               GMEM_DDESHARE = 0x2000, GMEM_SHARE = 0x2000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT, GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// nullptr when flags hold unknown bits.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
// The block's bytes, nullptr for an unknown handle or an empty block. Counts locks.
void* GlobalLock(HGLOBAL mem);
// TRUE while the block is still locked after this unlock.
BOOL GlobalUnlock(HGLOBAL mem);
// 0 for an unknown handle.
std::size_t GlobalSize(HGLOBAL mem);
// New size (bytes added are zero with GMEM_ZEROINIT); the same handle, or nullptr when
// refused (unknown handle, locked block).
HGLOBAL GlobalReAlloc(HGLOBAL mem, std::size_t bytes, UINT flags);
// nullptr on success, the handle itself when it was not a live block.
HGLOBAL GlobalFree(HGLOBAL mem);
// The lock count in the low byte; GMEM_INVALID_HANDLE for a handle that is not a live block.
constexpr UINT GMEM_INVALID_HANDLE = 0x8000, GMEM_LOCKCOUNT = 0x00FF;
UINT GlobalFlags(HGLOBAL mem);
// A new block with the same bytes, nullptr for an unknown handle.
HGLOBAL GlobalDuplicate(HGLOBAL mem);
