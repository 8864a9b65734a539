// The process services on both systems: a program started hidden runs in its folder with its arguments and
// environment, is found by its image name with its program file and folder, and dies when killed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/process.h"
#include "support/temp_folder.h"
#ifdef _WIN32
#include "unit/platform/win32/wine_paths.h"
#endif

namespace fs = std::filesystem;

namespace {

// The built call recorder as this program sees it: under Wine the Linux side is drive Z:.
std::string CallRecorder() {
#ifdef _WIN32
  return FromLinuxSide(CALL_RECORDER);
#else
  return CALL_RECORDER;
#endif
}

// The program file a launch of "probe.exe" in `folder` runs: POSIX drops the ".exe".
std::string PlaceProbe(const TempFolder& folder) {
#ifdef _WIN32
  const char* name = "probe.exe";
#else
  const char* name = "probe";
#endif
  fs::copy_file(CallRecorder(), fs::path(folder.Native()) / name);
  return folder.Inside() + "\\" + name;
}

std::string WaitForCall(const TempFolder& folder) {
  for (int i = 0; i < 500; ++i) {
    if (fs::exists(fs::path(folder.Native()) / "probe.exe.call")) return folder.Read("probe.exe.call");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return "";
}

// Our probe among the processes of that image (tests of other programs may run probes of their own).
std::vector<ProcessEntry> Ours(const std::string& imageName, const std::string& program) {
  std::vector<ProcessEntry> found;
  for (const ProcessEntry& process : FindProcessesByImage(imageName))
    if (process.executable == program) found.push_back(process);
  return found;
}

bool GoneWithin(const std::string& program, std::chrono::seconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!Ours("probe.exe", program).empty()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

TEST(ProcessContract, ALaunchedProgramIsFoundInItsFolderAndDiesWhenKilled) {
  TempFolder folder;
  std::string program = PlaceProbe(folder);
  std::vector<std::string> arguments = {"plain", "two words", "", "say \"hi\"", "C:\\Program Files\\exam\\"};
  ASSERT_TRUE(LaunchHidden("probe.exe", arguments, folder.Inside(), {"PHP_FCGI_MAX_REQUESTS=7"}));

  std::string expected;
  for (const std::string& argument : arguments) expected += "arg=" + argument + "\n";
  std::string call = WaitForCall(folder);
  ASSERT_EQ(call.substr(0, expected.size()), expected);
  std::string folderLine = call.substr(expected.size(), call.find('\n', expected.size()) - expected.size());
  EXPECT_TRUE(fs::equivalent(folderLine.substr(folderLine.find('=') + 1), folder.Native())) << folderLine;
  EXPECT_NE(call.find("\nPHP_FCGI_MAX_REQUESTS=7\n"), std::string::npos) << call;

  // Found under its image name in any case.
  for (const char* image : {"probe.exe", "PROBE.EXE"}) {
    std::vector<ProcessEntry> found = Ours(image, program);
    ASSERT_EQ(found.size(), 1u) << image;
    EXPECT_GT(found[0].id, 0);
    EXPECT_EQ(found[0].folder, folder.Inside()) << image;
  }
  EXPECT_TRUE(KillProcess(Ours("probe.exe", program)[0].id));
  EXPECT_TRUE(GoneWithin(program, std::chrono::seconds(5)));
}

TEST(ProcessContract, WhatCannotBeStartedOrKilledIsRefused) {
  TempFolder folder;
  EXPECT_FALSE(LaunchHidden("no-such-program-examhost.exe", {}, folder.Inside(), {}));
  EXPECT_TRUE(FindProcessesByImage("no-such-program-examhost.exe").empty());
  EXPECT_FALSE(KillProcess(0));
  EXPECT_FALSE(KillProcess(-1));
}

TEST(ProcessContract, TheExeNameHasNoFolderNorExtension) { EXPECT_EQ(GetExeName(), "unit_tests"); }

}  // namespace
