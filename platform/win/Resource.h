#pragma once
#include <cstddef>
#include <string>

#include "platform/base/Types.h"

// Resources by number, as a resource library exports them.
enum class ResourceType : WORD
{
    Cursor = 1,
    Bitmap = 2,
    Icon = 3,
    Menu = 4,
    Dialog = 5,
    String = 6
};

struct ResourceEntry
{
    ResourceType type;
    UINT id;
    const void* data;  // String: UTF-8 text; others: the structure their loader expects
    std::size_t size;
};

struct ResourceTable
{
    const ResourceEntry* entries;
    std::size_t count;
};

// A resource library exports this with C linkage.
using ResourceTableFn = const ResourceTable* (*)();
constexpr const char* kResourceTableSymbol = "TabrixResourceTable";

// Looks in module (nullptr: the current module state's resource module).
const ResourceEntry* FindResourceEntry(HINSTANCE module, ResourceType type, UINT id);
// Strings are UTF-8 in the table; LoadString converts and copies at most max - 1 characters.
int LoadString(HINSTANCE module, UINT id, LPWSTR buffer, int max);
bool LoadStringResource(HINSTANCE module, UINT id, std::wstring& out);
// Lets a program or test provide a table without a shared library (e.g. the program's own).
void SetProgramResourceTable(const ResourceTable* table);
