/*
 * Compares the first table of the selection with the criteria sections and turns the differences
 * into feedback items, points and explain records. RunTableRules reads the expected counts and
 * stops when there is no table; otherwise CheckTable compares the table's measures and counts,
 * then visits the cells row by row. A cell's attributes are read into texts, which CheckCellRule
 * compares with a row, column or cell section. The row and column flag sets are shared by these
 * checks: a failing cell sets a flag to 0, so row and column points can be added only after the
 * last cell.
 */
#include "scorers/word/word_table_rules.h"

#include "base/mbcs.h"
#include "base/texts.h"
#include "base/split_set.h"
#include "scorers/word/word_rule_table.h"

namespace {

// A check value of "1,3" gives the flags 1 and 3, both starting at 1.
FlagSet ReadFlagSet(const WordRuleRun& run, const char* section) {
  FlagSet flags;
  for (const std::string& member : SplitSet(run.Read(section, "check"), ',')) flags[member] = 1;
  return flags;
}

// False for a member that was not listed and also for one whose flag has dropped to 0. So once a
// cell of row 2 fails, the later cells of that row skip the row section and go on to the column
// and cell checks.
bool HasFlag(const FlagSet& flags, const std::string& member) {
  auto found = flags.find(member);
  return found != flags.end() && found->second == 1;
}

void AddItem(WordRuleRun& run, std::string_view text) {
  run.feedback += AnsiText(text);
  run.feedback += ITEM_END;
}

// The item for a table count that differs, with its --explain record.
void CheckCount(WordRuleRun& run, const char* key, std::string_view reads, int count, int expected,
                std::string_view item) {
  // Taken before the item is added, so that Explain receives the state from before this check.
  WordRuleRun::Mark before = run.Before();
  if (count != expected) AddItem(run, item);
  run.Explain(before, std::string("[table] ") + key + " (count)", reads, std::to_string(count),
              expected == SCORE_ABSENT ? "" : std::to_string(expected), count == expected);
}

// Adds the score of every row (then every column) that kept its flag.
void AddKeptScores(WordRuleRun& run, const FlagSet& flags, const char* section) {
  // Flags are visited in text order, so member "10" comes before "2".
  for (const auto& [member, flag] : flags) {
    WordRuleRun::Mark before = run.Before();
    if (flag == 1) run.AddScore(section, member + "_score");
    std::string cells = "every cell of " + std::string(section) + " " + member;
    run.Explain(before, "[" + std::string(section) + "] " + member + "_score", "",
                flag == 1 ? cells + " held" : "a cell of " + std::string(section) + " " + member + " failed",
                cells + " held", flag == 1);
  }
}

void CheckTable(WordRuleRun& run, WordTable& table, int expectedColumns, int expectedRows) {
  std::unique_ptr<WordRows> rows = table.Rows();
  std::unique_ptr<WordBorder> border = table.Borders()->Item(1);
  // Holds references only; rows and border above own the objects and must outlive the loop over
  // the measures.
  WordTableObjects objects{table, *rows, *border};
  for (const WordTableMeasure& measure : WordTableMeasures()) {
    int expected = run.ReadInt("table", measure.key, SCORE_ABSENT);
    // A measure without a key is skipped, unlike the two counts below. One that differs loses its
    // points but adds no feedback item.
    if (expected == SCORE_ABSENT) continue;
    int value = measure.read(objects);
    WordRuleRun::Mark before = run.Before();
    if (expected == value) run.AddScore("table", measure.score);
    run.Explain(before, "[table] " + std::string(measure.key), measure.reads, std::to_string(value),
                std::to_string(expected), expected == value);
  }

  FlagSet rowSet = ReadFlagSet(run, "row");
  FlagSet columnSet = ReadFlagSet(run, "column");
  std::set<std::string> cellSet = SplitSet(run.Read("cell", "check"), ',');

  // Made even when the key is absent, so an absent key always gives its item.
  CheckCount(run, "row", "Table.Rows.Count", rows->Count(), expectedRows, WORD_ROW_COUNT_WRONG);
  CheckCount(run, "column", "Table.Rows(1).Cells.Count", rows->Item(1)->Cells()->Count(), expectedColumns,
             WORD_COLUMN_COUNT_WRONG);

  // Word's collections count from 1. The cell count is asked for per row, so rows of different
  // lengths are walked correctly.
  for (int i = 1; i <= rows->Count(); ++i) {
    std::unique_ptr<WordCells> cells = rows->Item(i)->Cells();
    for (int j = 1; j <= cells->Count(); ++j) {
      CellAttributes attributes = ReadCellAttributes(*cells->Item(j));
      std::string row = std::to_string(i);
      std::string column = std::to_string(j);
      run.place = "cell " + row + "-" + column;
      // Remembered separately because CheckCellRule may clear the row's flag, after which rowSet
      // no longer tells that the rule ran on this cell.
      bool rowRuleRan = false;
      if (HasFlag(rowSet, row)) {
        CheckCellRule("row", row + "_", run, i, j, rowSet, columnSet, attributes);
        rowRuleRan = true;
      }
      if (HasFlag(columnSet, column)) {
        if (rowRuleRan) continue;  // a row rule wins over the column rule and the cell rule
        CheckCellRule("column", column + "_", run, i, j, rowSet, columnSet, attributes);
      }
      std::string cell = row + "-" + column;
      // Cell 2-3 is listed as "2-3" in the check key of [cell] and has its rules in section
      // [rc2-3], whose keys carry no prefix.
      if (cellSet.count(cell)) CheckCellRule("rc" + cell, "", run, i, j, rowSet, columnSet, attributes);
    }
  }
  // Cleared so that the row and column scores below are not tied to the last cell visited.
  run.place.clear();
  AddKeptScores(run, rowSet, "row");
  AddKeptScores(run, columnSet, "column");
}

}  // namespace

// The range, font and shading are fetched once and kept alive here while each attribute's read
// function uses them through references.
CellAttributes ReadCellAttributes(WordCell& cell) {
  std::unique_ptr<WordRange> range = cell.Range();
  std::unique_ptr<WordFont> font = range->Font();
  std::unique_ptr<WordShading> shading = cell.Shading();
  WordCellObjects objects{cell, *range, *font, *shading};
  CellAttributes attributes;
  for (const WordCellAttribute& attribute : WordCellAttributes())
    attributes[std::string(attribute.name)] = attribute.read(objects);
  return attributes;
}

bool RunTableRules(WordRuleRun& run, WordSelection& selection) {
  int expectedColumns = run.ReadInt("table", "column", SCORE_ABSENT);
  int expectedRows = run.ReadInt("table", "row", SCORE_ABSENT);
  std::unique_ptr<WordTables> tables = selection.Tables();
  if (tables->Count() == 0) {
    // The item needs both counts in the criteria; with only one of them or neither, a missing
    // table is passed over without feedback.
    if (expectedColumns != SCORE_ABSENT && expectedRows != SCORE_ABSENT) {
      WordRuleRun::Mark before = run.Before();
      AddItem(run, WORD_NO_TABLE);
      run.Explain(before, "[table] row, column", "Selection.Tables.Count", "no table", "a table", false);
    }
    return false;
  }
  CheckTable(run, *tables->Item(1), expectedColumns, expectedRows);
  return true;
}

// Compares every attribute that has an expected value and does not stop at the first difference,
// so one cell can give several items. Row 2 reads its expected values from keys starting with "2_"
// in [row].
void CheckCellRule(const std::string& section, const std::string& prefix, WordRuleRun& run, int i, int j,
                   FlagSet& rows, FlagSet& columns, const CellAttributes& attributes) {
  // Does nothing for a cell's own section, which has no flag and earns its points attribute by
  // attribute.
  auto clearFlag = [&] {
    if (section == "row") rows[std::to_string(i)] = 0;
    if (section == "column") columns[std::to_string(j)] = 0;
  };
  int checked = 0;
  for (const auto& [name, value] : attributes) {
    std::string expected = run.Read(section, prefix + name);
    std::string_view wanted = TrimBlanks(expected);
    // A missing or blank key means the attribute is not compared.
    if (wanted.empty()) continue;
    ++checked;
    WordRuleRun::Mark before = run.Before();
    std::string rule = "[" + section + "] " + prefix + name + " at cell " + std::to_string(i) + "-" + std::to_string(j);
    std::string_view reads = FindCellAttribute(name).reads;
    // Outer blanks are ignored on both sides, but the rest must match exactly: " 12 " equals "12",
    // while "12.0" does not.
    if (wanted == TrimBlanks(value)) {
      if (section == "rc" + std::to_string(i) + "-" + std::to_string(j)) run.AddScore(section, "score_" + name);
      run.Explain(before, rule, reads, std::string(TrimBlanks(value)), std::string(wanted), true);
      continue;
    }
    clearFlag();
    run.AddItem(Format(AnsiText(WORD_CELL_LABEL), i, j), name);
    run.Explain(before, rule, reads, std::string(TrimBlanks(value)), std::string(wanted), false);
  }
  // A section without expected values for this row or column proves nothing, so its flag is
  // cleared and its score is not earned.
  if (checked == 0) clearFlag();
}
