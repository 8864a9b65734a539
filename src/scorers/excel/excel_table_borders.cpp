/*
 * Checks the table's edges, the shading of listed rows and the column widths while the table walk
 * visits rows and cells. The constructor reads the expected values, the check methods clear flags
 * or record failed columns, and the two methods that add points turn this state into awards, so
 * they must run after the last row. Top and left edges share the same three border flags, so one
 * difference anywhere settles that property for the whole table. The first difference of each kind
 * is kept as text for the explanation.
 */
#include "scorers/excel/excel_table_borders.h"

#include <algorithm>

#include "base/texts.h"
#include "scorers/excel/excel_values.h"
#include "base/split_set.h"

namespace {

// An integer key as the criteria wrote it, "(absent)" when absent.
std::string KeyText(int value) { return value == SCORE_ABSENT ? "(absent)" : std::to_string(value); }

}  // namespace

// A border flag starts true only when its key is present. An absent key therefore turns its
// comparisons off and also keeps content_border from being awarded. In the same way, shading
// starts as failed when no exception rows are listed.
TableBorderChecks::TableBorderChecks(ExcelRun& run, int start, int end, int colStart, int colEnd)
    : run_(run),
      start_(start),
      end_(end),
      colEnd_(colEnd),
      color_(run.Text("content", "border_color")),
      width_(run.Int("content", "width")),
      lineStyle_(run.Int("content", "line_style")),
      colourHeld_(!color_.empty()),
      weightHeld_(width_ != SCORE_ABSENT),
      lineHeld_(lineStyle_ != SCORE_ABSENT),
      exceptionRows_(SplitSet(run.Text("content", "exception_row"), ',')),
      shadingFailed_(exceptionRows_.empty()) {
  // Only columns that have a width key enter the map, so CheckWidth passes over the others. The
  // width stays text, as it is compared in that form.
  for (int column = colStart; column <= colEnd; ++column) {
    std::string width = run.Text("content", std::string(1, ColumnLetter(column)) + "_width");
    if (!width.empty()) columnWidths_[column] = width;
  }
}

void TableBorderChecks::CheckRow(int row) {
  // The range begins at column A, whatever the table's first column is.
  auto rowRange = run_.sheet.Range(CellAddress(row, 1), CellAddress(row, colEnd_));
  const std::string label = AnsiText(EXCEL_TABLE_BORDER_LABEL);
  auto top = rowRange->Borders()->Item(EXCEL_EDGE_TOP);
  std::string edge = "top edge of " + CellAddress(row, 1) + ":" + CellAddress(row, colEnd_);
  // Testing the flag first means that a wrong line style is reported at the first row showing it
  // and not again for later rows. The two checks below work the same way.
  if (lineHeld_ && top->LineStyle() != lineStyle_) {
    lineHeld_ = false;
    NoteBorder(edge, "Border.LineStyle", std::to_string(top->LineStyle()), std::to_string(lineStyle_));
    run_.AddItem(label, "line_style");
  }
  if (weightHeld_ && top->Weight() != width_) {
    weightHeld_ = false;
    NoteBorder(edge, "Border.Weight", std::to_string(top->Weight()), std::to_string(width_));
    run_.AddItem(label, "width");
  }
  if (colourHeld_ && ColorText(top->Color()) != color_) {
    colourHeld_ = false;
    NoteBorder(edge, "Border.Color", ColorText(top->Color()), color_);
    run_.AddItem(label, "color");
  }
  // The set holds texts, so the row number is turned into text for the lookup; an entry written
  // "05" does not match row 5.
  if (exceptionRows_.contains(std::to_string(row))) CheckShading(row, *rowRange);
}

void TableBorderChecks::CheckShading(int row, ExcelRange& rowRange) {
  auto interior = rowRange.Interior();
  std::string prefix = "row_" + std::to_string(row);
  std::string colorIndex = run_.Text("content", prefix + "_colorindex");
  // An absent key skips the comparison. No flag stops later rows here, so each exception row gets
  // its own items, unlike the borders.
  if (!colorIndex.empty() && std::to_string(interior->ColorIndex()) != colorIndex) {
    shadingFailed_ = true;
    NoteShading(row, "Interior.ColorIndex", std::to_string(interior->ColorIndex()), colorIndex);
    run_.AddItem(RowName(row) + AnsiText(EXCEL_SHADING_COLOR_WRONG));
  }
  std::string pattern = run_.Text("content", prefix + "_pattern");
  if (!pattern.empty() && std::to_string(interior->Pattern()) != pattern) {
    shadingFailed_ = true;
    NoteShading(row, "Interior.Pattern", std::to_string(interior->Pattern()), pattern);
    run_.AddItem(RowName(row) + AnsiText(EXCEL_SHADING_PATTERN_WRONG));
  }
}

void TableBorderChecks::CheckLeftBorder(int column) {
  // The range starts one row above the table: for start 5 it begins at row 4. For start 1 it stays
  // at row 1, as Excel has no row 0.
  auto columnRange = run_.sheet.Range(CellAddress(std::max(start_ - 1, 1), column), CellAddress(end_, column));
  auto left = columnRange->Borders()->Item(EXCEL_EDGE_LEFT);
  std::string edge = "left edge of " + CellAddress(std::max(start_ - 1, 1), column) + ":" + CellAddress(end_, column);
  if (colourHeld_ && ColorText(left->Color()) != color_) {
    // No feedback item is added for a left edge. Because the flag is shared with CheckRow, the top
    // edges of later rows are not compared for this property either, so the loss shows only in the
    // award and its explanation.
    colourHeld_ = false;
    NoteBorder(edge, "Border.Color", ColorText(left->Color()), color_);
  }
  if (lineHeld_ && left->LineStyle() != lineStyle_) {
    lineHeld_ = false;
    NoteBorder(edge, "Border.LineStyle", std::to_string(left->LineStyle()), std::to_string(lineStyle_));
  }
  if (weightHeld_ && left->Weight() != width_) {
    weightHeld_ = false;
    NoteBorder(edge, "Border.Weight", std::to_string(left->Weight()), std::to_string(width_));
  }
}

void TableBorderChecks::CheckWidth(int column, ExcelRange& cell) {
  auto expected = columnWidths_.find(column);
  // A column that has failed once is skipped from then on, which gives one item per column
  // although this runs for every cell.
  if (expected == columnWidths_.end() || failedColumns_.contains(column)) return;
  std::string width = WidthText(cell.Width());
  if (width == expected->second) return;
  // Tested before the insert below, so the text is set by the first failing column only.
  if (failedColumns_.empty()) {
    widthDifference_ = "column " + std::string(1, ColumnLetter(column)) + " Range.Width \"" + width + "\", expected \"" +
                       expected->second + "\"";
  }
  failedColumns_.insert(column);
  run_.AddItem(ColumnLetter(column) + AnsiText(EXCEL_COLUMN_AFTER), "width");
}

void TableBorderChecks::NoteBorder(const std::string& edge, std::string_view reads, const std::string& actual,
                                   const std::string& expected) {
  if (borderDifference_.empty())
    borderDifference_ = edge + " " + std::string(reads) + " \"" + actual + "\", expected \"" + expected + "\"";
}

void TableBorderChecks::NoteShading(int row, std::string_view reads, const std::string& actual,
                                    const std::string& expected) {
  if (shadingDifference_.empty()) {
    shadingDifference_ = "row " + std::to_string(row) + " " + std::string(reads) + " \"" + actual + "\", expected \"" +
                         expected + "\"";
  }
}

void TableBorderChecks::AddShadingPoints() {
  // Without exception rows the points are never given.
  const std::string expected = "every row of [content] exception_row with its shading";
  // Three outcomes: no rows listed, all listed rows held, or the first difference found. In the
  // first case shadingFailed_ has been true since construction, so the award is refused.
  std::string read = exceptionRows_.empty() ? "no [content] exception_row"
                     : shadingDifference_.empty() ? expected : shadingDifference_;
  run_.Award(!shadingFailed_, "content_exception_row", read, expected);
}

void TableBorderChecks::AddBorderAndWidthPoints() {
  bool bordersHeld = lineHeld_ && colourHeld_ && weightHeld_;
  std::string expected = "every table edge with border_color " + (color_.empty() ? "(absent)" : color_) + ", width " +
                         KeyText(width_) +
                         ", line_style " + KeyText(lineStyle_);
  // Flags can be false without any difference noted, namely when a key was absent from the start;
  // the explanation then says so instead of showing an empty text.
  std::string read = bordersHeld ? expected : borderDifference_.empty() ? "a border key is missing" : borderDifference_;
  run_.Award(bordersHeld, "content_border", read, expected);
  const std::string widths = "every column with its <letter>_width";
  // Columns without a width key cannot fail, so a table with no width keys at all gets these
  // points.
  run_.Award(failedColumns_.empty(), "content_width", failedColumns_.empty() ? widths : widthDifference_, widths);
}
