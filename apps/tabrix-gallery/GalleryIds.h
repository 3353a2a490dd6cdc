#pragma once
// Control ids of the gallery, for its pages and for tests that drive it.

// The main window.
inline constexpr int kGalleryTabId = 10;
inline constexpr int kFirstPageId = 20;  // page i has id kFirstPageId + i
// On every page.
inline constexpr int kStatusLineId = 99;

// Core.
inline constexpr int kSwatchPanelId = 100, kTextPanelId = 101, kInputPanelId = 102, kTimerPanelId = 103;

// Buttons and text.
inline constexpr int kPushButtonId = 200, kDefaultButtonId = 201, kDisabledButtonId = 202, kCheckBoxId = 203,
                     kThreeStateId = 204, kRadioFirstId = 205, kRadioLastId = 207, kSingleEditId = 210,
                     kMultiEditId = 211, kSpinEditId = 212, kSpinId = 213, kScrollBarId = 214, kScrollValueId = 215,
                     kEllipsisId = 216, kPathEllipsisId = 217, kIconId = 218, kPasswordEditId = 219,
                     kReadOnlyEditId = 220;

// Lists.
inline constexpr int kListBoxId = 300, kComboId = 301, kColorComboId = 302, kListViewId = 303, kHeaderId = 304;

// Dialogs and menus.
inline constexpr int kModalButtonId = 400, kMessageBoxButtonId = 401, kSaveFileButtonId = 402, kMenuAreaId = 403;

// Drag and drop.
inline constexpr int kDragListId = 500;
