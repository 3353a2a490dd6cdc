#pragma once
// Buttons and text: push, default and disabled buttons, check boxes, a radio group, group
// boxes, static text with ellipses and an icon, single and multi-line edits, an up-down
// with its buddy edit and a scroll bar control.
#include <memory>

#include "apps/tabrix-gallery/GalleryPage.h"

std::unique_ptr<GalleryPage> MakeButtonsPage();
