/*
 * Keeps a pointer to the module state in force, falling back to the program's own when none is
 * set. ScopedModuleState swaps it and puts the previous one back, so scopes must end in reverse
 * order and the state must outlive its scope.
 */
#include "platform/win/ModuleState.h"

#include "platform/win/Module.h"

namespace
{
ModuleState& ProgramState()
{
    static ModuleState state{GetModuleHandle(nullptr), GetModuleHandle(nullptr)};
    return state;
}
ModuleState* g_current = nullptr;
}  // namespace

ModuleState& CurrentModuleState() { return g_current ? *g_current : ProgramState(); }
HINSTANCE AfxGetInstanceHandle() { return CurrentModuleState().instance; }
HINSTANCE AfxGetResourceHandle() { return CurrentModuleState().resources; }
void AfxSetResourceHandle(HINSTANCE resources) { CurrentModuleState().resources = resources; }

ScopedModuleState::ScopedModuleState(ModuleState* state) : m_previous(g_current) { g_current = state; }
ScopedModuleState::~ScopedModuleState() { g_current = m_previous; }
