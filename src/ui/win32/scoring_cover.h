#pragma once
// The cover laid over the page during a hand-in: a child window over the whole client area that keeps
// the page's last picture, takes every pointer event, shows the busy pointer and, framed in its middle,
// the notice "正在评分，请稍候…".
#include <windows.h>

class ScoringCover {
 public:
  // Creates the cover, hidden, in `parent`.
  void Create(HWND parent);
  void Show(bool shown);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND window_ = nullptr;
};
