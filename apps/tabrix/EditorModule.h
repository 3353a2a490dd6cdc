#pragma once
// The editor module as the host loads it: by name, with its resource library beside it,
// and its entry points found by name.
#include <string>

#include "platform/base/Types.h"
#include "src/host/TabrixEntryPoints.h"

class CEditorModule
{
public:
    CEditorModule() = default;
    ~CEditorModule();
    CEditorModule(const CEditorModule&) = delete;
    CEditorModule& operator=(const CEditorModule&) = delete;

    // Loads the module; false with a message saying what is missing.
    bool Load(std::string& error);

    // A text of the editor's resource library (empty when it has none of that number).
    std::wstring Text(UINT nID) const;

    TabrixExFn TabrixEx = nullptr;
    EndStyDialogFn EndStyDialog = nullptr;

private:
    HMODULE m_hResources = nullptr;
    mutable HMODULE m_hTexts = nullptr;
    HMODULE m_hModule = nullptr;
};
