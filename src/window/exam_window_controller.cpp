#include "window/exam_window_controller.h"

#include <cstdio>
#include <utility>

#include "base/texts.h"
#include "scoring/http_client.h"
#include "scoring/scoring_run.h"
#include "window/navigation.h"
#include "window/operation_file.h"

namespace {

constexpr size_t kIndexSize = 32;
constexpr size_t kCheckUrlSize = 260;
constexpr int kDefaultPort = 10000;
// The site answers the logout at once; a site that does not answer keeps the closed window this long.
constexpr HttpLimits kLogoutLimits{5, 5};

}  // namespace

ExamWindowController::ExamWindowController(ExamView& view, ServerSupervisor& supervisor, const ScorerContext& scorers, IniFile config)
    : view_(view), supervisor_(supervisor), scorers_(scorers), config_(std::move(config)) {
  config_.ReadString("server", "check_url", checkUrl_, kCheckUrlSize);
}

ExamWindowController::~ExamWindowController() { EndScoring(); }

std::string ExamWindowController::PrepareStartUrl() {
  BuildBaseUrl();
  config_.ReadString("server", "index", index_, kIndexSize);
  return StartUrl();
}

void ExamWindowController::BuildBaseUrl() {
  baseUrl_.clear();
  int port = INI_ABSENT;
  if (config_.ReadInt("server", "port", port)) port_ = port == INI_ABSENT ? kDefaultPort : port;
  char text[32];
  std::snprintf(text, sizeof text, ":%d/", port_);
  baseUrl_ = std::string("http://127.0.0.1") + text;
}

std::string ExamWindowController::StartUrl() const {
  return baseUrl_ + index_ + "/height/" + std::to_string(WINDOW_HEIGHT);
}

bool ExamWindowController::RightButtonPressPasses() const {
  // The application reads the key through its own accessor on the same file; every read goes to the file.
  int rbt = INI_ABSENT;
  return !scoring_ && config_.ReadInt("hook", "rbt", rbt) && rbt == RBT_UNLOCKED;
}

bool ExamWindowController::KeyPasses(int key) const { return !scoring_ && key != KEY_F5; }

void ExamWindowController::OnClose() {
  if (scoring_) {
    view_.Activate();
    return;
  }
  if (!view_.AskYesNo(MessageString(MSG_CLOSE_CONFIRM), AnsiText(APP_TITLE))) {
    view_.Activate();
    return;
  }
  // The servers stop once the window has ended: the logout's answer is awaited first, so that the site
  // has recorded it. Whatever the answer, the window closes.
  HttpGet("127.0.0.1", port_, "logout.php", kLogoutLimits);
  view_.Quit();
}

int ExamWindowController::OnUpdateReady() {
  // Yes would end the window in the middle of a hand-in: the prompt waits for its end.
  if (scoring_) {
    updatePending_ = true;
    return 0;
  }
  return ::OnUpdateReady(view_, config_.InstallFolder());
}

void ExamWindowController::OnWatchdogTimer() {
  supervisor_.CheckHealth();
  supervisor_.Start();
}

void ExamWindowController::OnScoringTimer() {
  if (scoring_ && runDone_) FinishScoring();
}

void ExamWindowController::OnBeforeNavigate(const std::string& url, NavigationDecision decide) {
  if (scoring_) {
    heldNavigations_.push_back({url, std::move(decide)});
    return;
  }
  bool handIn = false;
  HandleNavigation(url, baseUrl_, checkUrl_,
                   {[this](const std::string& argument) {
                      if (auto failed = OpenOperationFile(argument)) view_.ShowMessage(*failed);
                    },
                    [&](const std::string& segment) {
                      handIn = true;
                      StartScoring(segment, decide);
                    }});
  if (!handIn) decide(true);
}

void ExamWindowController::StartScoring(const std::string& segment, NavigationDecision decide) {
  scoring_ = true;
  handInDecision_ = std::move(decide);
  runDone_ = false;
  stopRun_ = false;
  view_.ShowScoringNotice(true);
  // The run reads its own copy of the accessor; the window's thread keeps reading the file meanwhile.
  run_ = std::thread([this, config = config_, port = port_, segment] {
    RunScoring(config, port, scorers_, segment, {&stopRun_, {}});
    runDone_ = true;
  });
}

void ExamWindowController::FinishScoring() {
  run_.join();
  scoring_ = false;
  view_.ShowScoringNotice(false);
  std::exchange(handInDecision_, nullptr)(true);
  RunHeldNavigations();
  if (!scoring_ && std::exchange(updatePending_, false)) OnUpdateReady();
}

// In the order they came, until one of them starts the next hand-in: the rest wait for its end.
void ExamWindowController::RunHeldNavigations() {
  while (!scoring_ && !heldNavigations_.empty()) {
    HeldNavigation next = std::move(heldNavigations_.front());
    heldNavigations_.pop_front();
    OnBeforeNavigate(next.url, std::move(next.decide));
  }
}

void ExamWindowController::EndScoring(const std::function<void()>& endOffices) {
  if (!run_.joinable()) return;
  stopRun_ = true;
  if (endOffices) endOffices();
  run_.join();
  scoring_ = false;
  handInDecision_ = nullptr;
  for (HeldNavigation& held : std::exchange(heldNavigations_, {})) held.decide(false);
}
