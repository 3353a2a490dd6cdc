#pragma once
// The loader's record of one module. Internal to platform/win.
#include <string>
#include <vector>

#include "platform/win/Module.h"
#include "platform/win/Resource.h"

struct ModuleRecord
{
    void* handle = nullptr;  // from dlopen
    std::wstring path;
    std::string pathUtf8;
    std::string error;
    int refs = 0;
    std::vector<ModuleEntry> entries;
    const ResourceTable* resources = nullptr;
    bool resourcesLooked = false;
};

ModuleRecord* FindModuleRecord(HMODULE module);
