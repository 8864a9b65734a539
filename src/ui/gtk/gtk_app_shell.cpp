#include "ui/gtk/gtk_app_shell.h"

#include "base/startup_trace.h"
#include "ui/gtk/exam_web_view.h"
#include "ui/gtk/exam_window.h"
#include "ui/gtk/message_box.h"

// The splash window is made when the loop first runs, within the start-up's first pause: GTK's first
// window costs some 40 ms, which the pause hides.
void GtkAppShell::ShowSplash() { splashDue_ = true; }

void GtkAppShell::DestroySplash() {
  splashDue_ = false;
  splash_.Destroy();
}

// The first pause of the start-up (between stopping stale servers and starting them) starts WebKit: its
// processes come up, and the splash is made and painted, while the servers start.
void GtkAppShell::RunEventsFor(int milliseconds) {
  bool due = false;
  g_timeout_add(milliseconds, [](gpointer due) {
    *static_cast<bool*>(due) = true;
    return G_SOURCE_REMOVE;
  }, &due);
  StartView();  // within the pause
  ShowDueSplash();
  while (!due) g_main_context_iteration(nullptr, TRUE);
}

void GtkAppShell::ShowMessage(const std::string& text) {
  ShowDueSplash();
  splash_.Lower();
  ShowMessageBox(text);
}

bool GtkAppShell::RunExamWindow(ServerSupervisor& supervisor, int instanceChannel, UpdateReadyRelay& relay) {
  StartView();
  ShowDueSplash();
  GtkExamWindow window(supervisor, scorers_, view_);
  window.Run(splash_, instanceChannel, relay);
  return true;
}

void GtkAppShell::StartView() {
  if (view_) return;
  view_ = StartExamWebView();
  TraceStep("web view started");
}

void GtkAppShell::ShowDueSplash() {
  if (!splashDue_) return;
  splashDue_ = false;
  splash_.Show();
  TraceStep("splash window made");
}
