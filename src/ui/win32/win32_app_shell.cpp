#include "ui/win32/win32_app_shell.h"

#include <windows.h>

#include "ui/win32/exam_window.h"
#include "ui/win32/message_box.h"

// Start-up spends its pauses here: the thread's messages keep flowing, so the splash paints and Windows
// never marks the program as not responding during the minute the servers may take.
void Win32AppShell::RunEventsFor(int milliseconds) {
  DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {  // left for the exam window's loop, which ends on it
        PostQuitMessage(static_cast<int>(message.wParam));
        return;
      }
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    auto left = static_cast<LONG>(end - GetTickCount());
    if (left <= 0) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left), QS_ALLINPUT);
  }
}

void Win32AppShell::ShowMessage(const std::string& text) { ShowMessageBox(nullptr, text); }

bool Win32AppShell::RunExamWindow(ServerSupervisor& supervisor, int instanceChannel, UpdateReadyRelay& relay) {
  Win32ExamWindow window(supervisor, scorers_);
  return window.Run(splash_, relay, instanceChannel);
}
