// examscore.exe scoring the sample bank's Word and Excel questions through COM, with the test automation
// server serving the model of the documents behind the ProgIDs: the scores equal the committed ones, which
// the same model gives examscore on Linux (the model office module of the integration tests).
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/sample_bank_models.h"
#include "test_server.h"

namespace fs = std::filesystem;

namespace {

// Runs examscore.exe in `folder` and returns its exit code, with what it wrote to standard output in `out`.
// The output goes to a file rather than a pipe, so no process the program starts can hold the reading end.
int RunExamscore(const std::string& arguments, const fs::path& folder, std::string& out) {
  fs::path outFile = fs::temp_directory_path() / ("examscore-out-" + std::to_string(GetCurrentProcessId()));
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE file = CreateFileA(outFile.string().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  std::string command = "\"" + fs::absolute(EXAMSCORE_PROGRAM).string() + "\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = file;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  BOOL started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                folder.string().c_str(), &startup, &process);
  CloseHandle(file);
  DWORD code = static_cast<DWORD>(-1);
  if (started) {
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  std::ifstream in(outFile, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  in.close();
  out = bytes.str();
  fs::remove(outFile);
  return static_cast<int>(code);
}

// The console's text mode ends each line with CR LF on Windows.
std::string WithLineFeeds(std::string text) {
  for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
  return text;
}

void ExpectSampleBankScores() {
  fs::path source = fs::absolute(EXAMHOST_SOURCE_DIR).lexically_normal();
  WriteControlFile("word.model", SampleBankWordModel(source.string()));
  WriteControlFile("excel.model", SampleBankExcelModel(source.string()));
  for (const SampleBankRun& run : SampleBankRuns()) {
    SCOPED_TRACE(run.type);
    std::string out;
    EXPECT_EQ(RunExamscore(SampleBankArguments(run), source, out), 0);
    EXPECT_EQ(WithLineFeeds(out), SampleBankScores(run, source.string()));
    EXPECT_TRUE(NoServerLeft());
  }
}

TEST(ExamscoreOverCom, ScoresTheSampleBankAsTheModelDoesOnLinux) { ExpectSampleBankScores(); }

// A compatible office suite registered under its own ProgIDs only, numbering every member otherwise than
// Office: each member is found by name, and the scores stay the same.
TEST(ExamscoreOverCom, ScoresTheSampleBankThroughACompatibleOfficeSuite) {
  UnregisterTestServer();
  ASSERT_TRUE(RegisterTestServer(true));
  WriteControlFile("renumber", "65536");
  ExpectSampleBankScores();
  UnregisterTestServer();
  ASSERT_TRUE(RegisterTestServer());
}

}  // namespace
