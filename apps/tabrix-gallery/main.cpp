// The platform gallery: what the window system can show so far, in one window.
//   tabrix-gallery                       opens it on the desktop
//   tabrix-gallery --screenshot FILE.png paints it without a screen and writes FILE.png
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "apps/tabrix-gallery/GalleryWindow.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/display/SdlDisplay.h"
#include "platform/win/Display.h"

namespace {

constexpr const char* kUsage =
    "usage: tabrix-gallery [--screenshot FILE.png]\n"
    "  without options the gallery opens on the desktop;\n"
    "  --screenshot paints it without a screen, writes the window to FILE.png and exits\n";

int WriteScreenshot(const std::string& path) {
  HeadlessDisplay display;
  SetDisplay(&display);
  int status = 0;
  HWND gallery = CreateGalleryWindow();
  if (!gallery) {
    std::fprintf(stderr, "tabrix-gallery: the gallery window could not be created\n");
    status = 1;
  } else {
    UpdateAllWindows();
    try {
      display.WriteWindowPng(gallery, path);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "tabrix-gallery: %s\n", e.what());
      status = 1;
    }
    DestroyWindow(gallery);
  }
  SetDisplay(nullptr);
  return status;
}

int RunOnDesktop() {
  std::unique_ptr<SdlDisplay> display;
  try {
    display = std::make_unique<SdlDisplay>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tabrix-gallery: %s\n(to run without a screen: tabrix-gallery --screenshot FILE.png)\n",
                 e.what());
    return 1;
  }
  SetDisplay(display.get());
  int status = 1;
  if (CreateGalleryWindow()) {
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    status = static_cast<int>(msg.wParam);
  } else {
    std::fprintf(stderr, "tabrix-gallery: the gallery window could not be created\n");
  }
  SetDisplay(nullptr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (argc == 1) return RunOnDesktop();
  if (first == "--help" || first == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (first == "--screenshot" && argc == 3) return WriteScreenshot(argv[2]);
  if (first == "--screenshot") std::fputs("tabrix-gallery: --screenshot needs one file name\n", stderr);
  else std::fprintf(stderr, "tabrix-gallery: unknown option '%s'\n", first.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}
