#pragma once
// The exam window's behaviour, apart from any toolkit: the start page, which input reaches the page, the
// watchdog tick, the close sequence and the commands carried by navigations. A toolkit shell (src/ui/)
// owns the real window, forwards its events here and carries out what the controller asks of its view.
#include <atomic>
#include <deque>
#include <functional>
#include <string>
#include <thread>

#include "base/ini_file.h"
#include "scorers/scorer_entry.h"
#include "update/update_ready.h"
#include "webserver/server_supervisor.h"

inline constexpr int WINDOW_WIDTH = 1000;
inline constexpr int WINDOW_HEIGHT = 700;
inline constexpr int WATCHDOG_TIMER = 1127;
inline constexpr int WATCHDOG_PERIOD_MS = 1000;
// While a hand-in is scored the shell ticks the controller with this timer, which ends the hand-in once
// its run has finished.
inline constexpr int SCORING_TIMER = 1128;
inline constexpr int SCORING_PERIOD_MS = 100;
// [hook] rbt holding this value lets right-button presses through to the page.
inline constexpr int RBT_UNLOCKED = 608274513;

// Virtual key codes of the keys the window treats specially; shells map their own key codes to these.
inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_F5 = 116;

// What the controller asks of the real window: the Yes/No question and the end of the window's loop (as
// the update prompt needs them), coming to the front, and the hand-in notice.
class ExamView : public UpdateWindow {
 public:
  // Restores the window (undoing a minimise) and brings it to the front.
  virtual void Activate() = 0;
  // Shows (true) or removes the hand-in notice: a busy pointer and SCORING_NOTICE centred over the page.
  // While it is shown the shell calls OnScoringTimer every SCORING_PERIOD_MS.
  virtual void ShowScoringNotice(bool shown) = 0;
  // An OK-only message box owned by the window; the text is in the ANSI code page.
  virtual void ShowMessage(const std::string& text) = 0;
};

// What the shell does with a navigation once the controller has decided: load it (true) or drop it.
using NavigationDecision = std::function<void(bool load)>;

class ExamWindowController {
 public:
  // `config` is the window's own accessor on global.ini; the watchdog keeps `supervisor`'s servers running;
  // a hand-in scores with `scorers`.
  ExamWindowController(ExamView& view, ServerSupervisor& supervisor, const ScorerContext& scorers, IniFile config);
  // A hand-in still running is ended as by EndScoring.
  ~ExamWindowController();
  ExamWindowController(const ExamWindowController&) = delete;
  ExamWindowController& operator=(const ExamWindowController&) = delete;

  // The configuration-driven part of the window's initialisation: builds the base URL, reads
  // [server] index and returns the start URL the browser is sent to.
  std::string PrepareStartUrl();
  void BuildBaseUrl();
  std::string StartUrl() const;

  // Whether a right-button press reaches the page: only while [hook] rbt is RBT_UNLOCKED, read afresh on
  // every press, and never during a hand-in.
  bool RightButtonPressPasses() const;
  // Whether a key event (press or release) reaches the page: F5 never does, nothing during a hand-in.
  bool KeyPasses(int key) const;
  // Whether any other input (pointer, scrolling) reaches the page: everything but during a hand-in.
  bool InputPasses() const { return !scoring_; }

  void OnActivateInstance() { view_.Activate(); }
  // The close button: asks message 130; Yes logs the candidate out of the site, waiting at most 5 s for
  // its answer, and ends the window; No brings it to the front. During a hand-in the window only comes to
  // the front.
  void OnClose();
  // The watchdog (WATCHDOG_TIMER, every second): relaunches a server that is no longer running.
  void OnWatchdogTimer();
  // The hand-in's tick (SCORING_TIMER): ends the hand-in once its run has finished.
  void OnScoringTimer();
  // The update thread's report, on the window's thread: the update prompt, held until a hand-in ends.
  int OnUpdateReady();
  // Every navigation of the page or a frame, before it loads; `url` in the ANSI code page. An open-file
  // command is carried out and the navigation loads at once. A hand-in starts the scoring run on a thread
  // of its own and returns, the window's loop running on: input is kept from the page, the window cannot
  // be closed, and the navigation loads once every report was posted. Navigations (and open-file commands)
  // that come during a hand-in are held and handled in the order they came once it has ended; a held
  // hand-in starts the next run, and what came after it waits for that one.
  void OnBeforeNavigate(const std::string& url, NavigationDecision decide);
  bool Scoring() const { return scoring_; }
  // The window ends during a hand-in (the program was asked to end): the questions not yet begun are
  // neither scored nor reported, `endOffices` (if given) ends the Office the run is waiting on, and this
  // returns once the run has ended. Held navigations do not load.
  void EndScoring(const std::function<void()>& endOffices = nullptr);

  const std::string& BaseUrl() const { return baseUrl_; }
  int Port() const { return port_; }
  const IniFile& Config() const { return config_; }

 private:
  ExamView& view_;
  ServerSupervisor& supervisor_;
  const ScorerContext& scorers_;
  IniFile config_;
  std::string baseUrl_;
  std::string index_;
  int port_ = 10000;
  std::string checkUrl_;

  void StartScoring(const std::string& segment, NavigationDecision decide);
  void FinishScoring();
  void RunHeldNavigations();

  struct HeldNavigation {
    std::string url;
    NavigationDecision decide;
  };

  bool scoring_ = false;
  bool updatePending_ = false;
  NavigationDecision handInDecision_;
  std::deque<HeldNavigation> heldNavigations_;
  std::atomic<bool> runDone_{false};
  std::atomic<bool> stopRun_{false};
  std::thread run_;
};
