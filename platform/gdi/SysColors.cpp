#include "platform/gdi/SysColors.h"

#include <array>

#include "platform/base/Color.h"
#include "platform/gdi/Brush.h"

namespace
{

constexpr int kColorCount = COLOR_MENUBAR + 1;
constexpr COLORREF kUnused = RGB(0, 0, 0);

// A flat light look: white content, light grey chrome, one blue accent.
constexpr std::array<COLORREF, kColorCount> kColors = {
    RGB(230, 230, 230),  // COLOR_SCROLLBAR: a shade below the face, so a bar shows on a dialog
    RGB(58, 110, 165),   // COLOR_BACKGROUND
    RGB(0, 120, 215),    // COLOR_ACTIVECAPTION
    RGB(204, 204, 204),  // COLOR_INACTIVECAPTION
    RGB(249, 249, 249),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(100, 100, 100),  // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(180, 180, 180),  // COLOR_ACTIVEBORDER
    RGB(220, 220, 220),  // COLOR_INACTIVEBORDER
    RGB(171, 171, 171),  // COLOR_APPWORKSPACE
    RGB(0, 120, 215),    // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(240, 240, 240),  // COLOR_BTNFACE
    RGB(160, 160, 160),  // COLOR_BTNSHADOW
    RGB(109, 109, 109),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(80, 80, 80),     // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(105, 105, 105),  // COLOR_3DDKSHADOW
    RGB(227, 227, 227),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    kUnused,             // 25 has no meaning
    RGB(0, 102, 204),    // COLOR_HOTLIGHT
    RGB(0, 120, 215),    // COLOR_GRADIENTACTIVECAPTION
    RGB(204, 204, 204),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(0, 120, 215),    // COLOR_MENUHILIGHT
    RGB(249, 249, 249),  // COLOR_MENUBAR
};

bool IsKnown(int index) { return index >= 0 && index < kColorCount && index != 25; }

}  // namespace

COLORREF GetSysColor(int index) { return IsKnown(index) ? kColors[index] : 0; }

HBRUSH GetSysColorBrush(int index)
{
    if (!IsKnown(index))
        return nullptr;
    static std::array<HBRUSH, kColorCount> brushes{};
    if (!brushes[index])
        brushes[index] = CBrush::CreateSystemBrush(kColors[index]);
    return brushes[index];
}
