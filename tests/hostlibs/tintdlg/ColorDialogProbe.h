#pragma once
// A stand-in colour-dialog library for the editor's tests: it records how it is called
// and answers what the test scripted, without showing a dialog.
#include <string>

#include "hostlibs/tintdlg/ZrCmDialogColor.h"
#include "platform/base/Types.h"

struct ColorDialogProbe
{
    int initCalls = 0;
    int dialogCalls = 0;
    // The last call's arguments.
    bool gotDC = false;
    HPALETTE dcPalette = nullptr;
    ZrCmDialogColor start;
    ZrCmDialogColor cursor;
    COLORREF fieldColor = 0;
    int firstPage = -1;
    HWND owner = nullptr;
    std::wstring bookFolder;
    int pages = 0;
    // What the dialog answers.
    int answer = 0;
    ZrCmDialogColor result;
};

using GetColorDialogProbeFn = ColorDialogProbe* (*)();
