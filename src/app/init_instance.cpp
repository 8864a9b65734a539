#include <cstdint>
#include <cstdio>
#include <memory>

#include "app/app_shell.h"
#include "app/exam_host_app.h"
#include "base/texts.h"
#include "platform/files.h"
#include "platform/instance_channel.h"
#include "platform/process.h"
#include "update/replace_updater.h"
#include "update/update_ready.h"
#include "window/workspace.h"

namespace {

// One instance per user and install tree: the title and a digest (64-bit FNV-1a) of the tree's folder as
// the system names it, which does not depend on the home folder of the moment.
std::string InstanceChannelName(const std::string& exeFolder) {
  uint64_t digest = 14695981039346656037ull;
  for (unsigned char c : NativePath(exeFolder)) digest = (digest ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
  return AnsiText(APP_TITLE) + "." + hex;
}

}  // namespace

bool ExamHostApp::InitInstance(AppShell& shell) {
  // The instance lock comes before anything touches servers, ports or files. A start that finds it held
  // leaves an activation request for the running instance, which serves it once its window is free, and
  // ends without touching anything.
  std::string channelName = InstanceChannelName(exeFolder_);
  instanceChannel_ = ClaimInstanceChannel(channelName);
  if (instanceChannel_ < 0) {
    RequestActivation(channelName);
    ExitProcessNow(0);
  }

  shell.ShowSplash();
  if (int failed = StartWebServer()) {
    shell.ShowMessage(StartupMessage(failed));
    // The splash stays behind the message of a missing server folder until the process ends.
    if (failed != MSG_SERVER_FOLDER_MISSING) shell.DestroySplash();
    FatalExit();
  }
  PrepareWorkspace(*configuration, updateFolder);
  auto relay = std::make_shared<UpdateReadyRelay>();
  ReplaceUpdater(*configuration, currentVersion, updateFolder, relay);

  shell.RunExamWindow(*supervisor, instanceChannel_, *relay);
  CloseInstanceChannel(instanceChannel_);
  instanceChannel_ = -1;
  return false;
}
