#pragma once
// What examscore prints for one scored question.
#include <optional>
#include <string>
#include <vector>

#include "scorers/check_observer.h"

struct ScoreReport {
  std::string type;
  int result = 0;
  int maximum = 0;
  int achieved = 0;
  std::string rs;
  std::string msg;  // UTF-8
  std::optional<std::string> error;
  std::string file;                 // batch scoring: the document (or criteria file) as given
  std::vector<CheckRecord> checks;  // --explain: every check, texts in UTF-8
  bool documentMissing = false;
};

// One JSON object on one line: file (when set), type, result, maximum, achieved, rs, msg, error (after an
// error) and checks (an array, with --explain: rule, source, read, expected, held, points, item).
std::string ReportJson(const ScoreReport& report);

// The same as "name: value" lines, then the feedback items one per line (without their "<br>"), then the
// checks one per line.
std::string ReportText(const ScoreReport& report);

// CSV: the header line, and one row per report (file, type, result, maximum, achieved, rs, msg, error).
std::string CsvHeader();
std::string ReportCsv(const ScoreReport& report);

// One check as a line: rule, where and which value was read, the value read, the value expected, points,
// and the feedback item it gave.
std::string CheckLine(const CheckRecord& check);
