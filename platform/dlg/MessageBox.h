#pragma once
// Message boxes: a modal dialog of our own with a text, an icon and one of the standard
// button sets. The window title is the caption and the class is the dialog class, so a
// test robot can answer it by either.
#include "platform/base/Types.h"

// Button sets.
constexpr UINT MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
               MB_RETRYCANCEL = 0x5, MB_CANCELTRYCONTINUE = 0x6, MB_TYPEMASK = 0xF;
// Icons.
constexpr UINT MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
               MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = 0x40,
               MB_ICONMASK = 0xF0;
// Default button.
constexpr UINT MB_DEFBUTTON1 = 0x000, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200, MB_DEFBUTTON4 = 0x300,
               MB_DEFMASK = 0xF00;
// Modality and placement.
constexpr UINT MB_APPLMODAL = 0x0000, MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000, MB_SETFOREGROUND = 0x10000,
               MB_TOPMOST = 0x40000;
// The id of the control showing the text.
constexpr int kMessageBoxTextId = 0xFFFF;
// Results beyond the standard command ids.
constexpr int IDTRYAGAIN = 10, IDCONTINUE = 11;

// The button pressed (the buttons' ids are their results). Escape and the close box answer IDCANCEL when there is a Cancel
// button, IDOK for a box with only OK. 0 when the box could not be shown.
int MessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
