#include <memory>

#include "app/app_shell.h"
#include "app/exam_host_app.h"
#include "base/startup_trace.h"
#include "base/texts.h"
#include "platform/instance_channel.h"
#include "platform/process.h"
#include "update/replace_updater.h"
#include "update/update_ready.h"
#include "window/workspace.h"

bool ExamHostApp::InitInstance(AppShell& shell) {
  // The instance lock comes before anything touches servers, ports or files. A start that finds it held
  // leaves an activation request for the running instance, which serves it once its window is free, and
  // ends without touching anything.
  std::string channelName = AnsiText(APP_TITLE);
  instanceChannel_ = ClaimInstanceChannel(channelName);
  if (instanceChannel_ < 0) {
    RequestActivation(channelName);
    ExitProcessNow(0);
  }

  TraceStep("instance lock claimed");
  shell.ShowSplash();
  TraceStep("splash requested");
  // The shell runs its events through the pauses, so its window and browser get ready beside the servers.
  if (int failed = StartWebServer([&shell](int milliseconds) { shell.RunEventsFor(milliseconds); })) {
    shell.ShowMessage(StartupMessage(failed));
    // The splash stays behind the message of a missing server folder until the process ends.
    if (failed != MSG_SERVER_FOLDER_MISSING) shell.DestroySplash();
    FatalExit();
  }
  PrepareWorkspace(*configuration, updateFolder);
  auto relay = std::make_shared<UpdateReadyRelay>();
  ReplaceUpdater(*configuration, currentVersion, updateFolder, relay);
  TraceStep("workspace and updater ready");

  if (!shell.RunExamWindow(*supervisor, instanceChannel_, *relay)) {
    shell.DestroySplash();
    FatalExit();
  }
  CloseInstanceChannel(instanceChannel_);
  instanceChannel_ = -1;
  return false;
}
