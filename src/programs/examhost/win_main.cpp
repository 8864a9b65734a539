// The exam host on Windows: the application object on the Win32 shell.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include "app/exam_host_app.h"
#include "app/instance_tree.h"
#include "automation/office_backend.h"
#include "base/web_root.h"
#include "ui/win32/win32_app_shell.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  UseInstanceTreeIfTemplate();
  // The standard set of common controls; OLE for the hosted browser control (a single-threaded apartment).
  INITCOMMONCONTROLSEX controls{sizeof controls, 0xFF};
  InitCommonControlsEx(&controls);
  OleInitialize(nullptr);
  {
    Win32AppShell shell(ScorerContext{WebRoot(), OfficeWordStarter(), OfficeExcelStarter()});
    ExamHostApp app;
    app.InitInstance(shell);
  }
  OleUninitialize();
  return 0;
}
