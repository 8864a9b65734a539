#include "scoring/prestarted_office.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <utility>

namespace {

using namespace std::chrono_literals;

// What a stand-in office saw of its life: the thread that started it and the one that ended it.
struct OfficeLife {
  std::thread::id started, ended;
  std::atomic<bool> over{false};
  std::atomic<int> calls{0};
  std::atomic<int> prepared{0};

  bool EndsWithin(std::chrono::milliseconds limit) const {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
      if (over) return true;
      std::this_thread::sleep_for(1ms);
    }
    return over;
  }
};

class StandInExcel : public ExcelSession {
 public:
  explicit StandInExcel(OfficeLife& life) : life_(life) { life_.started = std::this_thread::get_id(); }
  ~StandInExcel() override {
    life_.ended = std::this_thread::get_id();
    life_.over = true;
  }
  std::unique_ptr<ExcelWorkbooks> Workbooks() override {
    ++life_.calls;
    return nullptr;
  }
  void Quit() override {}
  void Prepare() override { ++life_.prepared; }

 private:
  OfficeLife& life_;
};

// The office is readied before it is borrowed; only the office started ahead is.
TEST(PrestartedOffice, LendsTheOfficeToTheScorerAndEndsItOnItsOwnThreadOnceTheScorerIsDone) {
  OfficeLife life, later;
  OfficeLife* next = &life;
  PrestartedOffice<ExcelSession> ahead([&] { return std::make_unique<StandInExcel>(*std::exchange(next, &later)); },
                                      [](ExcelSession& office) { office.Prepare(); });
  std::unique_ptr<ExcelSession> excel = ahead.Borrow();
  ASSERT_TRUE(excel);
  EXPECT_EQ(life.prepared, 1);
  EXPECT_EQ(ahead.Borrow()->Workbooks(), nullptr);
  EXPECT_EQ(later.prepared, 0);
  excel->Workbooks();
  EXPECT_EQ(life.calls, 1);
  // Quit ends Excel for the scorer; the office itself ends once the scorer drops the session.
  excel->Quit();
  EXPECT_THROW(excel->Workbooks(), AutomationError);
  EXPECT_FALSE(life.over);
  excel.reset();
  EXPECT_TRUE(life.EndsWithin(5s));
  EXPECT_EQ(life.ended, life.started);
  EXPECT_NE(life.started, std::this_thread::get_id());
}

// An office nobody takes ends when released, without waiting for the end of the run, also one released
// while it is still starting; a failed start reaches the scorer as the starter's own result would; a
// second take starts a new office.
TEST(PrestartedOffice, EndsAnUntakenOfficeAtOnceAndPassesOnAFailedStart) {
  for (bool releasedWhileStarting : {false, true}) {
    OfficeLife untaken;
    std::promise<void> starting, mayFinish;
    std::shared_future<void> finish = mayFinish.get_future().share();
    PrestartedOffice<ExcelSession> ahead([&] {
      starting.set_value();
      finish.wait();
      return std::make_unique<StandInExcel>(untaken);
    });
    starting.get_future().wait();
    if (!releasedWhileStarting) mayFinish.set_value();
    ahead.Release();
    if (releasedWhileStarting) mayFinish.set_value();
    EXPECT_TRUE(untaken.EndsWithin(5s)) << releasedWhileStarting;
  }

  PrestartedOffice<ExcelSession> failing([]() -> std::unique_ptr<ExcelSession> {
    throw AutomationError("the office did not start in time and was ended");
  });
  EXPECT_THROW(failing.Borrow(), AutomationError);
  EXPECT_THROW(failing.Borrow(), AutomationError);  // the starter again, on this thread
  // A failed preparation costs only the time gained: the office is borrowed as it is.
  OfficeLife unready;
  {
    PrestartedOffice<ExcelSession> failingToPrepare([&] { return std::make_unique<StandInExcel>(unready); },
                                                   [](ExcelSession&) { throw AutomationError("no warm-up file"); });
    std::unique_ptr<ExcelSession> excel = failingToPrepare.Borrow();
    ASSERT_TRUE(excel);
    excel->Workbooks();
    EXPECT_EQ(unready.calls, 1);
  }
  EXPECT_TRUE(unready.over);
  PrestartedOffice<WordSession> missing([] { return std::unique_ptr<WordSession>(); });
  EXPECT_EQ(missing.Borrow(), nullptr);
  PrestartedOffice<WordSession> none(nullptr);
  EXPECT_EQ(none.Borrow(), nullptr);
}

}  // namespace
