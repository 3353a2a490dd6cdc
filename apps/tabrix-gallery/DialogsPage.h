#pragma once
// Dialogs and menus: a modal dialog from a template, a message box, the save-file dialog
// and a popup menu on a right click (or Shift+F10 / the menu key).
#include <memory>

#include "apps/tabrix-gallery/GalleryPage.h"

std::unique_ptr<GalleryPage> MakeDialogsPage();

// The modal dialog's title and its controls, for tests that answer it.
inline constexpr const wchar_t* kGalleryDialogTitle = L"New plot style";
inline constexpr int kDialogNameId = 1100, kDialogCopyId = 1101;
// The message box's caption.
inline constexpr const wchar_t* kGalleryMessageCaption = L"Tabrix gallery";
// Commands of the popup menu.
inline constexpr UINT kMenuCopy = 1001, kMenuPaste = 1002, kMenuGrid = 1003, kMenuProperties = 1004, kMenuThin = 1010,
                      kMenuMedium = 1011, kMenuHeavy = 1012;
