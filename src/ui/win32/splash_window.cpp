/*
 * Shows a bitmap in a bordered popup from Show until Destroy. Show loads the picture, works out
 * its scaled size and passes `this` to the window's creation, which is how the static procedure
 * finds the object that paints. The bitmap stays loaded as long as the window, because each paint
 * stretches it afresh.
 */
#include "ui/win32/splash_window.h"

#include "ui/win32/resources/resource_ids.h"
#include "ui/win32/screen_scale.h"

namespace {

constexpr wchar_t kClassName[] = L"ExamHostSplash";

}  // namespace

void SplashWindow::Show() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  picture_ = static_cast<HBITMAP>(
      LoadImageW(instance, MAKEINTRESOURCEW(IDB_SPLASH), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  // Without the picture no window is made, and Destroy has nothing to do.
  if (!picture_) return;
  BITMAP info{};
  GetObjectW(picture_, sizeof info, &info);
  pictureWidth_ = info.bmWidth;
  pictureHeight_ = info.bmHeight;
  // As large to the eye on a high-DPI screen as on an ordinary one: the picture is stretched.
  width_ = ScaledToScreen(pictureWidth_);
  height_ = ScaledToScreen(pictureHeight_);

  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);
  // Centred by the screen's size; on a screen smaller than the picture the edges are cut. The border
  // adds a pixel on each side.
  int left = (GetSystemMetrics(SM_CXSCREEN) - width_) / 2;
  int top = (GetSystemMetrics(SM_CYSCREEN) - height_) / 2;
  // The frame is grown around the client area: 664 x 265 on a 1920 x 1080 screen starts at (628,
  // 407), and the bordered window becomes 666 x 267 at (627, 406).
  RECT frame{left, top, left + width_, top + height_};
  AdjustWindowRectEx(&frame, WS_POPUP | WS_BORDER, FALSE, 0);
  window_ = CreateWindowExW(0, kClassName, L"", WS_POPUP | WS_VISIBLE | WS_BORDER, frame.left, frame.top,
                            frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, this);
  if (window_) UpdateWindow(window_);
}

void SplashWindow::Destroy() {
  // The window goes before the bitmap it paints from. Clearing both handles lets the destructor
  // call this again after an explicit Destroy.
  if (window_) DestroyWindow(window_);
  window_ = nullptr;
  if (picture_) DeleteObject(picture_);
  picture_ = nullptr;
}

LRESULT CALLBACK SplashWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE brings the pointer given to CreateWindowExW. Messages before it find no object and
  // get default handling, as does this one, because creation goes on only if it returns TRUE.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* splash = reinterpret_cast<SplashWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_PAINT && splash) {
    // A paint can arrive before CreateWindowExW has returned and set window_, which Paint needs.
    splash->window_ = window;
    splash->Paint();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void SplashWindow::Paint() {
  PAINTSTRUCT paint;
  HDC target = BeginPaint(window_, &paint);
  HDC source = CreateCompatibleDC(target);
  HGDIOBJ previous = SelectObject(source, picture_);
  SetStretchBltMode(target, HALFTONE);
  StretchBlt(target, 0, 0, width_, height_, source, 0, 0, pictureWidth_, pictureHeight_, SRCCOPY);
  // The bitmap must leave the memory context, or Destroy could not delete it.
  SelectObject(source, previous);
  DeleteDC(source);
  EndPaint(window_, &paint);
}
