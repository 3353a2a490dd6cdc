#pragma once
// Small stand-ins for buttons, edits and labels that answer the dialog manager as the
// standard controls do, so the dialog manager can be tested on its own.
#include <string>
#include <vector>

#include "platform/win/WinApi.h"

// Classes L"TestButton" (push, default push, radio and auto radio by the BS_ type in the
// style's low bits), L"TestEdit" (style bit 0x1000 makes it keep Return) and L"TestLabel".
void RegisterTestControls();

constexpr DWORD kPush = 0x0, kDefPush = 0x1, kRadio = 0x4, kAutoRadio = 0x9;
constexpr DWORD kEditWantsReturn = 0x1000;

// Every EM_SETSEL(0, -1) an edit received, by control id.
std::vector<int>& SelectAllLog();
bool IsDefaultLook(HWND button);
