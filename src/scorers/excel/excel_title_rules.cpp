// The title rules: merge, text, alignment and font of the table's title cell.
#include "base/mbcs.h"
#include "base/texts.h"
#include "scorers/excel/excel_key_checks.h"
#include "scorers/excel/excel_rules.h"
#include "scorers/excel/excel_values.h"

namespace {

// Merged cells from the title cell's column up to, not including, merge_num, then the title cell once
// more; so with the title in column 1 a merge over columns 1 to merge_num - 1 counts merge_num.
int TitleMergeCount(ExcelRun& run, ExcelRange& title, int row, int column, int mergeNum) {
  int count = 0;
  for (int j = column; j < mergeNum; ++j) count += run.cells.Item(row, j)->MergeCells() == -1;
  return count + (title.MergeCells() == -1);
}

}  // namespace

void ScoreTitle(ExcelRun& run) {
  const std::string rowLabel = AnsiText(EXCEL_TITLE_ROW_LABEL);
  const std::string label = AnsiText(EXCEL_TITLE_LABEL);
  int row = run.Int("title", "row_num");
  int column = run.Int("title", "col_num");
  auto title = run.cells.Item(row, column);
  std::string where = CellName(row, column);
  FamilyChecks family;

  if (run.Int("title", "merge") == -1) {
    int mergeNum = CappedCount(run.Int("title", "merge_num"));
    int count = TitleMergeCount(run, *title, row, column, mergeNum);
    family.Add(run.Check(count == mergeNum, "title_merge", rowLabel, "cell_merge", 0,
                         {"[title] merge_num (merged cells)", std::to_string(count), std::to_string(mergeNum),
                          "Range.MergeCells from " + where + " to the column before merge_num, and " + where}),
               "[title] merge");
  }
  // The title text is always compared, so an absent key expects an empty (or blank) title cell.
  std::string text = CellText(*title), expected(TrimBlanks(run.Text("title", "content")));
  family.Add(run.Check(text == expected, "title_content", rowLabel, "title", 0,
                       {"[title] content", text, expected, where + " Range.Text"}),
             "[title] content");
  ExcelCellReader cell(*title);
  CellRuleChecks(run, "title", ExcelTitleRules(), label, cell, where, family);
  run.Award(family.allHeld, "title", family.Read("title"), "every title check held");
}
