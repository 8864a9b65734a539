#pragma once
// A page the exam site opens in a new window (a link with target="_blank", window.open()): a fixed-size
// window of the program's own holding a WebBrowser control, owned by the exam window (so it stays above it
// and goes with it). The caller's events give it the exam page's guards; the window names and sizes
// itself as its page asks.
#include <windows.h>

#include "ui/win32/web_browser.h"

class PageWindow {
 public:
  PageWindow() = default;
  ~PageWindow();
  PageWindow(const PageWindow&) = delete;
  PageWindow& operator=(const PageWindow&) = delete;

  // Makes the window, as large as the exam window and centred on it, and its browser. False when either
  // cannot be made.
  bool Create(HWND examWindow, BrowserEvents events);
  // The browser's automation object, with a reference for the caller.
  IDispatch* Browser() { return browser_.AutomationInterface(); }
  HWND Window() const { return window_; }
  // A key message for this window's page goes through its control first; true when the control took it.
  bool TranslateKey(MSG& message);

 private:
  void Resize(int width, int height);

  HWND window_ = nullptr;
  WebBrowser browser_;
};

// The class of page windows, by which the input hooks know a page window's controls.
inline constexpr wchar_t PAGE_WINDOW_CLASS[] = L"examhost page window";
// Posted to the exam window to close a page window (wParam: its handle), outside the window's or the
// control's own calls.
inline constexpr UINT CLOSE_PAGE_WINDOW_MESSAGE = WM_APP + 1;
