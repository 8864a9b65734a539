// The life of one private office: it ends on every path, a crashed or hung office becomes AutomationError
// within a bounded time, an office that does not come up in time fails its start, and the candidate's file is
// neither written nor locked.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <functional>
#include <gtest/gtest.h>

#include "automation/uno/uno_excel_session.h"
#include "automation/uno/uno_word_session.h"
#include "platform/files.h"
#include "support/office_processes.h"
#include "support/temp_folder.h"

namespace {

const std::string kAnswers = EXAMHOST_SOURCE_DIR "/tests/data/office/";

// Makes the offices of one test keep their profiles below a folder of the test's own, so that the test
// can find them and see that nothing of them is left.
class OfficeLifecycle : public testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TMPDIR");
    oldTmp_ = old ? old : "";
    setenv("TMPDIR", temp_.Native().c_str(), 1);
  }
  void TearDown() override {
    if (oldTmp_.empty())
      unsetenv("TMPDIR");
    else
      setenv("TMPDIR", oldTmp_.c_str(), 1);
    EXPECT_TRUE(ProcessesMentioning(temp_.Native()).empty());
    EXPECT_TRUE(std::filesystem::is_empty(temp_.Native()));
  }
  int OfficePid() {
    std::vector<int> pids = ProcessesMentioning(temp_.Native());
    return pids.size() == 1 ? pids[0] : -1;
  }

  TempFolder temp_;
  std::string oldTmp_;
};

std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const AutomationError& error) {
    return error.what();
  }
  return "no error";
}

TEST_F(OfficeLifecycle, CrashedOfficeRaisesAutomationErrorAndTheNextOneServes) {
  TempFolder candidate;
  std::string document = candidate.Native() + "/1001.doc";
  std::filesystem::copy_file(kAnswers + "word-right.doc", document);
  auto before = std::filesystem::last_write_time(document);

  std::unique_ptr<WordSession> word = StartUnoWord();
  ASSERT_TRUE(word);
  word->Documents()->Add(InsidePath(document));
  // Nothing beside the candidate's file: no lock file, no conversion.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(candidate.Native()), {}), 1);
  auto selection = word->Selection();
  selection->WholeStory();
  ASSERT_GT(OfficePid(), 0);
  kill(OfficePid(), SIGKILL);
  EXPECT_EQ(ErrorOf([&] { selection->Paragraphs(); }), "the office process ended");
  auto started = std::chrono::steady_clock::now();
  selection.reset();
  word.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  EXPECT_EQ(std::filesystem::last_write_time(document), before);

  word = StartUnoWord();
  ASSERT_TRUE(word);
  word->Documents()->Add(InsidePath(document));
  selection = word->Selection();
  selection->WholeStory();
  EXPECT_EQ(selection->Tables()->Count(), 1);
}

TEST_F(OfficeLifecycle, HungOfficeIsKilledAfterTheBoundedWait) {
  std::unique_ptr<ExcelSession> excel = StartUnoExcel({60000, 1500});
  ASSERT_TRUE(excel);
  auto workbooks = excel->Workbooks();
  auto book = workbooks->Open(InsidePath(kAnswers + "excel-right.xls"));
  kill(OfficePid(), SIGSTOP);
  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(ErrorOf([&] { book->ActiveSheet()->UsedRange(); }), "the office did not answer in time and was ended");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_EQ(ErrorOf([&] { workbooks->Open(InsidePath(kAnswers + "excel-right.xls")); }),
            "the office did not answer in time and was ended");
}

TEST_F(OfficeLifecycle, QuitEndsTheOfficeAndLaterCallsFail) {
  std::unique_ptr<ExcelSession> excel = StartUnoExcel();
  ASSERT_TRUE(excel);
  auto workbooks = excel->Workbooks();
  auto book = workbooks->Open(InsidePath(kAnswers + "excel-right.xls"));
  excel->Quit();
  EXPECT_EQ(OfficePid(), -1);
  EXPECT_EQ(ErrorOf([&] { book->ActiveSheet(); }), "the office has quit");
}

// The pipe file of the office `pid` (named by its --accept argument), once it exists; empty after 10 s.
std::string PipeOnceItExists(int pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
  std::string arguments((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  size_t at = arguments.find("pipe,name=");
  if (at == std::string::npos) return "";
  std::string name = arguments.substr(at + 10, arguments.find(';', at) - at - 10);
  std::string pipe = "/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_" + name;
  for (int tries = 0; tries < 10000 && !std::filesystem::exists(pipe); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return std::filesystem::exists(pipe) ? pipe : "";
}

// An office that stalls on its way up (too slow, or stopped as soon as its pipe exists, in the middle of
// the handshake) fails the start within its deadline, so the scorer's question fails and the hand-in
// goes on; nothing of the office is left.
TEST_F(OfficeLifecycle, OfficeStalledWhileStartingFailsWithinItsDeadline) {
  const std::string stalled = "the office did not start in time and was ended";
  EXPECT_EQ(ErrorOf([] { StartUnoWord({1, 1000}); }), stalled);

  std::string pipe;
  std::thread stopper([&] {
    int pid = -1;
    for (int tries = 0; tries < 10000 && (pid = OfficePid()) < 0; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    pipe = PipeOnceItExists(pid);
    if (!pipe.empty()) kill(pid, SIGSTOP);
  });
  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(ErrorOf([] { StartUnoWord({4000, 1000}); }), stalled);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  stopper.join();
  ASSERT_FALSE(pipe.empty()) << "the office's pipe never appeared";
  EXPECT_FALSE(std::filesystem::exists(pipe));
}

}  // namespace
