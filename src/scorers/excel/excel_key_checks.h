#pragma once
// The one-key checks the title and inserted-row rules share: [section] key holds the expected value, the
// points key is [score] section_key and the message key is the key's own name. An absent integer key or
// an empty text key turns the check off, and a check that is off holds. The cell is read only when on.
#include <string>
#include <string_view>

#include "base/mbcs.h"
#include "scorers/excel/excel_rule_table.h"
#include "scorers/excel/excel_run.h"

// Whether every check of a family held, and the first that did not, for the family's bonus.
struct FamilyChecks {
  bool allHeld = true;
  std::string firstFailed;

  void Add(bool held, const std::string& rule) {
    if (!held && allHeld) firstFailed = rule + " failed";
    allHeld &= held;
  }
  std::string Read(std::string_view family) const {
    return allHeld ? "every " + std::string(family) + " check held" : firstFailed;
  }
};

// One check of `rule` on the cell at `where` ("A1").
inline bool CellRuleCheck(ExcelRun& run, std::string_view section, const ExcelCellRule& rule, std::string_view label,
                          ExcelCellReader& cell, const std::string& where) {
  std::string name = "[" + std::string(section) + "] " + std::string(rule.key);
  std::string points = std::string(section) + "_" + std::string(rule.key);
  std::string source = where + " " + std::string(rule.reads);
  if (rule.number) {
    int expected = run.Int(section, rule.key);
    if (expected == SCORE_ABSENT) return true;
    int value = rule.number(cell);
    return run.Check(value == expected, points, label, rule.key, 0,
                     {name, std::to_string(value), std::to_string(expected), source});
  }
  // The expected text is compared with its blanks at both ends removed.
  std::string expected(TrimBlanks(run.Text(section, rule.key)));
  if (expected.empty()) return true;
  std::string value = rule.text(cell);
  return run.Check(value == expected, points, label, rule.key, 0, {name, value, expected, source});
}

// Every format check of a family's table, in its order.
inline void CellRuleChecks(ExcelRun& run, std::string_view section, std::span<const ExcelCellRule> rules,
                           std::string_view label, ExcelCellReader& cell, const std::string& where,
                           FamilyChecks& family) {
  for (const ExcelCellRule& rule : rules)
    family.Add(CellRuleCheck(run, section, rule, label, cell, where), "[" + std::string(section) + "] " + std::string(rule.key));
}
