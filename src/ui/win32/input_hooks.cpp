#include "ui/win32/input_hooks.h"

#include <cwchar>

#include "ui/win32/page_window.h"

namespace {

// One exam window per program; the hook procedures find it here.
const ExamWindowController* g_controller = nullptr;
HWND g_window = nullptr;

// A window of a page the site opened in a new window, the page window itself included.
bool InPageWindow(HWND target) {
  HWND root = GetAncestor(target, GA_ROOT);
  wchar_t name[64] = {};
  return root && GetWindow(root, GW_OWNER) == g_window && GetClassNameW(root, name, 64) &&
         wcscmp(name, PAGE_WINDOW_CLASS) == 0;
}

// The page: any window inside the exam window (the browser control's windows, the hand-in cover), and
// the pages it opened in windows of their own.
bool OnPage(HWND target) {
  return target && ((target != g_window && IsChild(g_window, target)) || InPageWindow(target));
}

LRESULT CALLBACK MouseHook(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION && g_controller) {
    const auto* mouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(data);
    if (!g_controller->InputPasses() && OnPage(mouse->hwnd)) {
      SetCursor(LoadCursorA(nullptr, IDC_WAIT));
      return 1;
    }
    // Passed straight to its window or swallowed: the press never goes down the hook chain.
    if (message == WM_RBUTTONDOWN) return g_controller->RightButtonPressPasses() ? 0 : 1;
  }
  return CallNextHookEx(nullptr, code, message, data);
}

LRESULT CALLBACK KeyboardHook(int code, WPARAM key, LPARAM data) {
  if (code >= 0 && g_controller) {
    if (!g_controller->KeyPasses(static_cast<int>(key))) return 1;
    if (key == VK_BACK) return 0;
  }
  return CallNextHookEx(nullptr, code, key, data);
}

}  // namespace

InputHooks::InputHooks(const ExamWindowController& controller, HWND window) {
  g_controller = &controller;
  g_window = window;
  DWORD thread = GetCurrentThreadId();
  mouse_ = SetWindowsHookExW(WH_MOUSE, MouseHook, nullptr, thread);
  keyboard_ = SetWindowsHookExW(WH_KEYBOARD, KeyboardHook, nullptr, thread);
}

InputHooks::~InputHooks() {
  if (mouse_) UnhookWindowsHookEx(mouse_);
  if (keyboard_) UnhookWindowsHookEx(keyboard_);
  g_controller = nullptr;
  g_window = nullptr;
}
