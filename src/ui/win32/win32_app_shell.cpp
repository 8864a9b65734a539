#include "ui/win32/win32_app_shell.h"

#include "ui/win32/exam_window.h"
#include "ui/win32/message_box.h"

void Win32AppShell::ShowMessage(const std::string& text) { ShowMessageBox(nullptr, text); }

bool Win32AppShell::RunExamWindow(ServerSupervisor& supervisor, int, UpdateReadyRelay& relay) {
  Win32ExamWindow window(supervisor, scorers_);
  return window.Run(splash_, relay);
}
