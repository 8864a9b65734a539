// The whole scoring run of a hand-in on the sample exam against its real site (nginx + php-cgi) and the
// build's Office backend: the offices started in turn, as each scorer asks for its own, beside the offices
// started ahead (the default), in the same run, alternating which goes first. Both runs must post the
// same reports.
//   handin_bench [rounds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "automation/office_backend.h"
#include "base/ini_file.h"
#include "scoring/scoring_run.h"
#include "support/sample_site.h"
#include "support/temp_home.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[(values.size() - 1) / 2];
}

std::string LastReports(const SampleSite& site) {
  std::vector<SiteReport> reports = site.Reports();
  std::string text;
  for (size_t i = reports.size() >= 3 ? reports.size() - 3 : 0; i < reports.size(); ++i)
    text += reports[i].type + " " + reports[i].score + " " + reports[i].rs + "; ";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  TempHome home;  // the Windows question reads the candidate's folders below HOME
  SampleSite site;
  IniFile config = IniFile::Configuration(site.InstallFolder());
  ScorerContext context{site.WebRoot(), OfficeWordStarter(), OfficeExcelStarter(), OfficeSessionsMoveBetweenThreads()};
  if (!context.sessionsMoveBetweenThreads) std::printf("this backend starts its offices in turn only\n");

  auto run = [&](bool ahead) {
    auto start = Clock::now();
    RunScoring(config, site.WebPort(), context, "exam", {nullptr, {}, ahead});
    return Milliseconds(Clock::now() - start);
  };
  run(true);  // the first office start of a program loads the backend and warms the disk cache
  std::vector<double> inTurn, ahead, ratios;
  std::string inTurnReports, aheadReports;
  for (int round = 0; round < rounds; ++round) {
    double first, second;
    if (round % 2 == 0) {
      first = run(false), inTurnReports = LastReports(site);
      second = run(true), aheadReports = LastReports(site);
    } else {
      second = run(true), aheadReports = LastReports(site);
      first = run(false), inTurnReports = LastReports(site);
    }
    inTurn.push_back(first);
    ahead.push_back(second);
    ratios.push_back(second / first);
    std::printf("round %d: offices in turn %6.0f ms, started ahead %6.0f ms, ratio %.2f\n", round + 1, first, second,
                second / first);
    if (inTurnReports != aheadReports) {
      std::printf("the runs reported differently:\n  in turn: %s\n  ahead:   %s\n", inTurnReports.c_str(),
                  aheadReports.c_str());
      return 1;
    }
  }
  std::printf("median of %d rounds: in turn %.0f ms, ahead %.0f ms, ratio of medians %.2f, median ratio %.2f\n",
              rounds, Median(inTurn), Median(ahead), Median(ahead) / Median(inTurn), Median(ratios));
  std::printf("reports: %s\n", aheadReports.c_str());
  return 0;
}
