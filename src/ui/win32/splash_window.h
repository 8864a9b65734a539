#pragma once
// The splash picture shown while the program starts its servers: a window with a thin border and no
// caption, centred on the screen, showing bitmap resource 136 (664 x 265, scaled by the screen's DPI).
#include <windows.h>

class SplashWindow {
 public:
  SplashWindow() = default;
  ~SplashWindow() { Destroy(); }
  SplashWindow(const SplashWindow&) = delete;
  SplashWindow& operator=(const SplashWindow&) = delete;

  // Creates the window and paints it at once: start-up blocks the thread right after.
  void Show();
  void Destroy();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();

  HWND window_ = nullptr;
  HBITMAP picture_ = nullptr;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
  // The window's client size: the picture's, scaled to the screen.
  int width_ = 0;
  int height_ = 0;
};
