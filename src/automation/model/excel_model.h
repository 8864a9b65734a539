#pragma once
// An in-memory workbook for the Excel scorer's tests: one active worksheet (cells with their text and
// format, merged areas, border lines, column widths) and an optional active chart. Test code builds it in
// a few lines; excel_model_session.h serves it through ExcelSession with the values Excel would report.
// Texts are in the ANSI code page, like everything the scorer reads.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "automation/excel_session.h"

// The sheet size of an .xls workbook; addresses beyond it are rejected.
inline constexpr int EXCEL_MODEL_ROWS = 65536;
inline constexpr int EXCEL_MODEL_COLUMNS = 256;

// A cell address such as "B5" or "AA12" as (row, column); nullopt when it is not a valid address.
std::optional<std::pair<int, int>> ParseExcelAddress(std::string_view address);

// The stored values of Excel's objects, named and started as in excel_members.h: those of a cell Excel
// never formatted, and of a new column chart.
OFFICE_VALUES(ExcelFont)
OFFICE_VALUES(ExcelInterior)
OFFICE_VALUES(ExcelBorder)
OFFICE_VALUES(ExcelRange)
OFFICE_VALUES(ExcelSeries)
OFFICE_VALUES(ExcelChartTitle)
OFFICE_VALUES(ExcelChart)

struct ExcelCellModel {
  std::string text;
  ExcelFontValues font;
  ExcelInteriorValues interior;
  int horizontalAlignment = ExcelRangeValues{}.HorizontalAlignment;
  int verticalAlignment = ExcelRangeValues{}.VerticalAlignment;
};

// A rectangle of cells, bounds included.
struct ExcelArea {
  int top = 1;
  int left = 1;
  int bottom = 1;
  int right = 1;
};

class ExcelSheetModel {
 public:
  friend struct ModelFile;
  // Default column width in points (8.43 characters of the default font).
  static inline const double kDefaultWidth = ExcelRangeValues{}.Width;

  // The cell at "B5" or at (row, column), created on first use. Every created cell is in the used range.
  ExcelCellModel& Cell(std::string_view address);
  ExcelCellModel& Cell(int row, int column);
  // The cell as read; a cell never created has the default format and no text.
  const ExcelCellModel& CellAt(int row, int column) const;

  // Merges the area between two addresses; every cell in it reports MergeCells.
  void Merge(std::string_view first, std::string_view last);
  bool IsMerged(int row, int column) const;

  // The line along one edge (EXCEL_EDGE_*) of a cell; no line until it is drawn. A line is shared with the
  // neighbour on that side, so the bottom line of B4 is the top line of B5, as in Excel.
  ExcelBorderValues& Border(std::string_view address, int edge);
  ExcelBorderValues LineAt(int row, int column, int edge) const;
  // Draws `line` on every edge of every cell between two addresses (Excel's "all borders").
  void Grid(std::string_view first, std::string_view last, const ExcelBorderValues& line);

  void SetColumnWidth(int column, double points);
  double ColumnWidth(int column) const;

  // The rectangle from the first to the last created cell; A1 alone on an empty sheet.
  ExcelArea UsedArea() const;

 private:
  // Key of a line: (row, column, vertical). A horizontal line (row, column) runs above that cell, a vertical
  // one along its left side.
  using LineKey = std::tuple<int, int, bool>;
  static LineKey KeyOf(int row, int column, int edge);

  std::map<std::pair<int, int>, ExcelCellModel> cells_;
  std::vector<ExcelArea> merged_;
  std::map<LineKey, ExcelBorderValues> lines_;
  std::map<int, double> widths_;
};

struct ExcelChartModel : ExcelChartValues {
  std::vector<ExcelSeriesValues> series;
  ExcelChartTitleValues title;
};

struct ExcelWorkbookModel {
  ExcelSheetModel sheet;
  std::optional<ExcelChartModel> activeChart;
};
