#include "ui/gtk/gtk_app_shell.h"

#include "base/startup_trace.h"
#include "ui/gtk/exam_web_view.h"
#include "ui/gtk/exam_window.h"
#include "ui/gtk/message_box.h"

// The splash is the first thing on screen: it is painted before start-up checks the configuration, the
// ports and the servers.
void GtkAppShell::ShowSplash() {
  splash_.Show();
  splash_.Paint();
  TraceStep("splash window made");
}

void GtkAppShell::DestroySplash() { splash_.Destroy(); }

// The first pause of the start-up (between stopping stale servers and starting them) starts WebKit: its
// processes come up while the servers start.
void GtkAppShell::RunEventsFor(int milliseconds) {
  bool due = false;
  g_timeout_add(milliseconds, [](gpointer due) {
    *static_cast<bool*>(due) = true;
    return G_SOURCE_REMOVE;
  }, &due);
  StartView();  // within the pause
  while (!due) g_main_context_iteration(nullptr, TRUE);
}

void GtkAppShell::ShowMessage(const std::string& text) {
  splash_.Lower();
  ShowMessageBox(text);
}

bool GtkAppShell::RunExamWindow(ServerSupervisor& supervisor, int instanceChannel, UpdateReadyRelay& relay) {
  StartView();
  GtkExamWindow window(supervisor, scorers_, view_);
  window.Run(splash_, instanceChannel, relay);
  return true;
}

void GtkAppShell::StartView() {
  if (view_) return;
  view_ = StartExamWebView();
  TraceStep("web view started");
}
