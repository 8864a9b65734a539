#include <gtk/gtk.h>

#include "app/exam_host_app.h"
#include "app/instance_tree.h"
#include "automation/office_backend.h"
#include "base/diagnostics.h"
#include "base/startup_trace.h"
#include "base/web_root.h"
#include "platform/broken_pipe.h"
#include "ui/gtk/gl_guard.h"
#include "ui/gtk/gtk_app_shell.h"

int main() {
  TraceStep("main");
  // An office or server that dies while the host writes to it must end that one request, not the host
  // and the candidate's hand-in with it.
  IgnoreBrokenPipes();
  // A read-only install: the user's own copy of it becomes the install folder (a failure has been reported
  // on standard error; start-up then ends with its usual message).
  UseInstanceTreeIfTemplate();
  // The window and the splash rely on X11 (also through XWayland); the program reads no arguments.
  gdk_set_allowed_backends("x11");
  KeepGlOutOfTheProgram();
  if (!gtk_init_check(nullptr, nullptr)) {
    Diagnose("cannot open the display; set DISPLAY to a running X server.");
    return -1;
  }
  TraceStep("display opened");
  GtkAppShell shell(
      ScorerContext{WebRoot(), OfficeWordStarter(), OfficeExcelStarter(), OfficeSessionsMoveBetweenThreads()});
  ExamHostApp app;
  app.InitInstance(shell);
  return 0;
}
