// The life of one private office: it ends on every path, a crashed or hung office becomes AutomationError
// within a bounded time, an office that does not come up in time fails its start, and the candidate's file is
// neither written nor locked. Offices a hand-in starts ahead end as soon as they are not needed, and none
// outlives the scoring run.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <gtest/gtest.h>

#include "automation/office_backend.h"
#include "automation/uno/uno_excel_session.h"
#include "automation/uno/uno_word_session.h"
#include "base/ini_file.h"
#include "platform/files.h"
#include "scoring/scoring_run.h"
#include "support/loopback_server.h"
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

// A program that uses the backend survives a write to a connection whose reader is gone, as its link to an
// office that is ending may be when the last references of a session are released.
TEST_F(OfficeLifecycle, AWriteToAnEndedOfficeDoesNotEndTheProgram) {
  std::unique_ptr<WordSession> word = StartUnoWord();
  ASSERT_TRUE(word);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  EXPECT_EQ(write(ends[1], "x", 1), -1);
  EXPECT_EQ(errno, EPIPE);
  close(ends[1]);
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

// A scripted exam site for the sample bank's files: the question records a test gives, "ok" to every
// report, and `onRequest` called with each request before it is answered.
struct ScriptedSite {
  ScriptedSite(std::map<std::string, std::string> records, std::function<void(const std::string&)> onRequest)
      : server([records, onRequest](const std::string& request) {
          onRequest(request);
          std::string type = request.substr(0, request.find(" HTTP/"));
          type = type.substr(type.rfind('/') + 1);
          bool list = request.rfind("GET ", 0) == 0;
          return LoopbackServer::Response("200 OK", list ? records.at(type) : "ok\n");
        }) {
    install.Write("global.ini", "[server]\ninterface_url=127.0.0.1\ninterface_type=question/\n"
                                "interface_score=/report.php\n");
  }
  // Runs the hand-in against the site with the offices started ahead, the way the host does.
  void RunScoring(const std::atomic<bool>* stop = nullptr) {
    ScorerContext context{InsidePath(EXAMHOST_SOURCE_DIR "/site/server/nginx/html") + "\\", OfficeWordStarter(),
                          OfficeExcelStarter(), OfficeSessionsMoveBetweenThreads()};
    ::RunScoring(IniFile(install.Inside() + "\\global.ini"), server.Port(), context, "exam", {stop, {}});
  }
  size_t Reports() const {
    std::vector<std::string> requests = server.Requests();
    return std::count_if(requests.begin(), requests.end(), [](const std::string& r) { return r.rfind("POST", 0) == 0; });
  }

  TempFolder install;
  LoopbackServer server;
};

// Offices alive among `offices` once `done` holds for them, or after `limit`.
std::vector<int> AliveWhen(const std::vector<int>& offices, const std::function<bool(size_t alive)>& done,
                           std::chrono::milliseconds limit) {
  std::vector<int> alive;
  for (auto end = std::chrono::steady_clock::now() + limit;; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
    alive.clear();
    for (int pid : offices)
      if (kill(pid, 0) == 0) alive.push_back(pid);
    if (done(alive.size()) || std::chrono::steady_clock::now() >= end) return alive;
  }
}

// The Word question has no file name, or its file is missing: of the two offices started ahead as the
// run begins, the Word question's is ended at once, and the Excel question's scores its question.
TEST_F(OfficeLifecycle, AnOfficeStartedAheadForAQuestionWithoutAFileEndsAtOnce) {
  for (const std::string record : {"101", "101|absent.doc|1"}) {
    std::vector<int> startedAhead, aliveAtExcelList;
    ScriptedSite site({{"word", record}, {"excel", "102|2001.xls|2"}, {"windows", "103"}},
                      [&](const std::string& request) {
                        // The run waits for these answers: offices that come up meanwhile were started ahead.
                        if (request.rfind("GET /question/exam/type/word", 0) == 0) {
                          for (int tries = 0; tries < 1000 && startedAhead.size() < 2; ++tries) {
                            startedAhead = ProcessesMentioning(temp_.Native());
                            std::this_thread::sleep_for(std::chrono::milliseconds(10));
                          }
                        }
                        if (request.rfind("GET /question/exam/type/excel", 0) == 0)
                          aliveAtExcelList = AliveWhen(startedAhead, [](size_t alive) { return alive < 2; },
                                                       std::chrono::seconds(3));
                      });
    site.RunScoring();
    EXPECT_EQ(startedAhead.size(), 2u) << record << ": both offices are started as the run begins";
    EXPECT_EQ(aliveAtExcelList.size(), 1u) << record << ": the Word question's office was not ended at once";
    ASSERT_EQ(site.Reports(), 3u) << record;
    EXPECT_NE(site.server.Requests()[3].find("score=6"), std::string::npos) << site.server.Requests()[3];
  }
}

// A hand-in that ends early (the host asked to end: the run's stop flag, then every office ended) while an
// office is starting, or while one question's office is lent and the next one's starts ahead: the run
// returns soon, reports nothing more, and leaves no office behind.
TEST_F(OfficeLifecycle, AHandInEndedEarlyLeavesNoOfficeStartedAhead) {
  for (const std::string endAt : {"GET /question/exam/type/word", "POST /report.php"}) {
    std::atomic<bool> stop{false};
    ScriptedSite site({{"word", "101|1001.doc|1"}, {"excel", "102|2001.xls|2"}, {"windows", "103"}},
                      [&](const std::string& request) {
                        if (request.rfind(endAt, 0) != 0 || stop) return;
                        // as the host's end does: stop the run, then end every office of the backend
                        for (int tries = 0; tries < 500 && ProcessesMentioning(temp_.Native()).empty(); ++tries)
                          std::this_thread::sleep_for(std::chrono::milliseconds(10));
                        stop = true;
                        EndOfficeInstances();
                      });
    auto started = std::chrono::steady_clock::now();
    site.RunScoring(&stop);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << endAt;
    EXPECT_EQ(site.Reports(), endAt[0] == 'P' ? 1u : 0u) << endAt;
    EXPECT_TRUE(ProcessesMentioning(temp_.Native()).empty()) << endAt;
  }
}

}  // namespace
