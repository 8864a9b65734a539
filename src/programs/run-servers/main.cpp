// examhost-servers <install folder>: starts the install tree's nginx and php-cgi the way the host does,
// prints the start page's address, relaunches a server that dies (as the exam window's watchdog does) and
// stops both when interrupted.
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/exam_host_app.h"
#include "base/diagnostics.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "webserver/port_allocation.h"

namespace {

std::string StartUrl(const IniFile& configuration) {
  std::string index;
  configuration.ReadString("server", "index", index, 32);
  return "http://127.0.0.1:" + std::to_string(ConfiguredPort(configuration)) + "/" + index + "/height/700";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    Diagnose(std::string("usage: ") + argv[0] + " <install folder>");
    return 2;
  }
  // The signals are taken with sigtimedwait below, so every thread must leave them blocked.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  ExamHostApp app(InsidePath(std::filesystem::absolute(argv[1]).lexically_normal().string()));
  if (int message = app.StartWebServer()) {
    Diagnose(AnsiToUtf8(app.StartupMessage(message)));
    return 1;
  }
  std::printf("%s\n", StartUrl(*app.configuration).c_str());
  std::fflush(stdout);
  timespec tick{1, 0};
  while (sigtimedwait(&stopSignals, nullptr, &tick) < 0) {
    app.supervisor->CheckHealth();
    app.supervisor->Start();
  }
  return 0;  // the application object stops the servers
}
