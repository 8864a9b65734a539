// The inserted-row rules: text, merge, alignment and font of one cell of a row the candidate inserted.
#include "base/mbcs.h"
#include "base/texts.h"
#include "scorers/excel/excel_key_checks.h"
#include "scorers/excel/excel_rules.h"
#include "scorers/excel/excel_values.h"

namespace {

// The cell itself, then the merged cells right of it up to and including column merge_num.
int InsertMergeCount(ExcelRun& run, ExcelRange& cell, int row, int column, int mergeNum) {
  int count = cell.MergeCells() == -1;
  for (int j = column + 1; j <= mergeNum; ++j) count += run.cells.Item(row, j)->MergeCells() == -1;
  return count;
}

}  // namespace

void ScoreInsertedRow(ExcelRun& run) {
  int row = run.Int("insert", "row_num");
  int column = run.Int("insert", "col_num");
  auto cell = run.cells.Item(row, column);
  std::string where = CellName(row, column);
  std::string label = run.Text("insert", "msg");
  if (label.empty()) label = AnsiText(EXCEL_INSERT_LABEL);
  FamilyChecks family;

  // A wrong text means the row is not there at all: nothing else of it is scored.
  if (std::string expected(TrimBlanks(run.Text("insert", "content"))); !expected.empty()) {
    std::string text = CellText(*cell);
    if (!run.Check(text == expected, "insert_content", label, "content", 0,
                   {"[insert] content", text, expected, where + " Range.Text"}))
      return;
  }
  if (run.Int("insert", "merge") == -1) {
    int mergeNum = CappedCount(run.Int("insert", "merge_num"));
    int count = InsertMergeCount(run, *cell, row, column, mergeNum);
    family.Add(run.Check(count == mergeNum, "insert_merge", label, "cell_merge", 0,
                         {"[insert] merge_num (merged cells)", std::to_string(count), std::to_string(mergeNum),
                          "Range.MergeCells from " + where + " to column merge_num"}),
               "[insert] merge");
  } else {
    run.Award(true, "insert_merge", "[insert] merge is not -1", "given without a check");
  }
  ExcelCellReader reader(*cell);
  CellRuleChecks(run, "insert", ExcelInsertRules(), label, reader, where, family);
  run.Award(family.allHeld, "insert", family.Read("inserted-row"), "every inserted-row check held", 1);
}
