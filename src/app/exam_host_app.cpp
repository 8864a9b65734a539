#include "app/exam_host_app.h"

#include <cstdio>

#include "base/texts.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/sleep.h"
#include "update/update_files.h"
#include "webserver/port_allocation.h"

ExamHostApp::ExamHostApp() : ExamHostApp(GetExeFolder()) {}

ExamHostApp::ExamHostApp(const std::string& exeFolder, StartupTiming timing)
    : supervisor(std::make_unique<ServerSupervisor>(exeFolder)),
      configuration(std::make_unique<IniFile>(IniFile::Configuration(exeFolder))),
      timing_(timing) {
  if (configuration->Exists()) configuration->ReadString("version", "version", currentVersion, 260);
  updateFolder = UpdateFolder(*configuration);
}

ExamHostApp::~ExamHostApp() {
  CleanUp();
  SleepMs(timing_.shutdownPauseMs);
}

int ExamHostApp::StartWebServer() {
  int failed = StartServers();
  if (failed) {
    bool aboutServers = failed == MSG_SERVER_FOLDER_MISSING || failed == MSG_SERVER_NOT_STARTED;
    std::string concerned = aboutServers ? serverFolder_ : configuration->Path();
    std::fprintf(stderr, "examhost: %s (%s)\n", AnsiToUtf8(MessageString(failed)).c_str(),
                 NativePath(concerned).c_str());
  }
  return failed;
}

int ExamHostApp::StartServers() {
  if (configuration->State() == INI_MISSING) return MSG_CONFIG_MISSING;
  if (int failed = AllocatePorts()) return failed;
  if (!serverReady) return MSG_PORTS_BUSY;
  supervisor->Stop();
  SleepMs(timing_.stopPauseMs);
  supervisor->Start();
  SleepMs(timing_.settleMs);
  return WaitForServers() ? 0 : MSG_SERVER_NOT_STARTED;
}

bool ExamHostApp::WaitForServers() {
  for (int attempt = 0; attempt < timing_.attempts; ++attempt) {
    if (supervisor->CheckHealth()) return true;
    supervisor->Start();
    SleepMs(timing_.attemptPauseMs);
  }
  return false;
}

std::string ExamHostApp::StartupMessage(int id) const {
  std::string text = MessageString(id);
  if (id == MSG_SERVER_FOLDER_MISSING) text += AnsiText(SERVER_FOLDER_SEPARATOR) + serverFolder_;
  return text;
}

int ExamHostApp::AllocatePorts() {
  serverFolder_ = ServerConfFolder(*configuration);
  switch (::AllocatePorts(*configuration)) {
    case PORTS_READY: return 0;
    case PORTS_BUSY: serverReady = false; return 0;
    case SERVER_FOLDER_MISSING: serverReady = false; return MSG_SERVER_FOLDER_MISSING;
  }
  return 0;
}

void ExamHostApp::CleanUp() {
  if (supervisor) supervisor->Stop();
  supervisor.reset();
  configuration.reset();
}

void ExamHostApp::FatalExit() {
  CleanUp();
  ExitProcessNow(-1);
}
