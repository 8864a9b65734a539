#pragma once
// The state of scoring one Excel question: the criteria file, the message texts, the running score, the
// feedback collected so far and the Excel objects every rule family reads.
#include <cstddef>
#include <string>
#include <string_view>

#include "base/ini_file.h"
#include "automation/excel_session.h"

// What a check compared, for --explain: the rule's name, the value read, the value expected, and where
// the value was read and which Excel value it is ("B5 Range.Text").
struct ExcelCompared {
  std::string rule;
  std::string actual;
  std::string expected;
  std::string source = {};
};

class ExcelRun {
 public:
  ExcelRun(const std::string& criteriaPath, IniFile messages, ExcelWorkbook& workbook, ExcelWorksheet& sheet,
           ExcelRange& cells);

  // Criteria keys. Texts are cut to size - 1 characters; absent texts are empty.
  int Int(std::string_view section, std::string_view key, int absent = SCORE_ABSENT) const;
  std::string Text(std::string_view section, std::string_view key, size_t size = 128) const;
  bool On(std::string_view section, std::string_view key) const { return Int(section, key) != SCORE_ABSENT; }

  // Adds [score] `pointsKey` to the running score.
  void AddPoints(std::string_view pointsKey, int absent = 0);
  // Adds a number of points; the score wraps as a 32-bit integer would.
  void AddPoints(int points);

  std::string Message(std::string_view key) const;
  // Appends text + "<br>".
  void AddItem(std::string_view text);
  // Appends label + the message text of `messageKey` + "<br>".
  void AddItem(std::string_view label, std::string_view messageKey);

  using Compared = ExcelCompared;

  // One check: when it held adds its points, else appends its item. Returns `held`.
  bool Check(bool held, std::string_view pointsKey, std::string_view label, std::string_view messageKey,
             int absentPoints = 0, const Compared& compared = {});
  // Adds [score] `pointsKey` when `held`; no item either way. `read` says what was found (the first check
  // that failed, or that every one held), `expected` what the points ask for.
  void Award(bool held, std::string_view pointsKey, const std::string& read, const std::string& expected,
             int absentPoints = 0);

  // For --explain: Before() marks the score and feedback before a check, Explain() reports the check with
  // the points and the items it gave since then.
  struct Mark {
    int score;
    size_t feedback;
  };
  Mark Before() const { return {score_, feedback_.size()}; }
  void Explain(const Mark& before, const Compared& compared, bool held) const;
  // Reports a comparison whose points and item a check reported before it gives (a further cell that
  // differs, say).
  void Note(const Compared& compared, bool held) const { Explain(Before(), compared, held); }

  int Score() const { return score_; }
  const std::string& Feedback() const { return feedback_; }

  ExcelWorkbook& workbook;
  ExcelWorksheet& sheet;
  ExcelRange& cells;

 private:
  std::string criteriaPath_;
  IniFile messages_;
  int score_ = 0;
  std::string feedback_;
};
