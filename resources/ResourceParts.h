#pragma once
// The editor's resources by kind; ResourceTable.cpp joins them into the exported table.
#include <cstddef>
#include <span>

#include "platform/win/Resource.h"

std::span<const ResourceEntry> StringResources();
std::span<const ResourceEntry> StyleStringResources();
std::span<const ResourceEntry> ColourDialogStringResources();
std::span<const ResourceEntry> IconResources();
std::span<const ResourceEntry> BitmapResources();
std::span<const ResourceEntry> CursorResources();
std::span<const ResourceEntry> NamingDialogResources();
std::span<const ResourceEntry> DialogResources();
std::span<const ResourceEntry> TableTransferResources();
std::span<const ResourceEntry> LineweightResources();

// A text entry; the stored size leaves out the terminating zero.
template <std::size_t N>
constexpr ResourceEntry Text(UINT id, const char (&text)[N]) {
  return ResourceEntry{ResourceType::String, id, text, N - 1};
}
