/*
 * Starts ExamHostApp on throwaway install folders and checks the message it returns, how often
 * each server was launched and which state is left. An install is an ini file plus, where servers
 * matter, bash scripts that add a line to a count file at each launch, so the tests read process
 * behaviour back from disk. The starts tested here are ones that fail, and short timings keep them
 * brief. The last tests look at the values present right after construction and at a repeated
 * CleanUp.
 */
#include "app/exam_host_app.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <algorithm>
#include <vector>

#include "base/texts.h"
#include "support/temp_folder.h"
#include "update/update_files.h"

namespace {

// Expected pauses and launch limits are taken from its fields, so they follow when these numbers
// change.
constexpr StartupTiming kQuick{10, 5, 5, 20, 0};
#ifdef _WIN32
constexpr bool kExe = true;
#else
constexpr bool kExe = false;
#endif
constexpr const char* kWebserver = "[webserver]\npath=server\nwebserver=nginx\n";

// A server program that counts its launches in a file beside its folder, then runs `run` (by default it
// ends at once).
void FakeServer(const TempFolder& install, const std::string& folder, const std::string& program,
                const std::string& run = "exit 1") {
  // The count path is relative to the folder the script is started in: server/nginx/nginx writes
  // server/nginx.launches only when it runs in server/nginx. Launches reads it from there.
  std::string path = install.Write("server/" + folder + "/" + program,
                                   "#!/bin/bash\necho x >> ../" + program + ".launches\n" + run + "\n");
  // Write leaves the file without the execute bit, and without that bit no launch would be
  // counted.
  chmod(path.c_str(), 0755);
}

// An install whose servers are fake ones on the given ports.
void WriteServerInstall(const TempFolder& install, int port, int phpPort) {
  install.Write("conf/global.ini", std::string(kWebserver) + "[server]\nport=" + std::to_string(port) +
                                       "\nphp_port=" + std::to_string(phpPort) + "\n");
  install.Write("server/nginx/conf/nginx.conf", "");
}

// Each launch adds one line, so newlines are counted. A program that never ran has no file, which
// reads as empty and gives 0.
int Launches(const TempFolder& install, const std::string& program) {
  std::string lines = install.Read("server/" + program + ".launches");
  return static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
}

// Each install gets one step further than the one before: no configuration, then a configuration
// without a server folder, then both but no port to try.
TEST(ExamHostApp, StopsWithTheMessageOfTheFirstFailingStep) {
  TempFolder noConfiguration;
  EXPECT_EQ(ExamHostApp(noConfiguration.Inside(), kQuick).StartWebServer(), MSG_CONFIG_MISSING);

  TempFolder noServerFolder;
  // The ini-dist file alone gets the start past the missing-configuration step.
  noServerFolder.Write("conf/global.ini-dist", kWebserver);
  ExamHostApp missing(noServerFolder.Inside(), kQuick);
  EXPECT_EQ(missing.StartWebServer(), MSG_SERVER_FOLDER_MISSING);
  EXPECT_FALSE(missing.serverReady);
  EXPECT_EQ(missing.StartupMessage(MSG_SERVER_FOLDER_MISSING),
            MessageString(MSG_SERVER_FOLDER_MISSING) + "\xA3\xBA" + noServerFolder.Inside() + "\\server\\nginx\\conf\\");

  TempFolder noPorts;
  // max_port lies below port, so the range from 20000 to 19999 is empty and the start fails
  // whatever ports the machine has in use. The launch count of 0 below shows that ports are
  // settled before nginx is started.
  noPorts.Write("conf/global.ini", std::string(kWebserver) + "[server]\nport=20000\nmax_port=19999\n");
  noPorts.Write("server/nginx/conf/nginx.conf", "");
  FakeServer(noPorts, "nginx", "nginx");
  ExamHostApp busy(noPorts.Inside(), kQuick);
  EXPECT_EQ(busy.StartWebServer(), MSG_PORTS_BUSY);
  EXPECT_FALSE(busy.serverReady);
  EXPECT_EQ(Launches(noPorts, "nginx"), 0);
}

TEST(ExamHostApp, ServersThatEndAtOnceAreRelaunchedUntilTheWaitEnds) {
#ifdef _WIN32
  GTEST_SKIP() << "uses shell-script servers; Windows launches are tested with a real program in platform/win32/";
#endif
  TempFolder install;
  WriteServerInstall(install, 26000, 46000);
  FakeServer(install, "nginx", "nginx");
  FakeServer(install, "php", "php-cgi");
  ExamHostApp app(install.Inside(), kQuick);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(app.StartWebServer(), MSG_SERVER_NOT_STARTED);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // At least 2 means the first launch and one relaunch. The upper limit allows one launch for each
  // attempt and one more.
  EXPECT_GE(Launches(install, "nginx"), 2);
  EXPECT_GE(Launches(install, "php-cgi"), 2);
  EXPECT_LE(Launches(install, "php-cgi"), kQuick.attempts + 1);
}

// A server program that cannot be run at all: the start-up diagnostics say why, once per server.
TEST(ExamHostApp, ServersThatCannotBeLaunchedSayWhy) {
  TempFolder install;
  WriteServerInstall(install, 26200, 46200);
  for (const char* program : {"nginx/nginx", "php/php-cgi"}) {
    // The file is executable but is neither a binary nor a script with an interpreter line, so the
    // launch itself fails with a format error instead of a permission error.
    std::string path = install.Write(std::string("server/") + program + (kExe ? ".exe" : ""), "not a program");
    chmod(path.c_str(), 0755);
  }
  ExamHostApp app(install.Inside(), kQuick);
  testing::internal::CaptureStderr();
  EXPECT_EQ(app.StartWebServer(), MSG_SERVER_NOT_STARTED);
  std::string diagnostics = testing::internal::GetCapturedStderr();
  // The wording comes from the standard library's own text for the error code, so the comparison
  // does not depend on one platform's phrase.
  std::string cause = std::make_error_code(std::errc::executable_format_error).message();
  EXPECT_NE(diagnostics.find(": nginx could not be started: " + cause + "\n"), std::string::npos) << diagnostics;
  EXPECT_NE(diagnostics.find(": php-cgi could not be started: " + cause + "\n"), std::string::npos) << diagnostics;
}

// A server that runs but does not listen is not up: the window would load an error page. The pauses go to
// the caller's wait, so that a shell's window starts meanwhile.
TEST(ExamHostApp, ServersThatRunWithoutAnsweringAreNotStartedAndThePausesGoToTheWait) {
#ifdef _WIN32
  GTEST_SKIP() << "uses shell-script servers";
#endif
  TempFolder install;
  WriteServerInstall(install, 26100, 46100);
  // exec replaces the shell with sleep under the server's name, leaving a live process called
  // nginx that opens no port for its 30 seconds.
  FakeServer(install, "nginx", "nginx", "exec -a nginx sleep 30");
  FakeServer(install, "php", "php-cgi", "exec -a php-cgi sleep 30");
  ExamHostApp app(install.Inside(), kQuick);
  std::vector<int> waits;
  EXPECT_EQ(app.StartWebServer([&](int ms) { waits.push_back(ms); }), MSG_SERVER_NOT_STARTED);
  app.CleanUp();
  EXPECT_EQ(Launches(install, "nginx"), 1) << "a running server is not launched again";
  EXPECT_EQ(Launches(install, "php-cgi"), 1);
  // The range checked below starts at the second wait. At least two are required, since all_of
  // holds on an empty range.
  ASSERT_GT(waits.size(), 1u);
  EXPECT_EQ(waits.front(), kQuick.stopPauseMs);
  EXPECT_TRUE(std::all_of(waits.begin() + 1, waits.end(), [](int ms) { return ms > 0 && ms <= kQuick.probeMs; }));
}

TEST(ExamHostApp, ReadsTheVersionAndTheUpdateFolder) {
  TempFolder install;
  ExamHostApp withoutConfiguration(install.Inside(), kQuick);
  EXPECT_EQ(withoutConfiguration.updateFolder, install.Inside() + "\\" + std::string(DEFAULT_UPDATE_FOLDER));
  EXPECT_EQ(withoutConfiguration.currentVersion, "");
  install.Write("conf/global.ini", "[download]\npath=downloads\n[version]\nversion=2.1.0\n");
  // A second object is made after the ini file is written, because the first one took its values
  // when it was constructed.
  ExamHostApp configured(install.Inside(), kQuick);
  EXPECT_EQ(configured.updateFolder, install.Inside() + "\\downloads");
  EXPECT_EQ(configured.currentVersion, "2.1.0");
}

TEST(ExamHostApp, CleanUpCanRunTwice) {
  TempFolder install;
  ExamHostApp app(install.Inside(), kQuick);
  // Nothing was started, so this call must cope with an app that has no servers, and the second
  // one with null members.
  app.CleanUp();
  EXPECT_EQ(app.supervisor, nullptr);
  EXPECT_EQ(app.configuration, nullptr);
  app.CleanUp();
}

}  // namespace
