// The table rules: every cell of the table area holds its expected text, cell formats follow the common
// format (exception cells their own), a row the candidate had to delete is gone; the border, shading and
// width checks of the same walk are in excel_table_borders.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/mbcs.h"
#include "base/texts.h"
#include "scorers/excel/excel_rule_table.h"
#include "scorers/excel/excel_rules.h"
#include "scorers/excel/excel_run.h"
#include "scorers/excel/excel_table_borders.h"
#include "scorers/excel/excel_values.h"
#include "base/split_set.h"

namespace {

// The format attributes, in the order of the table's common format (ExcelTableFormat).
constexpr size_t kAttributeCount = 6;
// The order of a row's feedback items.
constexpr std::array<std::string_view, kAttributeCount> kRowFeedbackOrder = {"size", "color", "bold",
                                                                             "italic", "font", "align"};

// Expected text per attribute; empty where the criteria give none.
using Format = std::array<std::string, kAttributeCount>;

Format ReadFormat(ExcelRun& run, const std::string& keyPrefix) {
  Format format;
  // With an empty prefix this reads the common keys such as "size"; with the prefix "B5_" it reads
  // "B5_size". The index a is the row position in ExcelTableFormat, which must therefore have at
  // least kAttributeCount rows.
  for (size_t a = 0; a < kAttributeCount; ++a)
    format[a] = run.Text("content", keyPrefix + std::string(ExcelTableFormat()[a].key));
  return format;
}

size_t AttributeIndex(std::string_view key) {
  for (size_t a = 0; a < kAttributeCount; ++a)
    if (ExcelTableFormat()[a].key == key) return a;
  // One past the last attribute means not found. AddRowFeedback indexes with the result unchecked,
  // so each name in kRowFeedbackOrder has to be a key of the table format.
  return kAttributeCount;
}

// The first difference a family of checks met, for --explain: "B5 Font.Size "11", expected "12"".
struct FirstDifference {
  std::string text;
  void Note(const std::string& where, std::string_view reads, const std::string& actual, const std::string& expected) {
    // Later differences are dropped, so the text names the first cell in walking order.
    if (text.empty()) text = where + " " + std::string(reads) + " \"" + actual + "\", expected \"" + expected + "\"";
  }
  std::string Read(const std::string& held) const { return text.empty() ? held : text; }
};

// What one row of the walk found: the attributes that broke the common format, and its last empty cell.
struct RowState {
  // The empty braces set all flags to false; a new RowState per row lets each row report its own
  // failures.
  std::array<bool, kAttributeCount> failed{};
  bool emptySeen = false;
  std::string lastEmptyAddress;
};

// Walks the table row by row and left to right, collecting failures in members, and awards points
// only after the last row. Feedback items arise at three levels: per cell for empty or undeleted
// content, per row for the common format, and once per table for differing texts.
class TableWalk {
 public:
  TableWalk(ExcelRun& run, int start, int end, int colStart, int colEnd)
      : run_(run), start_(start), end_(end), colStart_(colStart), colEnd_(colEnd),
        borders_(run, start, end, colStart, colEnd),
        common_(ReadFormat(run, "")),
        exceptions_(SplitSet(run.Text("content", "exception", 1024), ',')),
        deleteColumn_(run.Int("delete", "row")) {
    // Every exception cell gets an entry, even if it has no format keys of its own, so CheckCell
    // can rely on finding one.
    for (const std::string& address : exceptions_) exceptionFormats_[address] = ReadFormat(run, address + "_");
    // Starts true only if at least one common attribute is given. Without any, content_format is
    // not awarded, since nothing was asked for.
    formatHeld_ = std::any_of(common_.begin(), common_.end(), [](const std::string& v) { return !v.empty(); });
    // With no exception cells this starts as failed, which withholds both content_exception and
    // content_format_exception.
    exceptionFailed_ = exceptions_.empty();
    // The value of [delete] row is used as a column number: 3 means that column 3 is searched for
    // the content. Zero or less turns the search off.
    if (deleteColumn_ > 0) deleteContent_ = TrimBlanks(run.Text("delete", "content", 64));
  }

  void Walk() {
    for (int row = start_; row <= end_; ++row) {
      ExcelRun::Mark before = run_.Before();
      borders_.CheckRow(row);
      RowState state;
      for (int column = colStart_; column <= colEnd_; ++column) {
        // The left edge range already spans all the table's rows, so once per column is enough.
        if (row == start_) borders_.CheckLeftBorder(column);
        CheckCell(row, column, state);
      }
      // Has to follow the column loop, since it needs the complete set of failed attributes and
      // the last empty cell.
      AddRowFeedback(row, state);
      // Points come at the end of the table; a row reports the items it gave.
      bool clean = run_.Before().feedback == before.feedback;
      run_.Explain(before, {"[content] row " + std::to_string(row), clean ? "no item" : "the items below", "no item",
                            "row " + std::to_string(row) + " of the table"},
                   clean);
    }
    AddPoints();
  }

 private:
  void CheckCell(int row, int column, RowState& state) {
    auto cell = run_.cells.Item(row, column);
    borders_.CheckWidth(column, *cell);
    std::string text = CellText(*cell);
    // The first match ends the search, so at most one such item is given even if several rows hold
    // the text.
    if (deleteColumn_ > 0 && !deletedRowFound_ && column == deleteColumn_ && text == deleteContent_) {
      deletedRowFound_ = true;
      deletedRowAddress_ = CellAddress(row, column);
      run_.AddItem(AnsiText(EXCEL_ROW_NOT_DELETED));
    }
    std::string address = CellAddress(row, column);
    std::string expected(TrimBlanks(run_.Text("content", address)));
    // An absent key reads as an empty text, so a filled cell without a key counts as a difference.
    // The item for it comes once, at the end of the table.
    if (text != expected) {
      textHeld_ = false;
      textDifferences_.push_back({address, text, expected});
    }
    bool isException = exceptions_.contains(address);
    if (text.empty()) {
      // An empty cell is not checked for format. If it was expected to be empty, it costs nothing.
      if (!expected.empty()) CountEmptyCell(address, isException, state);
      return;
    }
    CheckFormat(*cell, address, isException ? &exceptionFormats_[address] : nullptr, state);
  }

  // An empty cell that should hold text breaks every attribute of its row's format.
  void CountEmptyCell(const std::string& address, bool isException, RowState& state) {
    state.emptySeen = true;
    state.lastEmptyAddress = address;
    run_.AddItem(AnsiText(EXCEL_TABLE_LABEL) + address + AnsiText(EXCEL_CELL_EMPTY));
    // Marking all attributes stops the common format comparisons for the rest of this row and
    // makes AddRowFeedback list each attribute the criteria give. This applies to an empty
    // exception cell too, although only its own award is lost below.
    state.failed.fill(true);
    if (isException) {
      exceptionFailed_ = true;
      exceptionDifference_.Note(address, "Range.Text", "", "a text");
    } else {
      formatHeld_ = false;
      formatDifference_.Note(address, "Range.Text", "", "a text");
    }
  }

  // An exception cell is held to its own format only; any other cell to the common format, each attribute
  // once per row.
  void CheckFormat(ExcelRange& cell, const std::string& address, const Format* exception, RowState& state) {
    // One reader for all attributes of the cell, so its font is fetched once at most.
    ExcelCellReader reader(cell);
    for (size_t a = 0; a < kAttributeCount; ++a) {
      // An exception cell without its own value for an attribute is not compared for it at all; it
      // does not fall back to the common format. For example, if B5 has only "B5_size", its colour
      // is left unchecked.
      bool byException = exception && !(*exception)[a].empty();
      bool byCommon = !exception && !state.failed[a] && !common_[a].empty();
      if (!byException && !byCommon) continue;
      const ExcelCellRule& rule = ExcelTableFormat()[a];
      std::string actual = CellValueText(rule, reader);
      if (byException && actual != (*exception)[a]) {
        // state.failed stays unchanged here, so a wrong exception cell loses points but adds no
        // item to the row's feedback.
        exceptionFailed_ = true;
        exceptionDifference_.Note(address, rule.reads, actual, (*exception)[a]);
      }
      if (byCommon && actual != common_[a]) {
        formatHeld_ = false;
        // Later cells of this row skip the attribute, so five cells in the wrong size still give
        // one item.
        state.failed[a] = true;
        formatDifference_.Note(address, rule.reads, actual, common_[a]);
      }
    }
  }

  void AddRowFeedback(int row, const RowState& state) {
    std::string prefix = RowName(row) + AnsiText(EXCEL_ROW_COLON);
    if (state.emptySeen) {
      prefix += AnsiText(EXCEL_EMPTY_CAUSE_BEFORE) + state.lastEmptyAddress + AnsiText(EXCEL_EMPTY_CAUSE_AFTER);
    }
    for (std::string_view key : kRowFeedbackOrder) {
      size_t a = AttributeIndex(key);
      // The second test is needed because an empty cell marks all six attributes. If only size and
      // font are given, the row then gets two items, size before font, in the feedback order and
      // not the table order.
      if (state.failed[a] && !common_[a].empty()) run_.AddItem(prefix + run_.Message(key));
    }
  }

  void AddPoints() {
    // With no column to search, no award is made or reported for the deletion.
    if (deleteColumn_ > 0) {
      std::string gone = "no row with \"" + deleteContent_ + "\" in column " + std::to_string(deleteColumn_);
      run_.Award(!deletedRowFound_, "content_delete",
                 deletedRowFound_ ? deletedRowAddress_ + " Range.Text \"" + deleteContent_ + "\"" : gone, gone);
    }
    const std::string exceptionsHeld = "every exception cell in its own format";
    run_.Award(!exceptionFailed_, "content_exception", exceptionDifference_.Read(exceptionsHeld), exceptionsHeld);
    borders_.AddShadingPoints();
    const std::string formatHeld = "every other cell in the common format";
    run_.Award(formatHeld_, "content_format", formatDifference_.Read(formatHeld), formatHeld);
    // A further award for having both formats right, considered only once the common format has
    // held.
    if (formatHeld_) {
      run_.Award(!exceptionFailed_, "content_format_exception", exceptionDifference_.Read(exceptionsHeld),
                 exceptionsHeld);
    }
    ExplainTextDifferences();
    borders_.AddBorderAndWidthPoints();
  }

  // content_content, naming the first cell whose text differs with both texts.
  void ExplainTextDifferences() {
    const std::string all = "every cell's text as [content] <cell>";
    if (textHeld_) {
      run_.Check(true, "content_content", AnsiText(EXCEL_TABLE_LABEL), "content", 0,
                 {"[content] <cell>", all, all, "Range.Text of every table cell"});
      return;
    }
    const TextDifference& first = textDifferences_.front();
    // With three differing cells the text reads " (and 2 more cells differ)"; with one, nothing is
    // added.
    std::string more = textDifferences_.size() > 1
                           ? " (and " + std::to_string(textDifferences_.size() - 1) + " more cells differ)"
                           : "";
    // This single check adds the one feedback item for all differing texts.
    run_.Check(false, "content_content", AnsiText(EXCEL_TABLE_LABEL), "content", 0,
               {"[content] " + first.address, first.actual + more, first.expected, first.address + " Range.Text"});
    for (size_t i = 1; i < textDifferences_.size(); ++i) {
      const TextDifference& other = textDifferences_[i];
      // Note takes its mark at this moment, so these cells are reported with zero points and no
      // feedback of their own.
      run_.Note({"[content] " + other.address, other.actual, other.expected, other.address + " Range.Text"}, false);
    }
  }

  ExcelRun& run_;
  int start_, end_, colStart_, colEnd_;
  // Built from the same run, so its items and points go to the same feedback and score as those of
  // the walk.
  TableBorderChecks borders_;
  Format common_;
  std::set<std::string> exceptions_;
  std::map<std::string, Format> exceptionFormats_;
  int deleteColumn_;
  std::string deleteContent_;
  struct TextDifference {
    std::string address, actual, expected;
  };
  // Filled in walking order; the first entry is the one reported with the item.
  std::vector<TextDifference> textDifferences_;
  FirstDifference formatDifference_, exceptionDifference_;
  std::string deletedRowAddress_;
  bool textHeld_ = true;
  // The constructor replaces this start value and that of exceptionFailed_, depending on which
  // criteria are present.
  bool formatHeld_ = false;
  bool exceptionFailed_ = false;
  bool deletedRowFound_ = false;
};

}  // namespace

void ScoreTable(ExcelRun& run) {
  int start = run.Int("content", "start");
  int end = run.Int("content", "end");
  int colStart = run.Int("content", "col_start");
  int colEnd = run.Int("content", "col_end");
  // Reversed bounds end the family without items or points. Equal bounds are valid and mean a
  // single row or column.
  if (end < start || colStart > colEnd) return;
  TableWalk(run, start, end, colStart, colEnd).Walk();
}
