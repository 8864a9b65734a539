#pragma once
// The state of linting one criteria file, shared by the checks of each kind: the file, its findings,
// the message-text keys its checks need, and the points it can give.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/criteria_lint.h"
#include "authoring/lint_criteria_file.h"

// The points a criteria file can give at most, and the notes on points that no key of the file names.
struct AttainablePoints {
  double points = 0;
  std::vector<std::string> implicit;

  void Add(double value) { points += value > 0 ? value : 0; }
  // [score] key, or `absent` when the file lacks it (noted when that gives points).
  void AddScoreKey(const CriteriaFile& criteria, std::string_view key, int absent);
};

class LintRun {
 public:
  LintRun(std::string type, const CriteriaFile& criteria, std::string webRoot)
      : type(std::move(type)), criteria(criteria), webRoot(std::move(webRoot)), findings_(criteria.Unread()) {}

  const std::string type;
  const CriteriaFile& criteria;
  const std::string webRoot;

  void Add(int line, std::string_view section, std::string_view key, std::string text);
  // A finding on the line of [section] key (or of the section).
  void AddAt(std::string_view section, std::string_view key, std::string text);
  // A message-text key a present key needs; `user` names the first key that needs it.
  void NeedMessage(const std::string& message, const std::string& user) { neededMessages_.try_emplace(message, user); }
  const std::map<std::string, std::string>& NeededMessages() const { return neededMessages_; }
  // all_score against the points the file can give (`allScoreAbsent`: the scorer's value when absent).
  void CheckTotal(const AttainablePoints& attainable, int allScoreAbsent);

  std::vector<LintFinding> TakeFindings() { return std::move(findings_); }

 private:
  std::vector<LintFinding> findings_;
  std::map<std::string, std::string> neededMessages_;
};

std::string Quoted(std::string_view text);
bool IsIntegerText(std::string_view text);

// The checks of each kind, in the order the lint runs them.
void LintNamesAndForms(LintRun& run);  // unknown sections and keys, values not in the form their rule compares
void LintWord(LintRun& run);
void LintExcel(LintRun& run);
void LintWindows(LintRun& run);
void LintMessages(LintRun& run);  // the message-text file has the keys the checks need
