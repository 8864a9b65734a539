// A navigation that must be answered at once waits for the controller, the window's loop running on. The
// fault it guards against: a second click of the hand-in link during a hand-in was dropped (its reports
// lost) or ran beside the first (reports interleaved or posted twice at once).
#include "window/navigation_wait.h"

#include <chrono>
#include <thread>
#include <gtest/gtest.h>

#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace {

struct QuietView : ExamView {
  void ShowScoringNotice(bool) override {}
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  void Activate() override {}
  void ShowMessage(const std::string&) override {}
  void Quit() override {}
};

struct HandInSite {
  LoopbackServer site{[](const std::string&) { return LoopbackServer::Response("200 OK", ""); }};
  TempFolder install;
  QuietView view;
  ScorerContext scorers;
  std::unique_ptr<ServerSupervisor> supervisor;
  std::unique_ptr<ExamWindowController> dlg;
  std::string base;

  HandInSite() {
    install.Write("conf/global.ini", "[server]\nport=" + std::to_string(site.Port()) +
                                         "\nindex=exam\ncheck_url=handin\ninterface_url=127.0.0.1\n"
                                         "interface_type=question/\ninterface_score=/report.php\n");
    supervisor = std::make_unique<ServerSupervisor>(install.Inside());
    dlg = std::make_unique<ExamWindowController>(view, *supervisor, scorers, IniFile::Configuration(install.Inside()));
    base = dlg->PrepareStartUrl().substr(0, dlg->BaseUrl().size());
  }

  // One turn of the window's loop: the scoring tick.
  bool Tick() {
    std::this_thread::sleep_for(std::chrono::milliseconds(SCORING_PERIOD_MS));
    dlg->OnScoringTimer();
    return true;
  }

  // The request lines the site received, in order ("GET /question/1/type/word", "POST /report.php").
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const std::string& request : site.Requests()) lines.push_back(request.substr(0, request.find(" HTTP/")));
    return lines;
  }
};

std::vector<std::string> RunOf(const std::string& segment) {
  std::vector<std::string> lines;
  for (const char* type : {"word", "excel", "windows"}) {
    lines.push_back("GET /question/" + segment + "/type/" + type);
    lines.push_back("POST /report.php");
  }
  return lines;
}

}  // namespace

TEST(NavigationWait, OrdinaryPageLoadsAtOnceWithoutTurningTheLoop) {
  HandInSite s;
  int turns = 0;
  EXPECT_TRUE(DecideNavigationNow(*s.dlg, s.base + "exam/height/700", [&] { return ++turns, true; }));
  EXPECT_EQ(turns, 0);
}

TEST(NavigationWait, SecondHandInWaitsForTheFirstAndNothingIsLostOrDoubled) {
  HandInSite s;
  bool second = false, secondLoads = false;
  bool firstLoads = DecideNavigationNow(*s.dlg, s.base + "handin/1/", [&] {
    // The double click's navigation arrives while the first hand-in is scored.
    if (!second) {
      second = true;
      secondLoads = DecideNavigationNow(*s.dlg, s.base + "handin/2/", [&] { return s.Tick(); });
    }
    return s.Tick();
  });
  EXPECT_TRUE(firstLoads);
  EXPECT_TRUE(secondLoads);
  std::vector<std::string> expected = RunOf("1"), secondRun = RunOf("2");
  expected.insert(expected.end(), secondRun.begin(), secondRun.end());
  EXPECT_EQ(s.Lines(), expected);
  EXPECT_FALSE(s.dlg->Scoring());
}

TEST(NavigationWait, EndingLoopLeavesTheNavigationUnloaded) {
  HandInSite s;
  EXPECT_FALSE(DecideNavigationNow(*s.dlg, s.base + "handin/1/", [] { return false; }));
  s.dlg->EndScoring();
}
