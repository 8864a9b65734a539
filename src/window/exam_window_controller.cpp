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

}  // namespace

ExamWindowController::ExamWindowController(ExamView& view, ServerSupervisor& supervisor, const ScorerContext& scorers, IniFile config)
    : m_view(view), m_supervisor(supervisor), m_scorers(scorers), m_config(std::move(config)) {
  m_config.ReadString("server", "check_url", m_checkUrl, kCheckUrlSize);
}

ExamWindowController::~ExamWindowController() { EndScoring(); }

std::string ExamWindowController::OnInitDialog() {
  BuildBaseUrl();
  m_config.ReadString("server", "index", m_index, kIndexSize);
  return StartUrl();
}

void ExamWindowController::BuildBaseUrl() {
  m_baseUrl.clear();
  int port = INI_ABSENT;
  if (m_config.ReadInt("server", "port", port)) m_port = port == INI_ABSENT ? kDefaultPort : port;
  char text[32];
  std::snprintf(text, sizeof text, ":%d/", m_port);
  m_baseUrl = std::string("http://127.0.0.1") + text;
}

std::string ExamWindowController::StartUrl() const {
  return m_baseUrl + m_index + "/height/" + std::to_string(WINDOW_HEIGHT);
}

bool ExamWindowController::RightButtonPressPasses() const {
  // The application reads the key through its own accessor on the same file; every read goes to the file.
  int rbt = INI_ABSENT;
  return !m_scoring && m_config.ReadInt("hook", "rbt", rbt) && rbt == RBT_UNLOCKED;
}

bool ExamWindowController::KeyPasses(int key) const { return !m_scoring && key != KEY_F5; }

void ExamWindowController::OnClose() {
  if (m_scoring) {
    m_view.Activate();
    return;
  }
  if (!m_view.AskYesNo(MessageString(MSG_CLOSE_CONFIRM), AnsiText(APP_TITLE))) {
    m_view.Activate();
    return;
  }
  HttpGet("127.0.0.1", m_port, "logout.php");  // whatever the answer, the window closes
  m_view.Quit();
}

int ExamWindowController::OnUpdateReady() {
  // Yes would end the window in the middle of a hand-in: the prompt waits for its end.
  if (m_scoring) {
    m_updatePending = true;
    return 0;
  }
  return ::OnUpdateReady(m_view, m_config.ExeFolder());
}

void ExamWindowController::OnTimer(int id) {
  if (id == SCORING_TIMER && m_scoring && m_runDone) FinishScoring();
  if (id != WATCHDOG_TIMER) return;
  m_supervisor.CheckHealth();
  m_supervisor.Start();
}

void ExamWindowController::OnBeforeNavigate(const std::string& url, NavigationDecision decide) {
  if (m_scoring) {
    decide(false);
    return;
  }
  bool handIn = false;
  HandleNavigation(url, m_baseUrl, m_checkUrl,
                   {[this](const std::string& argument) {
                      if (auto failed = OpenOperationFile(argument)) m_view.ShowMessage(*failed);
                    },
                    [&](const std::string& segment) {
                      handIn = true;
                      StartScoring(segment, decide);
                    }});
  if (!handIn) decide(true);
}

void ExamWindowController::StartScoring(const std::string& segment, NavigationDecision decide) {
  m_scoring = true;
  m_handInDecision = std::move(decide);
  m_runDone = false;
  m_stopRun = false;
  m_view.ShowScoringNotice(true);
  // The run reads its own copy of the accessor; the window's thread keeps reading the file meanwhile.
  m_run = std::thread([this, config = m_config, port = m_port, segment] {
    RunScoring(config, port, m_scorers, segment, {&m_stopRun, {}});
    m_runDone = true;
  });
}

void ExamWindowController::FinishScoring() {
  m_run.join();
  m_scoring = false;
  m_view.ShowScoringNotice(false);
  std::exchange(m_handInDecision, nullptr)(true);
  if (std::exchange(m_updatePending, false)) OnUpdateReady();
}

void ExamWindowController::EndScoring(const std::function<void()>& endOffices) {
  if (!m_run.joinable()) return;
  m_stopRun = true;
  if (endOffices) endOffices();
  m_run.join();
  m_scoring = false;
  m_handInDecision = nullptr;
}
