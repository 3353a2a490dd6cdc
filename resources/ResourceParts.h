#pragma once
// The editor's resources by kind; ResourceTable.cpp joins them into the exported table.
#include <span>

#include "platform/win/Resource.h"

std::span<const ResourceEntry> StringResources();
std::span<const ResourceEntry> IconResources();
