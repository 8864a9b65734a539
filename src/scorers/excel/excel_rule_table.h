#pragma once
// The Excel scorer's rule table: every criteria key the Excel rules read, what each compares with and
// how. The rules run from it, and so do examscore's lint, draft and --explain.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "automation/excel_session.h"
#include "scorers/criteria_key.h"

// One cell of the sheet; its font is fetched once, when a rule first needs it.
class ExcelCellReader {
 public:
  explicit ExcelCellReader(ExcelRange& cell) : cell(cell) {}
  ExcelFont& Font();

  ExcelRange& cell;

 private:
  std::unique_ptr<ExcelFont> font_;
};

// A format value of one cell compared with the key of its name. The key is also its [msg] key; in [title]
// and [insert] its points key is [score] <section>_<key>.
struct ExcelCellRule {
  std::string_view key;
  KeyForm form;
  std::string_view reads;
  int (*number)(ExcelCellReader& cell);        // a value compared as a number, or null
  std::string (*text)(ExcelCellReader& cell);  // a value compared as text, when `number` is null
};

// The value in the form the criteria write it.
std::string CellValueText(const ExcelCellRule& rule, ExcelCellReader& cell);

// The title cell's format checks, in the order they run.
std::span<const ExcelCellRule> ExcelTitleRules();
// The inserted-row cell's format checks, in the order they run.
std::span<const ExcelCellRule> ExcelInsertRules();
// The table's common format (and each exception cell's own): every value compared as text.
std::span<const ExcelCellRule> ExcelTableFormat();

// A value Chart.Type can report: Excel's legacy chart type constants, and the types the office backend
// maps charts it cannot name otherwise to.
struct ExcelChartTypeName {
  int type;
  std::string_view name;
};
std::span<const ExcelChartTypeName> ExcelChartTypes();

// Every key of an Excel criteria file, in the order of the reference.
const std::vector<CriteriaKey>& ExcelCriteriaKeys();
