#pragma once
// The splash picture shown while the program starts: a window without caption and with a thin border,
// centred on the screen.
#include <gtk/gtk.h>

class SplashWindow {
 public:
  ~SplashWindow() { Destroy(); }
  // Shows the window; it is painted once the event loop runs.
  void Show();
  // Runs the events that put the shown window on screen and paint it, before start-up goes on.
  void Paint();
  void Destroy();
  // Puts the splash beneath every other window, so that a message box shows in front of it.
  void Lower();

 private:
  GtkWidget* window_ = nullptr;
};
