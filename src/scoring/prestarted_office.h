#pragma once
// An office started ahead for one question of a hand-in, on a thread of its own, while the run is still
// busy with the requests and questions before it. That thread keeps the office for its whole life: it
// starts it, lends it to the question's scorer, and ends it once the scorer is done with it (so ending
// it does not hold up the next request) or once the run no longer needs it (a question without a file,
// a hand-in that ends early): an office nobody takes is ended at once. The office's process is tied to
// the thread that started it, which lives until that office has ended.
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "automation/automation_error.h"
#include "automation/excel_session.h"
#include "automation/word_session.h"

template <typename Session>
class PrestartedOffice {
 public:
  using Starter = std::function<std::unique_ptr<Session>()>;
  using Preparer = std::function<void(Session&)>;

  // Starts the office with `start` at once, on its own thread, and then has `prepare` (if
  // any) ready it for its question. A failed preparation only loses the time gained: the office is borrowed
  // as it is, and its scorer finds out whether it still works.
  explicit PrestartedOffice(Starter start, Preparer prepare = nullptr)
      : start_(std::move(start)), prepare_(std::move(prepare)), officeThread_([this] { RunOffice(); }) {}

  // Ends the office (once its start has finished, when it is still starting) and waits until it has.
  ~PrestartedOffice() {
    Release();
    officeThread_.join();
  }
  PrestartedOffice(const PrestartedOffice&) = delete;
  PrestartedOffice& operator=(const PrestartedOffice&) = delete;

  // The office for the scorer, as the starter would have returned it: waits for its start, raises the
  // start's error, nullptr when none could be started. Ending the returned session hands the office back
  // to be ended. Only the first call gets the office started ahead; a later one starts a new office.
  std::unique_ptr<Session> Borrow();

  // The office is not needed (any more): it is ended at once, or as soon as its start has finished.
  void Release() {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  void RunOffice() {
    std::unique_ptr<Session> session;
    std::exception_ptr error;
    if (start_ && !Released()) {
      try {
        session = start_();
      } catch (...) {
        error = std::current_exception();
      }
      if (session && prepare_ && !Released()) Prepare(*session);
    }
    std::unique_lock<std::mutex> lock(mutex_);
    session_ = session.get();
    error_ = error;
    started_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_; });
    session_ = nullptr;
    lock.unlock();
    session.reset();  // ends the office, on the thread that started it
  }

  void Prepare(Session& session) {
    try {
      prepare_(session);
    } catch (const AutomationError&) {
    }
  }

  bool Released() {
    std::lock_guard<std::mutex> lock(mutex_);
    return released_;
  }

  Starter start_;
  Preparer prepare_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_ = false;
  bool taken_ = false;
  bool released_ = false;
  Session* session_ = nullptr;
  std::exception_ptr error_;
  std::thread officeThread_;
};

namespace prestarted {

// The scorer's view of a borrowed Word office: the office itself, handed back when the scorer ends it.
class BorrowedWord : public WordSession {
 public:
  BorrowedWord(WordSession& office, std::function<void()> giveBack) : office_(office), giveBack_(std::move(giveBack)) {}
  ~BorrowedWord() override { giveBack_(); }
  std::unique_ptr<WordDocuments> Documents() override { return office_.Documents(); }
  std::unique_ptr<WordSelection> Selection() override { return office_.Selection(); }

 private:
  WordSession& office_;
  std::function<void()> giveBack_;
};

// The same for Excel. Quit ends Excel for the scorer at once; the office itself is ended once handed
// back, after the scorer has dropped the objects it had from it.
class BorrowedExcel : public ExcelSession {
 public:
  BorrowedExcel(ExcelSession& office, std::function<void()> giveBack)
      : office_(office), giveBack_(std::move(giveBack)) {}
  ~BorrowedExcel() override { giveBack_(); }
  std::unique_ptr<ExcelWorkbooks> Workbooks() override {
    if (quit_) throw AutomationError("the office has quit");
    return office_.Workbooks();
  }
  void Quit() override { quit_ = true; }

 private:
  ExcelSession& office_;
  std::function<void()> giveBack_;
  bool quit_ = false;
};

inline std::unique_ptr<WordSession> Borrowed(WordSession& office, std::function<void()> giveBack) {
  return std::make_unique<BorrowedWord>(office, std::move(giveBack));
}
inline std::unique_ptr<ExcelSession> Borrowed(ExcelSession& office, std::function<void()> giveBack) {
  return std::make_unique<BorrowedExcel>(office, std::move(giveBack));
}

}  // namespace prestarted

template <typename Session>
std::unique_ptr<Session> PrestartedOffice<Session>::Borrow() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (taken_ || released_) {
    lock.unlock();
    return start_ ? start_() : nullptr;
  }
  taken_ = true;
  changed_.wait(lock, [this] { return started_; });
  if (error_) std::rethrow_exception(error_);
  if (!session_) return nullptr;
  return prestarted::Borrowed(*session_, [this] { Release(); });
}
