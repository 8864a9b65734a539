/*
 * Lays a child window over its parent's client area and draws a framed notice in the middle.
 * Create comes first; until it has made the window, Show does nothing. Showing the cover raises it
 * and paints it at once, and as the background is not erased, only the notice box replaces what
 * was on screen.
 */
#include "ui/win32/scoring_cover.h"

#include "base/texts.h"
#include "ui/win32/wide_text.h"

namespace {

constexpr wchar_t kClassName[] = L"ExamHostScoringCover";
constexpr int kPaddingX = 32;
constexpr int kPaddingY = 16;

void PaintNotice(HWND window) {
  PAINTSTRUCT paint;
  HDC context = BeginPaint(window, &paint);
  std::wstring text = WideFromUtf8(SCORING_NOTICE);
  // The font is selected before measuring, since the box is sized from the text's extent in it.
  HGDIOBJ previousFont = SelectObject(context, GetStockObject(DEFAULT_GUI_FONT));
  SIZE size{};
  GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
  RECT client;
  GetClientRect(window, &client);
  int width = size.cx + 2 * kPaddingX, height = size.cy + 2 * kPaddingY;
  // A text of 200 x 16 makes a box of 264 x 48; in a client area of 1000 x 700 it starts at (368,
  // 326) and the text at (400, 342).
  int left = (client.right - width) / 2, top = (client.bottom - height) / 2;
  HGDIOBJ previousPen = SelectObject(context, CreatePen(PS_SOLID, 1, RGB(0x80, 0x80, 0x80)));
  Rectangle(context, left, top, left + width, top + height);
  // SelectObject hands back the grey pen as it restores the old one; a pen can't be deleted while
  // selected.
  DeleteObject(SelectObject(context, previousPen));
  SetBkMode(context, TRANSPARENT);
  TextOutW(context, left + kPaddingX, top + kPaddingY, text.c_str(), static_cast<int>(text.size()));
  SelectObject(context, previousFont);
  EndPaint(window, &paint);
}

}  // namespace

void ScoringCover::Create(HWND parent) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_WAIT);
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);
  RECT client;
  GetClientRect(parent, &client);
  // Without WS_VISIBLE the cover starts hidden. Its size is taken from the parent here and is not
  // updated later.
  window_ = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, client.right, client.bottom,
                            parent, nullptr, instance, nullptr);
}

void ScoringCover::Show(bool shown) {
  if (!window_) return;
  if (shown) {
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    // Paints now, without waiting for the thread to return to its message loop.
    UpdateWindow(window_);
  } else {
    ShowWindow(window_, SW_HIDE);
  }
}

LRESULT CALLBACK ScoringCover::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;  // the page's last picture stays under the notice
    case WM_PAINT: PaintNotice(window); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}
