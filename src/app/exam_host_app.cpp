#include "app/exam_host_app.h"

#include <algorithm>
#include <chrono>

#include "base/diagnostics.h"
#include "base/startup_trace.h"
#include "base/texts.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/filesystem_path.h"
#include "platform/process.h"
#include "platform/sleep.h"
#include "update/update_files.h"
#include "webserver/port_allocation.h"

ExamHostApp::ExamHostApp() : ExamHostApp(GetInstallFolder()) {}

ExamHostApp::ExamHostApp(const std::string& installFolder, StartupTiming timing)
    : supervisor(std::make_unique<ServerSupervisor>(installFolder)),
      configuration(std::make_unique<IniFile>(IniFile::Configuration(installFolder))),
      timing_(timing) {
  if (configuration->Exists()) configuration->ReadString("version", "version", currentVersion, 260);
  updateFolder = UpdateFolder(*configuration);
}

ExamHostApp::~ExamHostApp() {
  CleanUp();
  SleepMs(timing_.shutdownPauseMs);
}

int ExamHostApp::StartWebServer(const StartupWait& wait) {
  int failed = StartServers(wait ? wait : StartupWait(SleepMs));
  if (failed) {
    bool aboutServers = failed == MSG_SERVER_FOLDER_MISSING || failed == MSG_SERVER_NOT_STARTED;
    std::string concerned = aboutServers ? serverFolder_ : configuration->Path();
    // All in UTF-8, the folder too: a Chinese folder name reads right on a UTF-8 console and in logs.
    Diagnose(AnsiToUtf8(MessageString(failed)) + " (" + Utf8PathText(FileSystemPath(concerned)) + ")");
    if (failed == MSG_SERVER_NOT_STARTED)
      for (const std::string& line : supervisor->LaunchFailures()) Diagnose(line);
  }
  return failed;
}

int ExamHostApp::StartServers(const StartupWait& wait) {
  if (configuration->State() == INI_MISSING) return MSG_CONFIG_MISSING;
  if (int failed = AllocatePorts()) return failed;
  if (!serverReady) return MSG_PORTS_BUSY;
  TraceStep("ports allocated");
  supervisor->Stop();
  TraceStep("stale servers stopped");
  wait(timing_.stopPauseMs);
  supervisor->Start();
  TraceStep("servers launched");
  if (!WaitForServers(wait)) return MSG_SERVER_NOT_STARTED;
  TraceStep("servers answer");
  return 0;
}

// Each launch is probed until both servers answer; one that has not answered within the attempt's pause
// is relaunched if it is no longer running. A server that ends at once never answers. The pause is kept by
// the clock, not by adding up the waits: probing takes time of its own (more under load, and on Windows),
// and counting only the waits would stretch the minute before message 138 many times over.
bool ExamHostApp::WaitForServers(const StartupWait& wait) {
  using namespace std::chrono;
  int probe = std::max(1, timing_.probeMs);
  for (int attempt = 0; attempt < timing_.attempts; ++attempt) {
    auto attemptEnd = steady_clock::now() + milliseconds(timing_.attemptPauseMs);
    for (;;) {
      if (supervisor->Answering() && supervisor->CheckHealth()) return true;
      auto left = duration_cast<milliseconds>(attemptEnd - steady_clock::now()).count();
      if (left <= 0) break;
      wait(static_cast<int>(std::min<long long>(probe, left)));
    }
    supervisor->CheckHealth();
    supervisor->Start();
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
