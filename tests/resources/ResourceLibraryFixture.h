#pragma once
// Loads the editor's resource library by name, as the editor does at start-up, and
// makes it the resource module of the current module state.
#include <gtest/gtest.h>

#include <optional>

#include "platform/win/Module.h"
#include "platform/win/ModuleState.h"

class ResourceLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_module = LoadLibrary(L"tabrixres.dll");
        ASSERT_NE(m_module, nullptr);
        m_state = ModuleState{GetModuleHandle(nullptr), m_module};
    }
    void TearDown() override
    {
        m_scope.reset();
        FreeLibrary(m_module);
    }
    // Resources are then looked up in the library, as inside the editor.
    void UseLibrary() { m_scope.emplace(&m_state); }

    HMODULE m_module = nullptr;
    ModuleState m_state;
    std::optional<ScopedModuleState> m_scope;
};
