/*
 * Hosts a browser in a window owned by the exam window. Create makes the window first, then puts
 * two handlers of its own among the caller's events, so that the page's title and size requests
 * act on this window. A close request destroys nothing here: it is posted to the owner, and the
 * window goes when its PageWindow is destroyed.
 */
#include "ui/win32/page_window.h"

#include "ui/win32/wide_text.h"
#include "window/exam_window_controller.h"

namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// Closing the window (its close button, Alt+F4) goes to its owner, which destroys it with its browser.
LRESULT CALLBACK PageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    PostMessageW(GetWindow(window, GW_OWNER), CLOSE_PAGE_WINDOW_MESSAGE, reinterpret_cast<WPARAM>(window), 0);
    // Returning without DefWindowProcW matters: its default for WM_CLOSE destroys the window at
    // once, under a browser still in use.
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterPageClass() {
  // The static initialiser runs once, so later pages don't register the class name again.
  static const bool registered = [] {
    WNDCLASSW pageClass{};
    pageClass.lpfnWndProc = PageProcedure;
    pageClass.hInstance = GetModuleHandleW(nullptr);
    pageClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    pageClass.lpszClassName = PAGE_WINDOW_CLASS;
    return RegisterClassW(&pageClass) != 0;
  }();
  (void)registered;
}

}  // namespace

PageWindow::~PageWindow() {
  // The control is closed while its parent window still exists; DestroyWindow would take the
  // control's child windows with it.
  browser_.Destroy();
  if (window_) DestroyWindow(window_);
}

bool PageWindow::Create(HWND examWindow, BrowserEvents events) {
  RegisterPageClass();
  RECT exam;
  GetWindowRect(examWindow, &exam);
  window_ = CreateWindowExW(0, PAGE_WINDOW_CLASS, L"", kStyle, exam.left + 20, exam.top + 20, WINDOW_WIDTH,
                            WINDOW_HEIGHT, examWindow, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window_) return false;
  // These handlers capture `this`, so the object must stay at its address while the browser lives.
  // They have to be set before `events` is moved into the browser.
  events.titleChanged = [this](const std::string& title) { SetWindowTextW(window_, WideFromAnsi(title).c_str()); };
  events.windowResized = [this](int width, int height) { Resize(width, height); };
  RECT client;
  GetClientRect(window_, &client);
  // On failure window_ keeps its handle, and the destructor removes the window.
  if (!browser_.Create(window_, client, std::move(events))) return false;
  browser_.KeepDropsAndDialogsOut();
  ShowWindow(window_, SW_SHOWNORMAL);
  return true;
}

bool PageWindow::TranslateKey(MSG& message) { return browser_.TranslateKey(message); }

// The page area (the window's client area) gets the size the page asked for; the frame adds its own.
void PageWindow::Resize(int width, int height) {
  RECT client;
  GetClientRect(window_, &client);
  // A size of zero or less keeps the present one: a request for 640 x 0 in a client area 700 high
  // gives 640 x 700. AdjustWindowRectEx then moves left and top below zero, so the outer size is a
  // difference of edges.
  RECT outer{0, 0, width > 0 ? width : client.right, height > 0 ? height : client.bottom};
  AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  browser_.SetArea(RECT{0, 0, width > 0 ? width : client.right, height > 0 ? height : client.bottom});
}
