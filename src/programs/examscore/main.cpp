// examscore: scores Word, Excel and Windows questions with the same scorer entry as the exam host, one or
// many at a time, and gives question authors their tools: the criteria lint, --explain and the draft.
#include <iostream>

#include "automation/office_backend.h"
#include "batch.h"
#include "command_line.h"
#include "draft_command.h"
#include "lint_command.h"
#include "paths.h"
#include "platform/broken_pipe.h"
#include "platform/terminal.h"
#include "score_report.h"

namespace {

constexpr int kExitScored = 0;
constexpr int kExitMissing = 1;
constexpr int kExitUsage = 2;
constexpr int kExitScorerError = 3;

int RunScoring(const ScoreCommand& command) {
  bool bank = command.action == Action::Bank;
  std::vector<ScoreJob> jobs = bank ? BankJobs(command.bank, command.type) : CommandJobs(command);
  if (jobs.empty()) {
    std::cerr << "examscore: no document to score\n";
    return kExitMissing;
  }
  bool batch = bank || jobs.size() > 1 || AnyFolder(command.documents);
  ScorerContext offices{"", OfficeWordStarter(), OfficeExcelStarter()};
  bool showProgress = jobs.size() > 1 && StandardErrorIsTerminal();
  int status = kExitScored;
  if (command.output == Output::Csv) std::cout << CsvHeader();
  auto score = [&](const ScoreJob& job) {
    ScoreReport report = ScoreOne(job, offices, command.explain);
    if (batch || command.output == Output::Csv) report.file = job.document.empty() ? job.criteria : job.document;
    return report;
  };
  auto print = [&](const ScoreReport& report) {
    if (showProgress) std::cerr << "\r\033[K" << std::flush;
    if (command.output == Output::Csv) std::cout << ReportCsv(report);
    if (command.output == Output::Json) std::cout << ReportJson(report);
    if (command.output == Output::Text) std::cout << (batch ? "\n" : "") << ReportText(report);
    std::cout << std::flush;
    if (report.error) status = kExitScorerError;
    if (report.documentMissing && status == kExitScored) status = kExitMissing;
  };
  auto progress = [&](size_t done) {
    if (showProgress && done < jobs.size()) std::cerr << "scored " << done << " of " << jobs.size() << std::flush;
  };
  ScoreAll(jobs, command.jobs, score, print, progress);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // An office that crashes under a batch must cost only its own document.
  IgnoreBrokenPipes();
  auto command = ParseScoreCommand(std::vector<std::string>(argv + 1, argv + argc));
  if (!command) {
    std::cerr << USAGE_TEXT << "Try 'examscore --help' for more information.\n";
    return kExitUsage;
  }
  switch (command->action) {
    case Action::Help: std::cout << USAGE_TEXT << "\n" << HELP_TEXT; return 0;
    case Action::Version: std::cout << "examscore " EXAMHOST_VERSION "\n"; return 0;
    case Action::Lint: return RunLint(*command);
    case Action::Draft: return RunDraft(*command);
    default: return RunScoring(*command);
  }
}
