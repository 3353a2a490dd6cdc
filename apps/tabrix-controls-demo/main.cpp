// The editor's property combo boxes in a dialog, for a person to try: each kind as a
// Form View dialog holds it, in the varies state, disabled and as the grid's editor.
//   tabrix-controls-demo                       opens the dialog on the desktop
//   tabrix-controls-demo --screenshot FILE.png paints it without a screen into FILE.png
//   tabrix-controls-demo --screenshot-all DIR  paints both dialogs into DIR
#include "apps/tabrix-controls-demo/ComboDemoDialog.h"
#include "apps/tabrix-controls-demo/EditDemoDialog.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Imp.h"
#include "platform/ctl/ControlRegistry.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/display/SdlDisplay.h"
#include "platform/win/Display.h"
#include "platform/win/Module.h"
#include "platform/win/ModuleState.h"
#include "src/host/ReservedNames.h"
#include "src/main/ColorDialog.h"
#include "src/main/SharedPalette.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

namespace
{

constexpr const char* kUsage =
    "usage: tabrix-controls-demo [--screenshot FILE.png | --screenshot-all DIR]\n"
    "  without options the dialog opens on the desktop;\n"
    "  --screenshot paints it without a screen, writes it to FILE.png and exits;\n"
    "  --screenshot-all writes the combo box dialog and the other controls' dialog into DIR\n";

// The strings of the reserved style names in the resource library.
constexpr UINT kStandardNameID = 128, kByLayerNameID = 145, kByBlockNameID = 146;

CString ResourceText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

// The names the Add Style dialog refuses, as the editor builds them when it starts.
void BuildReservedNames()
{
    g_reservedNames.Build(ResourceText(kByLayerNameID), ResourceText(kByBlockNameID), ResourceText(kStandardNameID));
}

VX_Smart_Pointer<VX_Style_Sheet_Configuration> MakeTable()
{
    return VX_Smart_Pointer<VX_Style_Sheet_Configuration>(new VX_Style_Sheet_Imp(true));
}

// Shows dialog (already created), paints it into path and destroys it.
bool PaintDialog(HeadlessDisplay& display, CDialog& dialog, const std::string& path)
{
    dialog.ShowWindow(SW_SHOW);
    UpdateAllWindows();
    display.WriteWindowPng(dialog.m_hWnd, path);
    dialog.DestroyWindow();
    const bool bWritten = std::filesystem::exists(path);
    if (!bWritten)
        std::fprintf(stderr, "tabrix-controls-demo: %s could not be written\n", path.c_str());
    return bWritten;
}

bool PaintComboDialog(HeadlessDisplay& display, const std::string& path)
{
    CComboDemoDialog dialog(MakeTable());
    if (!dialog.CreateModeless())
    {
        std::fprintf(stderr, "tabrix-controls-demo: the combo box dialog could not be created\n");
        return false;
    }
    return PaintDialog(display, dialog, path);
}

bool PaintEditDialog(HeadlessDisplay& display, const std::string& path)
{
    CEditDemoDialog dialog;
    if (!dialog.CreateModeless())
    {
        std::fprintf(stderr, "tabrix-controls-demo: the dialog of the other controls could not be created\n");
        return false;
    }
    return PaintDialog(display, dialog, path);
}

// As the editor's own screenshots do: a missing folder is made.
bool MakeFolder(const std::string& dir)
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (std::filesystem::is_directory(dir, error))
        return true;
    std::fprintf(stderr, "tabrix-controls-demo: '%s' is not a folder and cannot be made one\n", dir.c_str());
    return false;
}

// file: one PNG of the combo box dialog; otherwise every dialog into the folder dir.
int WriteScreenshots(const std::string& file, const std::string& dir)
{
    HeadlessDisplay display;
    SetDisplay(&display);
    bool bDone = true;
    if (!file.empty())
        bDone = PaintComboDialog(display, file);
    else if (!MakeFolder(dir))
        bDone = false;
    else
        bDone = PaintComboDialog(display, dir + "/combo-boxes.png") &&
                PaintEditDialog(display, dir + "/other-controls.png");
    SetDisplay(nullptr);
    return bDone ? 0 : 1;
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
        std::fprintf(stderr,
                     "tabrix-controls-demo: %s\n(without a screen: tabrix-controls-demo --screenshot FILE.png)\n",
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
    if (argc > 1 && !((first == "--screenshot" || first == "--screenshot-all") && argc == 3))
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
        BuildReservedNames();
        if (argc == 1)
            status = RunOnDesktop();
        else
            status = first == "--screenshot" ? WriteScreenshots(argv[2], "") : WriteScreenshots("", argv[2]);
        g_reservedNames.Clear();
    }
    FreeLibrary(hResources);
    return status;
}
