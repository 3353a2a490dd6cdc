#pragma once
// The file dialogs: a real dialog of our controls over the file system, with a folder
// list, a file name, a type filter, a default extension and the overwrite prompt.
#include "platform/base/Types.h"

constexpr DWORD OFN_READONLY = 0x00000001, OFN_OVERWRITEPROMPT = 0x00000002, OFN_HIDEREADONLY = 0x00000004,
                OFN_NOCHANGEDIR = 0x00000008, OFN_NOVALIDATE = 0x00000100, OFN_PATHMUSTEXIST = 0x00000800,
                OFN_FILEMUSTEXIST = 0x00001000, OFN_CREATEPROMPT = 0x00002000, OFN_NOREADONLYRETURN = 0x00008000,
                OFN_EXPLORER = 0x00080000, OFN_ENABLESIZING = 0x00800000;

// Extended errors (CommDlgExtendedError).
constexpr DWORD CDERR_STRUCTSIZE = 0x0001, CDERR_INITIALIZATION = 0x0002, FNERR_BUFFERTOOSMALL = 0x3003;

// The dialog's controls, by the ids file dialogs give them.
constexpr int kFileDialogFolderId = 0x0443, kFileDialogUpId = 0x04A0, kFileDialogListId = 0x0460,
              kFileDialogNameId = 0x0480, kFileDialogTypeId = 0x0470, kFileDialogReadOnlyId = 0x0410;

struct OPENFILENAME
{
    DWORD lStructSize = sizeof(OPENFILENAME);
    HWND hwndOwner = nullptr;
    HINSTANCE hInstance = nullptr;
    // Pairs of description and patterns (separated by ';'), each ending with a zero, the
    // whole list with a second zero: L"Tables (*.ctb)\0*.ctb\0All files\0*.*\0".
    LPCWSTR lpstrFilter = nullptr;
    LPWSTR lpstrCustomFilter = nullptr;
    DWORD nMaxCustFilter = 0;
    DWORD nFilterIndex = 0;      // 1-based; in: the filter shown first, out: the one chosen
    LPWSTR lpstrFile = nullptr;  // in: the initial name (maybe with a folder), out: the full path
    DWORD nMaxFile = 0;
    LPWSTR lpstrFileTitle = nullptr;  // out: the name without its folder
    DWORD nMaxFileTitle = 0;
    LPCWSTR lpstrInitialDir = nullptr;
    LPCWSTR lpstrTitle = nullptr;  // null: "Save As" or "Open"
    DWORD Flags = 0;
    WORD nFileOffset = 0;           // out: where the name starts in lpstrFile
    WORD nFileExtension = 0;        // out: where the extension starts (after the dot); the end when none
    LPCWSTR lpstrDefExt = nullptr;  // appended (with a dot) to a name typed without extension
    LPARAM lCustData = 0;
};
using OPENFILENAMEW = OPENFILENAME;

// TRUE with the chosen path filled in; FALSE when cancelled (CommDlgExtendedError 0) or
// on an error.
BOOL GetSaveFileName(OPENFILENAME* ofn);
BOOL GetOpenFileName(OPENFILENAME* ofn);
DWORD CommDlgExtendedError();
