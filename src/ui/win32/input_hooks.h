#pragma once
// The exam window's thread-local mouse and keyboard hooks: every mouse and key message of the thread
// passes them before any window sees it, the page's browser control included.
//   - right-button presses reach their window only while the controller lets them (the [hook] rbt code);
//   - F5 never reaches the page (no refresh), Backspace always does;
//   - during a hand-in no key, click, scroll or pointer message reaches the page.
#include <windows.h>

#include "window/exam_window_controller.h"

class InputHooks {
 public:
  // Hooks this thread for the exam window `window`, whose controller decides.
  InputHooks(const ExamWindowController& controller, HWND window);
  ~InputHooks();
  InputHooks(const InputHooks&) = delete;
  InputHooks& operator=(const InputHooks&) = delete;

 private:
  HHOOK mouse_ = nullptr;
  HHOOK keyboard_ = nullptr;
};
