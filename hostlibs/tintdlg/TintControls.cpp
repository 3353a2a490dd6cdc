/*
 * Registers the dialog's three window classes, each under its own name, and removes them again
 * when the module is unloaded. A name that already exists is skipped, so registering can be
 * repeated.
 */
#include "hostlibs/tintdlg/TintControls.h"

#include "hostlibs/tintdlg/ColorPreview.h"
#include "hostlibs/tintdlg/HueSatField.h"
#include "hostlibs/tintdlg/SwatchGrid.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/win/Module.h"
#include "platform/win/WinApi.h"

namespace
{

void RegisterOne(LPCWSTR name, WNDPROC proc, UINT style)
{
    WNDCLASS existing;
    if (GetClassInfo(nullptr, name, &existing))
        return;
    WNDCLASS wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClass(&wc);
}

// The classes' procedures live in this library: they must not outlive it.
const bool kUnregisteredOnUnload = [] {
    // Runs during static initialisation; the entry acts on detach, when attach is false.
    RegisterModuleEntry([](HMODULE, bool attach, void*) {
        if (!attach)
            UnregisterTintControls();
    });
    return true;
}();

}  // namespace

void RegisterTintControls()
{
    InitCommonControls();
    // Without CS_DBLCLKS Windows sends no double-click messages, and the grid could not answer one
    // with IDOK.
    RegisterOne(kSwatchGridClass, &SwatchGrid::WindowProc, CS_DBLCLKS);
    RegisterOne(kHueSatFieldClass, &HueSatField::WindowProc, CS_HREDRAW | CS_VREDRAW);
    RegisterOne(kColorPreviewClass, &ColorPreview::WindowProc, CS_HREDRAW | CS_VREDRAW);
}

void UnregisterTintControls()
{
    UnregisterClass(kSwatchGridClass, nullptr);
    UnregisterClass(kHueSatFieldClass, nullptr);
    UnregisterClass(kColorPreviewClass, nullptr);
}
