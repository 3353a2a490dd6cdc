#pragma once
// Drag and drop: colours dragged from a list onto a second top-level window that shows
// what arrived.
#include <memory>

#include "apps/tabrix-gallery/GalleryPage.h"

std::unique_ptr<GalleryPage> MakeDragDropPage();
