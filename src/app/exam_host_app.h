#pragma once
// The application object: owns the configuration accessor and the web server supervisor, runs the
// start-up steps that bring the exam site's servers up, and stops them at the end. The shell adds its own
// steps (splash, single instance, exam window) around StartWebServer.
#include <functional>
#include <memory>
#include <string>

#include "base/ini_file.h"
#include "webserver/server_supervisor.h"

class AppShell;

// The pauses of the start-up wait and of shutdown; tests shorten them.
struct StartupTiming {
  int stopPauseMs = 500;      // between killing stale servers and launching new ones
  int probeMs = 5;            // between two probes of whether both servers answer
  int attempts = 300;         // launches waited for before giving up with message 138
  int attemptPauseMs = 200;   // how long a launch is given to answer before dead servers are relaunched
  int shutdownPauseMs = 1000; // after the servers were killed, before the process ends
};

// How start-up spends a pause: by default the thread sleeps; a shell runs its events meanwhile.
using StartupWait = std::function<void(int milliseconds)>;

class ExamHostApp {
 public:
  // The application of the install tree in `installFolder` (the running executable's folder by default).
  explicit ExamHostApp(const std::string& installFolder, StartupTiming timing = {});
  ExamHostApp();
  virtual ~ExamHostApp();
  ExamHostApp(const ExamHostApp&) = delete;
  ExamHostApp& operator=(const ExamHostApp&) = delete;

  // The whole start-up on the toolkit shell: the instance lock of this user and install tree (held by a
  // running instance: it is asked to bring its window to the front and this process ends with 0), splash,
  // StartWebServer (a failure shows its message and ends with -1 after the servers were stopped), the workspace, the updater and its thread, then the exam
  // window until it ends. Returns false, as the program then ends.
  bool InitInstance(AppShell& shell);

  // Configuration present (137), ports (136, 131), stale servers killed, the fixed pause, servers launched
  // and waited for until both run and answer on their ports, dead ones relaunched (138). Returns the
  // message it ended with, 0 when both servers answer; a failure is also written to standard error as one
  // line with the folder or file concerned. The pauses are spent in `wait` (sleeping when none is given).
  int StartWebServer(const StartupWait& wait = nullptr);
  // The text of a message of StartWebServer: message 136 names the server folder.
  std::string StartupMessage(int id) const;

  // Picks the two ports and writes the include files; clears serverReady when no port pair is free.
  // Returns 0, or 136 when the server folder is missing.
  int AllocatePorts();
  // Stops the servers, releases the supervisor and the configuration. Safe to call more than once.
  void CleanUp();
  // CleanUp, then the process ends with exit code -1.
  [[noreturn]] void FatalExit();

  bool serverReady = true;
  std::unique_ptr<ServerSupervisor> supervisor;
  std::unique_ptr<IniFile> configuration;
  std::string updateFolder;    // UpdateFolder: <install folder>\<[download] path, or the default>
  std::string currentVersion;  // [version] version

 protected:
  StartupTiming timing_;

 private:
  int StartServers(const StartupWait& wait);
  bool WaitForServers(const StartupWait& wait);

  std::string serverFolder_;  // named by message 136
  int instanceChannel_ = -1;  // the single-instance channel while this process holds it
};
