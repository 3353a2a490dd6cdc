#pragma once
#include "platform/base/Types.h"

// Which module the code now running belongs to and where its resources are looked up.
// Every entry point of a module switches to its own state for its duration.
struct ModuleState
{
    HINSTANCE instance = nullptr;
    HINSTANCE resources = nullptr;
};

ModuleState& CurrentModuleState();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resources);

class ScopedModuleState
{
public:
    explicit ScopedModuleState(ModuleState* state);
    ~ScopedModuleState();
    ScopedModuleState(const ScopedModuleState&) = delete;
    ScopedModuleState& operator=(const ScopedModuleState&) = delete;

private:
    ModuleState* m_previous;
};
