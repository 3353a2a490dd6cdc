#include "platform/win/Display.h"

namespace
{
// Used until a program installs a display: nothing is shown and no input arrives.
class NullDisplay final : public Display
{
public:
    int ColorDepth() const override { return 32; }
    CSize ScreenSize() const override { return CSize(1280, 800); }
    bool WaitForInput(std::optional<std::int64_t>) override { return false; }
};
NullDisplay g_nullDisplay;
Display* g_display = &g_nullDisplay;
}  // namespace

Display& CurrentDisplay() { return *g_display; }
void SetDisplay(Display* display) { g_display = display ? display : &g_nullDisplay; }
