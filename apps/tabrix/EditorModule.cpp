#include "apps/tabrix/EditorModule.h"

#include "platform/base/Utf.h"
#include "platform/win/Module.h"
#include "platform/win/Resource.h"
#include "platform/win/UserLanguage.h"

namespace
{
constexpr const wchar_t* kModuleName = L"tabrixedit.dll";
constexpr const wchar_t* kResourceName = L"tabrixres.dll";

std::string MissingLibrary(const char* what, const char* target)
{
    return std::string(what) + " lib" + target + ".so cannot be loaded from " + WideToUtf8(ProgramFolder()) +
           "; build it (target " + target + ") or install it beside the program";
}
}  // namespace

CEditorModule::~CEditorModule()
{
    if (m_hTexts != nullptr)
        FreeLibrary(m_hTexts);
    if (m_hModule != nullptr)
        FreeLibrary(m_hModule);
    if (m_hResources != nullptr)
        FreeLibrary(m_hResources);
}

bool CEditorModule::Load(std::string& error)
{
    // The module cannot say that its resources are missing (its texts are in them), so
    // the host looks first, and holds them while the module is loaded.
    m_hResources = LoadLibrary(kResourceName);
    if (m_hResources == nullptr)
    {
        error = MissingLibrary("the editor's resource library", "tabrixres");
        return false;
    }
    m_hModule = LoadLibrary(kModuleName);
    if (m_hModule == nullptr)
    {
        error = MissingLibrary("the editor module", "tabrixedit");
        return false;
    }
    TabrixEx = GetProcAddressAs<TabrixExFn>(m_hModule, "TabrixEx");
    EndStyDialog = GetProcAddressAs<EndStyDialogFn>(m_hModule, "EndStyDialog");
    if (TabrixEx == nullptr || EndStyDialog == nullptr)
    {
        error = "the editor module libtabrixedit.so does not export TabrixEx and EndStyDialog";
        return false;
    }
    return true;
}

std::wstring CEditorModule::Text(UINT nID) const
{
    // In the user's language, as the editor shows its own texts.
    if (m_hTexts == nullptr)
        m_hTexts = LoadLanguageLibrary(kResourceName);
    wchar_t buffer[256] = {};
    const int length = m_hTexts != nullptr ? LoadString(m_hTexts, nID, buffer, 256) : 0;
    return std::wstring(buffer, static_cast<std::size_t>(length > 0 ? length : 0));
}
