/*
 * Keeps the score and feedback of one question and reads the criteria for the rule functions. A
 * check takes a mark with Before, adds points or an item, and then calls Explain, which reports
 * what changed since the mark. The order matters, because a mark taken after the change would
 * report nothing.
 */
#include "scorers/excel/excel_run.h"

#include "base/message_file.h"
#include "scorers/check_observer.h"

ExcelRun::ExcelRun(const std::string& criteriaPath, IniFile messages, ExcelWorkbook& workbook,
                   ExcelWorksheet& sheet, ExcelRange& cells)
    : workbook(workbook), sheet(sheet), cells(cells), criteriaPath_(criteriaPath), messages_(std::move(messages)) {}

int ExcelRun::Int(std::string_view section, std::string_view key, int absent) const {
  return ReadIniInt(criteriaPath_, section, key, absent);
}

std::string ExcelRun::Text(std::string_view section, std::string_view key, size_t size) const {
  return ReadIniString(criteriaPath_, section, key, "", size);
}

void ExcelRun::AddPoints(std::string_view pointsKey, int absent) { AddPoints(Int("score", pointsKey, absent)); }

void ExcelRun::AddPoints(int points) {
  // Signed overflow is undefined in C++, so the sum is made unsigned and converted back:
  // 2147483647 plus 1 gives -2147483648.
  score_ = static_cast<int>(static_cast<unsigned>(score_) + static_cast<unsigned>(points));
}

std::string ExcelRun::Message(std::string_view key) const { return MessageText(messages_, key); }

void ExcelRun::AddItem(std::string_view text) {
  feedback_ += text;
  feedback_ += "<br>";
}

void ExcelRun::AddItem(std::string_view label, std::string_view messageKey) {
  feedback_ += label;
  // The label goes in without a break, so label and message form one item with a single "<br>".
  AddItem(Message(messageKey));
}

bool ExcelRun::Check(bool held, std::string_view pointsKey, std::string_view label, std::string_view messageKey,
                     int absentPoints, const Compared& compared) {
  Mark before = Before();
  if (held) {
    AddPoints(pointsKey, absentPoints);
  } else {
    AddItem(label, messageKey);
  }
  // A caller that names no rule gets the points key as the rule name, with empty values.
  Explain(before, compared.rule.empty() ? Compared{"[score] " + std::string(pointsKey), "", ""} : compared, held);
  return held;
}

void ExcelRun::Award(bool held, std::string_view pointsKey, const std::string& read, const std::string& expected,
                     int absentPoints) {
  Mark before = Before();
  if (held) AddPoints(pointsKey, absentPoints);
  Explain(before, {"[score] " + std::string(pointsKey), read, expected}, held);
}

void ExcelRun::Explain(const Mark& before, const Compared& compared, bool held) const {
  if (!CheckObserverSet()) return;
  // Subtracting as long long keeps the difference from overflowing. Feedback only grows, so the
  // marked length is a valid start for substr.
  ReportCheck({compared.rule, compared.source, compared.actual, compared.expected, held,
               static_cast<double>(static_cast<long long>(score_) - before.score), feedback_.substr(before.feedback)});
}
