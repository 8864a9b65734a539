#pragma once
// Scoring many questions: the documents of the command (files, or every file of a folder) against one
// criteria file, or every question of a bank; N at a time, each scorer call with its own Office.
#include <functional>
#include <string>
#include <vector>

#include "command_line.h"
#include "score_report.h"
#include "scorers/scorer_entry.h"

struct ScoreJob {
  std::string type;
  std::string document;  // as shown (native form); empty for windows
  std::string criteria;  // as shown
  std::string webRoot;   // inside form, ending in a backslash
};

// The jobs of a word/excel/windows command, in the order given (a folder's files sorted by name).
std::vector<ScoreJob> CommandJobs(const ScoreCommand& command);
// The questions of a bank: operation/<rid>/<type>/<entry> whose score/<type>/<stem>.ini exists, sorted.
std::vector<ScoreJob> BankJobs(const std::string& webRoot, const std::string& type);

// Scores one job; `explain` collects its checks into the report.
ScoreReport ScoreOne(const ScoreJob& job, const ScorerContext& offices, bool explain);

// Scores every job with `jobs` workers and hands each report to `print` in job order, as soon as it and
// all before it are done. `progress` is called after each report with the count done so far.
void ScoreAll(const std::vector<ScoreJob>& jobs, int workers, const std::function<ScoreReport(const ScoreJob&)>& score,
              const std::function<void(const ScoreReport&)>& print, const std::function<void(size_t)>& progress);
