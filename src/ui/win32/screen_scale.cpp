#include "ui/win32/screen_scale.h"

#include <windows.h>

namespace {

constexpr int kOrdinaryDpi = 96;

// The system's DPI, the one a system-aware program is given on every monitor.
int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kOrdinaryDpi;
}

}  // namespace

int ScaledToScreen(int length) { return MulDiv(length, ScreenDpi(), kOrdinaryDpi); }
