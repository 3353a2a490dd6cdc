#pragma once
// The window system's core: colour swatches, DrawText, the input seen and a timer, one
// panel each in a grid under a line of help.
#include <memory>

#include "apps/tabrix-gallery/GalleryPage.h"

std::unique_ptr<GalleryPage> MakeCorePage();
