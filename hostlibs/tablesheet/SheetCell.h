#pragma once
// One cell of a printed style sheet: the style it shows (none for a colour number that
// maps no style) and the heading it goes by, the style's name or its colour's name.
#include "src/service/VX_Plot_Style.h"
#include "src/service/VX_Style_Sheet_Configuration.h"

#include <string>
#include <vector>

struct SheetCell
{
    std::string strHeading;
    VX_Smart_Pointer<VX_Plot_Style> spStyle;

    // Per style in table order; for a colour-dependent table per colour number 1..255,
    // headed "Colour k" and showing the style mapped to it.
    static std::vector<SheetCell> cells_of(const VX_Style_Sheet_Configuration& table);
};
