// Launching, finding and killing servers and offices through the real Windows API.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/instance_channel.h"
#include "platform/office_process.h"
#include "platform/process.h"
#include "support/temp_folder.h"
#include "unit/platform/win32/wine_paths.h"
#include "webserver/server_supervisor.h"

namespace {

// Puts the call recorder at `relative` (with '\') below `folder`; returns its path.
std::string PlaceRecorder(const std::string& folder, const std::string& relative) {
  // The recorder is copied under the name of the program it stands in for, because processes are
  // later looked up by image name and path.
  std::string path = folder + "\\" + relative;
  std::filesystem::create_directories(path.substr(0, path.find_last_of('\\')));
  EXPECT_TRUE(CopyFileA(FromLinuxSide(CALL_RECORDER).c_str(), path.c_str(), FALSE)) << path;
  return path;
}

// The record a started recorder writes in its folder, once it is there.
std::string WaitForCall(const std::string& file) {
  // 500 tries with 20 ms between them give the recorder about ten seconds.
  for (int i = 0; i < 500; ++i) {
    std::string bytes;
    // Sharing is for reading only, so the open fails while a writer still has the file open. The
    // loop then tries again instead of returning half a record.
    if (HANDLE h = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        h != INVALID_HANDLE_VALUE) {
      char buffer[4096];
      DWORD n = 0;
      while (ReadFile(h, buffer, sizeof buffer, &n, nullptr) && n > 0) bytes.append(buffer, n);
      CloseHandle(h);
      return bytes;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // On a timeout the empty string makes the caller's comparison fail, with no separate error to
  // check.
  return "";
}

// The processes of that image whose program file lies below `folder`: tests run side by side, and each
// looks only at its own.
std::vector<ProcessEntry> Below(const std::string& folder, const char* image) {
  std::vector<ProcessEntry> found;
  // The backslash after the folder keeps a neighbour out: C:\a must not match C:\ab\nginx.exe.
  for (const ProcessEntry& process : FindProcessesByImage(image))
    if (process.executable.rfind(folder + "\\", 0) == 0) found.push_back(process);
  return found;
}

// Kills what a test started, should it fail half-way.
void KillAll(const std::string& folder, const char* image) {
  for (const ProcessEntry& process : Below(folder, image)) KillProcess(process.id);
}

TEST(LaunchHidden, EveryArgumentArrivesAsGiven) {
  TempFolder folder;
  PlaceRecorder(folder.Inside(), "probe.exe");
  // These are the hard cases of Windows command line quoting: a backslash before the closing
  // quote, quotes inside an argument, an empty argument, and blanks or tabs that would split one
  // argument into two.
  std::vector<std::string> arguments = {"plain",         "two words", "C:\\Program Files\\exam\\", "trail\\",
                                        "say \"hi\"",    "a\\\"b",    "",                         "tab\there",
                                        "\\\\server\\x", "end\\\\"};
  ASSERT_TRUE(LaunchHidden("probe.exe", arguments, folder.Inside(), {"PHP_FCGI_MAX_REQUESTS=7"}));
  std::string expected;
  for (const std::string& argument : arguments) expected += "arg=" + argument + "\n";
  expected += "folder=" + folder.Inside() + "\nPHP_FCGI_MAX_REQUESTS=7\n";
  // Only the beginning is compared, because the recorder writes a TMP line after these.
  EXPECT_EQ(WaitForCall(folder.Inside() + "\\probe.exe.call").substr(0, expected.size()), expected);
  KillAll(folder.Inside(), "probe.exe");
}

TEST(ServerSupervisor, StartsFindsAndStopsOnlyItsOwnServers) {
  TempFolder root;
  const std::string install = root.Inside() + "\\Program Files\\exam";
  const std::string nginx = PlaceRecorder(install, "server\\nginx\\nginx.exe");
  PlaceRecorder(install, "server\\php\\php-cgi.exe");
  root.Write("Program Files/exam/conf/global.ini", "[webserver]\r\npath=server\r\n");
  // Another program's nginx, and an inherited value the FastCGI setting must replace.
  PlaceRecorder(root.Inside(), "other\\nginx.exe");
  // The foreign nginx runs before the supervisor starts, so it is there during both Start and Stop
  // and could be mistaken for ours.
  ASSERT_TRUE(LaunchHidden("nginx.exe", {}, root.Inside() + "\\other", {}));
  // The value 500 tells the two servers apart: nginx inherits it unchanged, while php-cgi must see
  // 0.
  SetEnvironmentVariableA("PHP_FCGI_MAX_REQUESTS", "500");

  ServerSupervisor supervisor(install);
  EXPECT_TRUE(supervisor.Start());
  // The arguments are relative paths, so they only work because the server is started in its own
  // folder, which the record shows too.
  EXPECT_EQ(WaitForCall(install + "\\server\\nginx\\nginx.exe.call"),
            "arg=-p\narg=./\narg=-c\narg=./conf/nginx.conf\nfolder=" + install +
                "\\server\\nginx\nPHP_FCGI_MAX_REQUESTS=500\nTMP=" + std::string(std::getenv("TMP")) + "\n");
  EXPECT_NE(WaitForCall(install + "\\server\\php\\php-cgi.exe.call")
                .find("arg=-b\narg=127.0.0.1:30001\narg=-c\narg=php.ini\nfolder=" + install +
                      "\\server\\php\nPHP_FCGI_MAX_REQUESTS=0\n"),
            std::string::npos);
  SetEnvironmentVariableA("PHP_FCGI_MAX_REQUESTS", nullptr);

  // The upper-case name checks that images are matched without regard to case. Both nginx
  // processes must turn up, since Below filters by the root folder that holds them both.
  std::vector<ProcessEntry> found = Below(root.Inside(), "NGINX.EXE");
  ASSERT_EQ(found.size(), 2u);
  // The order of the process list is not fixed, so the position of our nginx is looked up first.
  int ours = found[0].executable == nginx ? 0 : 1;
  EXPECT_EQ(found[ours].executable, nginx);
  EXPECT_EQ(found[ours].folder, install + "\\server\\nginx");
  EXPECT_EQ(found[1 - ours].folder, root.Inside() + "\\other");
  EXPECT_TRUE(supervisor.CheckHealth());

  EXPECT_TRUE(supervisor.Stop());
  EXPECT_FALSE(supervisor.CheckHealth());
  ASSERT_EQ(Below(root.Inside(), "nginx.exe").size(), 1u);  // the other program's nginx lives on
  KillAll(root.Inside(), "nginx.exe");
  KillAll(root.Inside(), "php-cgi.exe");
  EXPECT_TRUE(Below(root.Inside(), "nginx.exe").empty());
}

// The server folder holds no nginx.exe, so the program found through PATH runs from bin with the
// server folder as its working folder. Stop has to recognise it by that folder, since its program
// path lies outside the install.
TEST(ServerSupervisor, AServerFromTheSearchPathCountsAsOursByItsFolder) {
  TempFolder root;
  root.Write("exam/conf/global.ini", "[webserver]\r\npath=server\r\n");
  std::filesystem::create_directories(root.Inside() + "\\exam\\server\\nginx");
  PlaceRecorder(root.Inside(), "bin\\nginx.exe");
  // 32767 characters is the longest value a Windows environment variable can have.
  char path[32767] = {};
  GetEnvironmentVariableA("PATH", path, sizeof path);
  SetEnvironmentVariableA("PATH", (root.Inside() + "\\bin;" + path).c_str());

  ServerSupervisor supervisor(root.Inside() + "\\exam");
  // No php-cgi.exe was placed, so the result of Start is not checked here.
  supervisor.Start();
  SetEnvironmentVariableA("PATH", path);
  // The record proves that nginx is running before the process list is searched.
  WaitForCall(root.Inside() + "\\exam\\server\\nginx\\nginx.exe.call");
  std::vector<ProcessEntry> found = Below(root.Inside(), "nginx.exe");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].executable, root.Inside() + "\\bin\\nginx.exe");
  supervisor.Stop();
  EXPECT_TRUE(Below(root.Inside(), "nginx.exe").empty());
  KillAll(root.Inside(), "nginx.exe");
}

TEST(OfficeProcess, RunsWithItsTempFolderAndDiesWhenKilled) {
  OsResult<std::string> made = CreatePrivateFolder("examhost-office");
  ASSERT_TRUE(made) << made.error().message();
  std::string temp = *made;
  PlaceRecorder(temp, "office.exe");
  // The office is expected to report this folder as its own working folder.
  SetCurrentDirectoryA(temp.c_str());
  OsResult<int> started = StartOfficeProcess(
      temp + "\\office.exe", {"--accept=pipe,name=x;urp;", "-env:UserInstallation=file:///C:/a b"}, temp);
  ASSERT_TRUE(started) << started.error().message();
  int pid = *started;
  // The empty PHP_FCGI_MAX_REQUESTS shows that the setting for the web server's FastCGI process
  // does not reach the office, while TMP must point to the private folder.
  EXPECT_EQ(WaitForCall(temp + "\\office.exe.call"),
            "arg=--accept=pipe,name=x;urp;\narg=-env:UserInstallation=file:///C:/a b\nfolder=" + temp +
                "\nPHP_FCGI_MAX_REQUESTS=\nTMP=" + temp + "\n");
  int code = -1;
  EXPECT_TRUE(OfficeProcessRunning(pid, code));
  // The office is still running, so a wait of 50 ms has to end with false.
  EXPECT_FALSE(WaitForOfficeProcess(pid, 50));
  KillOfficeProcess(pid);
  // There is no wait between the kill and this check, so the process must be gone by the time
  // KillOfficeProcess returns.
  EXPECT_FALSE(OfficeProcessRunning(pid, code));
  EXPECT_TRUE(Below(temp, "office.exe").empty());
  KillOfficeProcess(pid);  // a second kill is harmless
  // Windows does not remove a folder that is the current directory of a process, so the test
  // leaves it first.
  SetCurrentDirectoryA("C:\\");
  RemoveFolderTree(temp);
  EXPECT_EQ(GetFileAttributesA(temp.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(InstanceChannel, OnlyOneClaimAtATimeAndTheRequestWaitsForTheWindow) {
  const std::string name = "examhost channel test " + std::to_string(GetCurrentProcessId());
  int first = ClaimInstanceChannel(name);
  ASSERT_GE(first, 0);
  EXPECT_EQ(ClaimInstanceChannel(name), -1);
  EXPECT_TRUE(RequestActivation(name)) << "no window yet: the holder keeps the request";
  CloseInstanceChannel(first);
  // Closing the channel frees the name, even though a request was kept and never accepted.
  int again = ClaimInstanceChannel(name);
  EXPECT_GE(again, 0);
  CloseInstanceChannel(again);
}

}  // namespace
