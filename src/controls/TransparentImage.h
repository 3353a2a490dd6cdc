#pragma once
// Draws part of a bitmap leaving out its background colour, optionally greyed the way
// disabled controls show their images.
#include "platform/base/Rect.h"

class CBitmap;
class CDC;

// Copies source (a rectangle of pBitmap) to (x, y) of pDC in one pass, skipping the
// transparent colour: white, or the bitmap's top-left pixel when bTopLeftIsTransparent.
// bGreyed first draws the image into a white bitmap of its size and then puts that on the
// DC in the embossed disabled look. Nothing is drawn for a missing bitmap or an empty source.
void DrawTransparentImage(CDC* pDC, int x, int y, CBitmap* pBitmap, const CRect& source,
                          bool bTopLeftIsTransparent = false, bool bGreyed = false);
