// The editor's property combo boxes in a dialog, for a person to try: each kind as a
// Form View dialog holds it, in the varies state, disabled and as the grid's editor.
//   tabrix-controls-demo                       opens the dialog on the desktop
//   tabrix-controls-demo --screenshot FILE.png paints it without a screen into FILE.png
#include "apps/tabrix-controls-demo/ComboDemoDialog.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/display/SdlDisplay.h"
#include "platform/win/Display.h"
#include "platform/win/Module.h"
#include "platform/win/ModuleState.h"
#include "src/main/ColorDialog.h"
#include "src/main/SharedPalette.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace
{

constexpr const char* kUsage =
    "usage: tabrix-controls-demo [--screenshot FILE.png]\n"
    "  without options the dialog opens on the desktop;\n"
    "  --screenshot paints it without a screen, writes it to FILE.png and exits\n";

VX_Smart_Pointer<VX_Style_Sheet_Configuration> MakeTable()
{
    return VX_Smart_Pointer<VX_Style_Sheet_Configuration>(new VX_Style_Sheet_Imp(true));
}

int WriteScreenshot(const std::string& path)
{
    HeadlessDisplay display;
    SetDisplay(&display);
    int status = 0;
    {
        CComboDemoDialog dialog(MakeTable());
        if (!dialog.CreateModeless())
        {
            std::fprintf(stderr, "tabrix-controls-demo: the dialog could not be created\n");
            status = 1;
        }
        else
        {
            dialog.ShowWindow(SW_SHOW);
            UpdateAllWindows();
            display.WriteWindowPng(dialog.m_hWnd, path);
            dialog.DestroyWindow();
        }
    }
    SetDisplay(nullptr);
    return status;
}

int RunOnDesktop()
{
    std::unique_ptr<SdlDisplay> display;
    try
    {
        display = std::make_unique<SdlDisplay>();
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "tabrix-controls-demo: %s\n(without a screen: tabrix-controls-demo --screenshot FILE.png)\n",
                     e.what());
        return 1;
    }
    SetDisplay(display.get());
    CreateSharedPalette();
    {
        CComboDemoDialog dialog(MakeTable());
        dialog.DoModal();
    }
    DeleteSharedPalette();
    FreeColorDialogLibrary();
    SetDisplay(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h")
    {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc > 1 && !(first == "--screenshot" && argc == 3))
    {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The texts and images of the controls live in the editor's resource library.
    HMODULE hResources = LoadLibrary(L"tabrixres.dll");
    if (!hResources)
    {
        std::fputs("tabrix-controls-demo: the resource library tabrixres could not be loaded\n", stderr);
        return 1;
    }
    ModuleState state{GetModuleHandle(nullptr), hResources};
    int status = 0;
    {
        ScopedModuleState scope(&state);
        InitCommonControls();
        status = argc == 1 ? RunOnDesktop() : WriteScreenshot(argv[2]);
    }
    FreeLibrary(hResources);
    return status;
}
