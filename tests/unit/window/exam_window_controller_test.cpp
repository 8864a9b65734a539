/*
 * Checks the decisions of the exam window without a real window: which address it opens, which
 * input reaches the page, and what happens on a hand-in, an update and a close. A FakeView records
 * what the controller asks of the window, and a local HTTP server records the requests it makes.
 * Navigations are answered through callbacks, which a hand-in may hold back, and OnScoringTimer
 * has to be called repeatedly for a hand-in to finish.
 */
#include "window/exam_window_controller.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <gtest/gtest.h>

#include "base/texts.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace {

// Records each call and answers questions with `answer`, which is no unless a test changes it.
struct FakeView : ExamView {
  bool answer = false;
  std::string asked;
  int activated = 0, quit = 0;
  // One entry per call, true for shown and false for hidden, so a test can check the order as well
  // as the final state.
  std::vector<bool> notices;
  void ShowScoringNotice(bool shown) override { notices.push_back(shown); }
  bool AskYesNo(const std::string& text, const std::string&) override {
    asked = text;
    return answer;
  }
  void Activate() override { ++activated; }
  void ShowMessage(const std::string& text) override { shown = text; }
  std::string shown;
  void Quit() override { ++quit; }
};

struct StartCase {
  const char* config;  // nullptr: no configuration file at all
  const char* startUrl;
};

// A missing port becomes 10000. A missing index leaves its place in the path empty, which is where
// the double slash in "//height/700" comes from.
TEST(ExamWindowController, StartUrlFromPortAndIndex) {
  const StartCase cases[] = {
      {"[server]\nport=10000\nindex=exam\n", "http://127.0.0.1:10000/exam/height/700"},
      {"[server]\nport=18080\n", "http://127.0.0.1:18080//height/700"},
      {"[server]\nindex=exam\n", "http://127.0.0.1:10000/exam/height/700"},
      {nullptr, "http://127.0.0.1:10000//height/700"},
      // [server] index is held in 32 bytes: 31 characters at most.
      {"[server]\nport=1\nindex=abcdefghijklmnopqrstuvwxyz0123456789\n",
       "http://127.0.0.1:1/abcdefghijklmnopqrstuvwxyz01234/height/700"},
  };
  for (const StartCase& c : cases) {
    TempFolder install;
    // Skipped for the null case, so the controller starts without a configuration file and must
    // use the defaults.
    if (c.config) install.Write("conf/global.ini", c.config);
    FakeView view;
    ServerSupervisor supervisor(install.Inside());
    ScorerContext scorers;
    ExamWindowController dlg(view, supervisor, scorers, IniFile::Configuration(install.Inside()));
    EXPECT_EQ(dlg.PrepareStartUrl(), c.startUrl) << (c.config ? c.config : "no configuration");
  }
}

TEST(ExamWindowController, RightButtonPassesOnlyWhileUnlockedReadOnEveryPress) {
  TempFolder install;
  install.Write("conf/global.ini", "");
  FakeView view;
  ServerSupervisor supervisor(install.Inside());
    ScorerContext scorers;
    ExamWindowController dlg(view, supervisor, scorers, IniFile::Configuration(install.Inside()));
  const std::pair<const char*, bool> cases[] = {
      {"[hook]\nrbt=608274513\n", true},
      {"[hook]\nrbt=608274512\n", false},
      {"[hook]\n", false},
      {"[hook]\nrbt= 608274513 \n", true},
  };
  for (const auto& [content, passes] : cases) {
    // The file changes while the controller stays the same, so a value remembered from an earlier
    // press would fail the next case. Blanks around the number are ignored.
    install.Write("conf/global.ini", content);
    EXPECT_EQ(dlg.RightButtonPressPasses(), passes) << content;
  }
  // With the file gone the button is blocked, the same result as for a missing key.
  std::filesystem::remove(install.Native() + "/conf/global.ini");
  EXPECT_FALSE(dlg.RightButtonPressPasses()) << "configuration file gone";
}

TEST(ExamWindowController, OnlyF5IsKeptFromThePage) {
  TempFolder install;
  FakeView view;
  ServerSupervisor supervisor(install.Inside());
  ScorerContext scorers;
  ExamWindowController dlg(view, supervisor, scorers, IniFile::Configuration(install.Inside()));
  EXPECT_FALSE(dlg.KeyPasses(KEY_F5));
  for (int key : {KEY_BACKSPACE, KEY_ENTER, int('A'), 0, 117}) EXPECT_TRUE(dlg.KeyPasses(key)) << key;
}

// The hand-in runs beside the window's loop: the page gets no input, the window does not close, the update
// prompt waits, other navigations are held, and the hand-in page loads once all six requests were made.
// What came during the hand-in then runs in the order it came: a second hand-in first scores in turn, and
// the navigation after it waits for that run.
TEST(ExamWindowController, HandInRunsBesideTheWindowAndLoadsItsPageAfterTheReports) {
  // The GET answers are delayed by 200 ms so that the hand-in is still running while the checks on
  // the blocked window are made. The site answers everything with 404, which must not stop the
  // hand-in from finishing.
  LoopbackServer site([](const std::string& request) {
    if (request.rfind("GET ", 0) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return LoopbackServer::Response("404 Not Found", "");
  });
  TempFolder install;
  // The rbt value is one that lets the right button through, so a press refused later is due to
  // the hand-in and not to this setting.
  install.Write("conf/global.ini", "[server]\nport=" + std::to_string(site.Port()) +
                                       "\nindex=exam\ncheck_url=handin\ninterface_url=127.0.0.1\n"
                                       "interface_type=question/\ninterface_score=/report.php\n[hook]\nrbt=608274513\n");
  FakeView view;
  ServerSupervisor supervisor(install.Inside());
  ScorerContext scorers;
  ExamWindowController dlg(view, supervisor, scorers, IniFile::Configuration(install.Inside()));
  // Cuts the start address down to the site's base, which the page paths below are appended to.
  // PrepareStartUrl is evaluated before BaseUrl is asked.
  std::string base = dlg.PrepareStartUrl().substr(0, dlg.BaseUrl().size());
  std::vector<std::string> decisions;
  auto decide = [&](const std::string& name) {
    // The name is copied because the callback may run long after decide has returned; the shared
    // list is held by reference, so it shows the order across all navigations.
    return [&decisions, name](bool load) { decisions.push_back(name + (load ? " loads" : " dropped")); };
  };
  // Ticks until `count` navigations were decided.
  auto tickUntil = [&](size_t count) {
    // The limit of 100 ticks lets a hand-in that never finishes fail the checks instead of hanging
    // the test.
    for (int tick = 0; tick < 100 && decisions.size() < count; ++tick) {
      std::this_thread::sleep_for(std::chrono::milliseconds(SCORING_PERIOD_MS));
      dlg.OnScoringTimer();
    }
  };

  dlg.OnBeforeNavigate(base + "exam/height/700", decide("start page"));
  EXPECT_EQ(decisions, std::vector<std::string>{"start page loads"}) << "an ordinary page loads at once";
  decisions.clear();
  // The path starts with the configured check_url, which makes this navigation a hand-in; its
  // callback has to wait for the scoring.
  dlg.OnBeforeNavigate(base + "handin/1/", decide("hand-in 1"));
  EXPECT_TRUE(decisions.empty());
  EXPECT_TRUE(dlg.Scoring());
  EXPECT_EQ(view.notices, std::vector<bool>{true});
  EXPECT_FALSE(dlg.InputPasses());
  EXPECT_FALSE(dlg.KeyPasses(KEY_ENTER));
  EXPECT_FALSE(dlg.RightButtonPressPasses());
  // The close request is ignored without a question, while the update report is kept and asked
  // about later.
  dlg.OnClose();
  EXPECT_TRUE(view.asked.empty()) << "no close during a hand-in";
  dlg.OnUpdateReady();
  EXPECT_TRUE(view.asked.empty()) << "no update prompt during a hand-in";
  // A second hand-in between two ordinary pages: exam/a may load right after the first run, but
  // exam/b has to wait for the second.
  for (const char* held : {"exam/a", "handin/2/", "exam/b"}) dlg.OnBeforeNavigate(base + held, decide(held));
  EXPECT_TRUE(decisions.empty()) << "navigations during a hand-in wait";

  tickUntil(1);
  // One finished run releases two navigations, the hand-in page and exam/a; then handin/2/ starts
  // scoring and holds back exam/b.
  EXPECT_EQ(decisions, (std::vector<std::string>{"hand-in 1 loads", "exam/a loads"}));
  EXPECT_EQ(site.Requests().size(), 6u);
  EXPECT_TRUE(dlg.Scoring()) << "the held hand-in scores next";
  EXPECT_TRUE(view.asked.empty()) << "the update prompt waits for the second hand-in too";
  tickUntil(3);
  EXPECT_EQ(decisions, (std::vector<std::string>{"hand-in 1 loads", "exam/a loads", "handin/2/ loads", "exam/b loads"}));
  EXPECT_FALSE(dlg.Scoring());
  // Six requests for each of the two hand-ins. Entry 6 is therefore the first of the second run,
  // and its path carries the 2 from handin/2/.
  ASSERT_EQ(site.Requests().size(), 12u);
  EXPECT_EQ(site.Requests()[6].substr(0, site.Requests()[6].find(" HTTP/")), "GET /question/2/type/word");
  // The notice goes up and down once per hand-in, even though the second follows directly on the
  // first.
  EXPECT_EQ(view.notices, (std::vector<bool>{true, false, true, false}));
  EXPECT_TRUE(dlg.InputPasses());
  EXPECT_TRUE(dlg.RightButtonPressPasses());
  EXPECT_EQ(view.asked, MessageString(MSG_UPDATE_PROMPT)) << "the held update prompt comes after the hand-ins";
}

// Ended during a hand-in, the window loads none of the navigations it held.
TEST(ExamWindowController, EndingDuringAHandInDropsWhatWasHeld) {
  LoopbackServer site([](const std::string&) { return LoopbackServer::Response("404 Not Found", ""); });
  TempFolder install;
  install.Write("conf/global.ini", "[server]\nport=" + std::to_string(site.Port()) + "\ncheck_url=handin\n");
  FakeView view;
  ServerSupervisor supervisor(install.Inside());
  ScorerContext scorers;
  ExamWindowController dlg(view, supervisor, scorers, IniFile::Configuration(install.Inside()));
  std::string base = dlg.PrepareStartUrl().substr(0, dlg.BaseUrl().size());
  std::vector<bool> decisions;
  // Starts the hand-in; no timer tick follows, so it is still unfinished when EndScoring is
  // called.
  dlg.OnBeforeNavigate(base + "handin/1/", [&](bool load) { decisions.push_back(load); });
  dlg.OnBeforeNavigate(base + "exam/a", [&](bool load) { decisions.push_back(load); });
  dlg.EndScoring();
  // A single entry: one of the two callbacks was told not to load, and the other was not called at
  // all.
  EXPECT_EQ(decisions, std::vector<bool>{false});
  EXPECT_FALSE(dlg.Scoring());
}

// On no, the window is brought to the front and the site hears nothing. On yes, the logout is
// requested first and the window quits even though the answer is 404.
TEST(ExamWindowController, CloseAsksAndOnYesLogsOutAndQuits) {
  LoopbackServer site([](const std::string&) { return LoopbackServer::Response("404 Not Found", ""); });
  TempFolder install;
  install.Write("conf/global.ini", "[server]\nport=" + std::to_string(site.Port()) + "\n");
  FakeView view;
  ServerSupervisor supervisor(install.Inside());
    ScorerContext scorers;
    ExamWindowController dlg(view, supervisor, scorers, IniFile::Configuration(install.Inside()));
  dlg.PrepareStartUrl();
  dlg.OnClose();
  EXPECT_EQ(view.asked, MessageString(MSG_CLOSE_CONFIRM));
  EXPECT_EQ(view.quit, 0);
  EXPECT_EQ(view.activated, 1);
  EXPECT_TRUE(site.Requests().empty());
  view.answer = true;
  dlg.OnClose();
  EXPECT_EQ(view.quit, 1) << "a failed logout does not keep the window open";
  EXPECT_EQ(view.activated, 1);
  ASSERT_EQ(site.Requests().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the request.
  EXPECT_EQ(site.Requests()[0].rfind("GET /logout.php HTTP/1.1\r\n", 0), 0u) << site.Requests()[0];
}

// The window ends (and the servers stop) only once the site has answered the logout, a slow answer
// included; a site that never answers holds the window 5 s.
TEST(ExamWindowController, CloseWaitsForTheLogoutAnswerWithinABound) {
  using namespace std::chrono;
  struct Case {
    LoopbackServer::Answer answer;
    // The pause between two bytes of the answer, which turns a short answer into a slow one.
    milliseconds bytePause;
    seconds atLeast, atMost;
  };
  const std::string answer = LoopbackServer::Response("200 OK", "bye");  // about 60 bytes, 10 ms each
  const Case cases[] = {
      {[&](const std::string&) { return answer; }, milliseconds(10), seconds(0), seconds(5)},
      {[](const std::string&) { return std::nullopt; }, milliseconds(0), seconds(4), seconds(10)},
  };
  for (const Case& c : cases) {
    LoopbackServer site(c.answer, c.bytePause);
    TempFolder install;
    install.Write("conf/global.ini", "[server]\nport=" + std::to_string(site.Port()) + "\n");
    FakeView view;
    view.answer = true;
    ServerSupervisor supervisor(install.Inside());
    ScorerContext scorers;
    ExamWindowController controller(view, supervisor, scorers, IniFile::Configuration(install.Inside()));
    controller.PrepareStartUrl();
    auto began = steady_clock::now();
    controller.OnClose();
    auto took = steady_clock::now() - began;
    EXPECT_EQ(view.quit, 1);
    // With 60 bytes at 10 ms each there are 59 pauses, so OnClose must take at least 590 ms.
    // Returning sooner would mean that it did not wait for the whole answer. In the silent case
    // the pause is zero and the 4 s count alone.
    EXPECT_GE(took, c.atLeast + c.bytePause * (answer.size() - 1));
    EXPECT_LE(took, c.atMost);
  }
}

}  // namespace
