#pragma once
// Lists: a list box, a drop-down list, an owner-drawn drop-down list of colour swatches,
// a report list view with label editing and a custom-drawn colour column, and a header
// control of its own.
#include <memory>

#include "apps/tabrix-gallery/GalleryPage.h"

std::unique_ptr<GalleryPage> MakeListsPage();
