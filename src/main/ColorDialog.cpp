/*
 * Asks the user for a colour through a dialog that lives in a separate library and is reached by
 * function name at run time. RunColorDialog gets the module from ColorDialogLibrary, hands the
 * dialog a memory DC and the current colour, and turns the answer into a COLORREF with
 * ColorFromDialogResult. The module handle is shared state: null means "load at the next call", so
 * after FreeColorDialogLibrary a later RunColorDialog loads and initialises the library again.
 */
#include "src/main/ColorDialog.h"

#include "hostlibs/tintdlg/TintDlgApi.h"
#include "hostlibs/tintdlg/ZrCmDialogColor.h"
#include "platform/base/Color.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Palette.h"
#include "platform/win/Module.h"
#include "platform/win/WinApi.h"
#include "src/main/PaletteTable.h"
#include "src/main/SharedPalette.h"

CString g_strColorBookLocation;

namespace
{

constexpr COLORREF kDialogFieldColor = 0xFFFFFF;
constexpr int kDialogFirstPage = 0;
constexpr int kDialogPages = 7;

CString g_strLibraryName = L"tintdlg.dll";
HMODULE g_hColorDialogLibrary = nullptr;

// Loads the library once and calls its "InitColorDLL" right after loading.
HMODULE ColorDialogLibrary()
{
    if (g_hColorDialogLibrary != nullptr)
        return g_hColorDialogLibrary;
    // A failed load leaves the handle null, so the next call tries again with the name set by
    // then.
    g_hColorDialogLibrary = ::LoadLibrary(g_strLibraryName);
    if (g_hColorDialogLibrary == nullptr)
        return nullptr;
    if (auto pfnInit = ::GetProcAddressAs<InitColorDLLFn>(g_hColorDialogLibrary, "InitColorDLL"))
        pfnInit();
    return g_hColorDialogLibrary;
}

// Releases the window DC taken of the owner, whatever way RunColorDialog leaves.
class CWindowDCHolder
{
public:
    explicit CWindowDCHolder(HWND hWnd) : m_hWnd(hWnd), m_hDC(::GetWindowDC(hWnd)) {}
    ~CWindowDCHolder()
    {
        if (m_hDC != nullptr)
            ::ReleaseDC(m_hWnd, m_hDC);
    }
    // A copy would release the same DC a second time.
    CWindowDCHolder(const CWindowDCHolder&) = delete;
    CWindowDCHolder& operator=(const CWindowDCHolder&) = delete;

    CDC* GetDC() const { return m_hDC != nullptr ? CDC::FromHandle(m_hDC) : nullptr; }

private:
    HWND m_hWnd;
    HDC m_hDC;
};

}  // namespace

bool RunColorDialog(HWND hOwner, COLORREF& color)
{
    CWindowDCHolder ownerDC(hOwner);
    HMODULE hLibrary = ColorDialogLibrary();
    if (hLibrary == nullptr)
        return false;
    auto pfnDialog = ::GetProcAddressAs<DoColorDialogTrueColorFn>(hLibrary, "DoColorDialogTrueColor");
    if (pfnDialog == nullptr)
        return false;

    CDC memoryDC;
    // Made to match the owner's window DC; when that could not be had, GetDC gives null and the
    // memory DC matches the screen instead.
    memoryDC.CreateCompatibleDC(ownerDC.GetDC());
    if (g_pSharedPalette != nullptr)
        memoryDC.SelectPalette(g_pSharedPalette, FALSE);

    ZrCmDialogColor result;
    ZrCmDialogColor startColor;
    // The colour is split by channel: 0x000080FF starts the dialog at red 255, green 128, blue 0.
    startColor.setRGB(GetRValue(color), GetGValue(color), GetBValue(color));
    ZrCmDialogColor indexZero;
    indexZero.setColorIndex(0);

    const int nAnswer = pfnDialog(memoryDC.GetSafeHdc(), &result, &startColor, &indexZero, kDialogFieldColor,
                                  kDialogFirstPage, nullptr, g_strColorBookLocation, kDialogPages);
    memoryDC.DeleteDC();
    if (nAnswer == 0)
        return false;
    color = ColorFromDialogResult(result);
    return true;
}

COLORREF ColorFromDialogResult(const ZrCmDialogColor& result)
{
    if (result.isByIndex())
        return GetPaletteTableColor(result.colorIndex());
    return RGB(static_cast<BYTE>(result.red()), static_cast<BYTE>(result.green()), static_cast<BYTE>(result.blue()));
}

void FreeColorDialogLibrary()
{
    if (g_hColorDialogLibrary == nullptr)
        return;
    ::FreeLibrary(g_hColorDialogLibrary);
    g_hColorDialogLibrary = nullptr;
}

void SetColorDialogLibraryName(const CString& strName) { g_strLibraryName = strName; }
