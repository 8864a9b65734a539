/*
 * Plays a running Excel over the workbooks of an ExcelModelOffice, whose sheets and charts it only
 * reads. The starter makes a ModelExcel, from which a caller goes on to the workbooks, one
 * workbook, its sheet or chart, and then ranges with their fonts, fills and borders, each step
 * returning a new small object. These objects share one Instance and check it through Live(), so
 * that after Quit they throw instead of answering. They hold plain references into the office's
 * workbooks. Opening, closing and ending are recorded in the office's log and running count.
 */
#include "automation/model/excel_model_session.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "automation/excel_area.h"
#include "automation/excel_session.h"
#include "automation/office_collection.h"

namespace {

// One running instance: what it has open and whether it has quit.
struct Instance {
  // Sheets, ranges and charts keep bare references into office->workbooks; this pointer, reached
  // through the Instance they share, keeps those workbooks in memory even if the caller lets go of
  // the office.
  std::shared_ptr<ExcelModelOffice> office;
  std::vector<std::string> open;
  bool ended = false;

  void Log(const std::string& entry) { office->log.push_back(entry); }
  // Takes the path by value because callers pass open.front(): erase overwrites or destroys that
  // element, and Log still needs the text afterwards. One call removes one entry, so a path opened
  // twice takes two calls. A path that is not open is ignored without a log entry.
  void CloseWorkbook(std::string path) {
    auto found = std::find(open.begin(), open.end(), path);
    if (found == open.end()) return;
    open.erase(found);
    Log("close " + path);
  }
  // Must run once per instance, or the running count would drop too far. Quit comes here through
  // Live(), which throws once ended is set, and the destructor of ModelExcel tests ended itself.
  void End() {
    ended = true;
    --office->running;
    Log("quit");
  }
};

// Base of every object of an instance: a call after Quit fails, as on a dead Excel.
class ModelObject {
 public:
  explicit ModelObject(std::shared_ptr<Instance> instance) : instance_(std::move(instance)) {}

 protected:
  Instance& Live() const {
    if (instance_->ended) throw AutomationError("Excel has quit");
    return *instance_;
  }
  // Makes no check for an ended instance, so methods call Live() before they hand this to a child
  // object.
  const std::shared_ptr<Instance>& Shared() const { return instance_; }

 private:
  std::shared_ptr<Instance> instance_;
};

// What a read of a range whose cells disagree reports: an empty text, or EXCEL_MIXED.
template <typename Value>
Value Mixed() {
  // Decided at compile time, because the number cannot be cast to a string. A double property gets
  // the same number as a double.
  if constexpr (std::is_same_v<Value, std::string>) {
    return std::string();
  } else {
    return static_cast<Value>(EXCEL_MIXED);
  }
}

// An object whose properties are stored per cell (or per cell edge) and read over a range of cells: the
// value they all share, else the mixed value.
template <typename Values>
class OverCells : protected ModelObject {
 public:
  using Cell = std::function<Values(int row, int column)>;
  OverCells(std::shared_ptr<Instance> instance, ExcelArea cells, Cell cell)
      : ModelObject(std::move(instance)), cells_(cells), cell_(std::move(cell)) {}

 protected:
  template <typename Value>
  Value Read(Value Values::*field) const {
    Live();
    // cell_ returns a whole Values object, and the lambda's deduced return type copies the one
    // field out before that temporary is gone. Nothing is cached, so a change to the model shows
    // in the next read.
    return Uniform(cells_, [&](int r, int c) { return cell_(r, c).*field; }, Mixed<Value>());
  }

 private:
  ExcelArea cells_;
  Cell cell_;
};

class ModelFont : public ExcelFont, OverCells<ExcelFontValues> {
 public:
  // The lambda captures the sheet itself, not the parameter, so it stays valid after the
  // constructor returns, for as long as the sheet exists.
  ModelFont(std::shared_ptr<Instance> instance, const ExcelSheetModel& sheet, ExcelArea area)
      : OverCells(std::move(instance), area,
                  [&sheet](int r, int c) { return sheet.CellAt(r, c).font; }) {}
  OFFICE_READ_PROPERTIES(ExcelFont)
};

class ModelInterior : public ExcelInterior, OverCells<ExcelInteriorValues> {
 public:
  ModelInterior(std::shared_ptr<Instance> instance, const ExcelSheetModel& sheet, ExcelArea area)
      : OverCells(std::move(instance), area,
                  [&sheet](int r, int c) { return sheet.CellAt(r, c).interior; }) {}
  OFFICE_READ_PROPERTIES(ExcelInterior)
};

class ModelBorder : public ExcelBorder, OverCells<ExcelBorderValues> {
 public:
  // Unlike font and interior, a border is compared only over the cells that EdgeCells picks for
  // the edge, and the edge is captured by value because the lambda outlives the parameter.
  ModelBorder(std::shared_ptr<Instance> instance, const ExcelSheetModel& sheet, ExcelArea area, int edge)
      : OverCells(std::move(instance), EdgeCells(area, edge),
                  [&sheet, edge](int r, int c) { return sheet.LineAt(r, c, edge); }) {}
  OFFICE_READ_PROPERTIES(ExcelBorder)
};

class ModelBorders : public ExcelBorders, ModelObject {
 public:
  ModelBorders(std::shared_ptr<Instance> instance, const ExcelSheetModel& sheet, ExcelArea area)
      : ModelObject(std::move(instance)), sheet_(sheet), area_(area) {}
  std::unique_ptr<ExcelBorder> Item(int edge) override {
    Live();
    // Both bounds are valid edges. The check comes before the ModelBorder is made, so EdgeCells
    // and LineAt see only edges in this range.
    if (edge < EXCEL_EDGE_LEFT || edge > EXCEL_EDGE_RIGHT) {
      throw AutomationError("no border " + std::to_string(edge));
    }
    return std::make_unique<ModelBorder>(Shared(), sheet_, area_, edge);
  }

 private:
  const ExcelSheetModel& sheet_;
  ExcelArea area_;
};

// What a range counts. Only Count() looks at it; cell access, texts and formats work on the same
// area in each view.
enum class View { kCells, kRows, kColumns };

class ModelRange : public ExcelRange, ModelObject {
 public:
  ModelRange(std::shared_ptr<Instance> instance, const ExcelSheetModel& sheet, ExcelArea area,
             View view = View::kCells)
      : ModelObject(std::move(instance)), sheet_(sheet), area_(area), view_(view) {}

  std::unique_ptr<ExcelRange> Rows() override { return WithView(View::kRows); }
  std::unique_ptr<ExcelRange> Columns() override { return WithView(View::kColumns); }
  int Count() override {
    Live();
    int rows = area_.bottom - area_.top + 1;
    int columns = area_.right - area_.left + 1;
    // An area from row 2, column 2 to row 4, column 6 counts 3 as rows, 5 as columns and 15 as
    // cells; both ends belong to the area, hence the + 1 above.
    return view_ == View::kRows ? rows : view_ == View::kColumns ? columns : rows * columns;
  }
  std::unique_ptr<ExcelRange> Item(int row, int column) override {
    Live();
    // Positions count from 1 at the range's top left cell and may lead outside the range, but not
    // off the sheet. With top 3, row 1 is sheet row 3, row 0 is sheet row 2, and row -2 gives 0
    // and is rejected. The sum is made in long long so that a huge argument cannot overflow before
    // the check.
    long long r = static_cast<long long>(area_.top) + row - 1;
    long long c = static_cast<long long>(area_.left) + column - 1;
    if (r < 1 || r > EXCEL_MODEL_ROWS || c < 1 || c > EXCEL_MODEL_COLUMNS) {
      throw AutomationError("no cell at row " + std::to_string(row) + ", column " + std::to_string(column));
    }
    int cellRow = static_cast<int>(r), cellColumn = static_cast<int>(c);
    return std::make_unique<ModelRange>(Shared(), sheet_, ExcelArea{cellRow, cellColumn, cellRow, cellColumn});
  }
  int MergeCells() override {
    Live();
    // -1 is how Office automation writes True. A range with merged and unmerged cells gives
    // EXCEL_MIXED, so callers have to compare the value rather than test it for non-zero.
    return Uniform(area_, [&](int r, int c) { return sheet_.IsMerged(r, c) ? -1 : 0; }, EXCEL_MIXED);
  }
  // Cells with different texts read as an empty string, the same answer as for cells that are all
  // empty.
  std::string Text() override { return Read(&ExcelCellModel::text, std::string()); }
  int HorizontalAlignment() override { return Read(&ExcelCellModel::horizontalAlignment, EXCEL_MIXED); }
  int VerticalAlignment() override { return Read(&ExcelCellModel::verticalAlignment, EXCEL_MIXED); }
  double Width() override {
    Live();
    double width = 0;
    // Both end columns count, and the view plays no part: Rows() of a range is as wide as the
    // range.
    for (int column = area_.left; column <= area_.right; ++column) width += sheet_.ColumnWidth(column);
    return width;
  }
  std::unique_ptr<ExcelFont> Font() override {
    Live();
    return std::make_unique<ModelFont>(Shared(), sheet_, area_);
  }
  std::unique_ptr<ExcelInterior> Interior() override {
    Live();
    return std::make_unique<ModelInterior>(Shared(), sheet_, area_);
  }
  std::unique_ptr<ExcelBorders> Borders() override {
    Live();
    return std::make_unique<ModelBorders>(Shared(), sheet_, area_);
  }

 private:
  std::unique_ptr<ExcelRange> WithView(View view) {
    Live();
    return std::make_unique<ModelRange>(Shared(), sheet_, area_, view);
  }
  template <class Value>
  Value Read(Value ExcelCellModel::*field, Value mixed) const {
    Live();
    return Uniform(area_, [&](int r, int c) { return sheet_.CellAt(r, c).*field; }, mixed);
  }

  const ExcelSheetModel& sheet_;
  ExcelArea area_;
  View view_;
};

class ModelWorksheet : public ExcelWorksheet, ModelObject {
 public:
  ModelWorksheet(std::shared_ptr<Instance> instance, const ExcelSheetModel& sheet)
      : ModelObject(std::move(instance)), sheet_(sheet) {}
  std::unique_ptr<ExcelRange> UsedRange() override { return RangeOver(sheet_.UsedArea()); }
  std::unique_ptr<ExcelRange> Cells() override {
    // Starts at row 1, column 1, so Item(row, column) on this range takes the sheet's own
    // coordinates.
    return RangeOver({1, 1, EXCEL_MODEL_ROWS, EXCEL_MODEL_COLUMNS});
  }
  std::unique_ptr<ExcelRange> Range(const std::string& first, const std::string& last) override {
    auto from = ParseExcelAddress(first);
    auto to = ParseExcelAddress(last);
    if (!from || !to) throw AutomationError("no range " + first + ":" + last);
    // The two addresses may be any opposite corners. C5 and A2 become top 2, left 1, bottom 5,
    // right 3, which keeps top <= bottom and left <= right as Count and Width need.
    return RangeOver({std::min(from->first, to->first), std::min(from->second, to->second),
                      std::max(from->first, to->first), std::max(from->second, to->second)});
  }

 private:
  std::unique_ptr<ExcelRange> RangeOver(ExcelArea area) {
    Live();
    return std::make_unique<ModelRange>(Shared(), sheet_, area);
  }
  const ExcelSheetModel& sheet_;
};

// An object whose properties are stored once, read while the instance lives.
template <typename Values>
class Stored : protected ModelObject {
 public:
  // Keeps a reference, not a copy, so the values must be part of the office's model and not a
  // temporary.
  Stored(std::shared_ptr<Instance> instance, const Values& values)
      : ModelObject(std::move(instance)), values_(values) {}

 protected:
  template <typename Value>
  Value Read(Value Values::*field) const {
    Live();
    return values_.*field;
  }

 private:
  const Values& values_;
};

class ModelSeries : public ExcelSeries, Stored<ExcelSeriesValues> {
 public:
  using Stored::Stored;
  OFFICE_READ_PROPERTIES(ExcelSeries)
};

class ModelChartTitle : public ExcelChartTitle, Stored<ExcelChartTitleValues> {
 public:
  using Stored::Stored;
  OFFICE_READ_PROPERTIES(ExcelChartTitle)
};

class ModelChart : public ExcelChart, Stored<ExcelChartValues> {
 public:
  // The chart is used twice: its base part supplies the plain properties through Stored, and
  // chart_ reaches the series and the title, which that base does not hold.
  ModelChart(std::shared_ptr<Instance> instance, const ExcelChartModel& chart)
      : Stored(std::move(instance), chart), chart_(chart) {}
  OFFICE_READ_PROPERTIES(ExcelChart)
  std::unique_ptr<ExcelSeries> SeriesCollection(int index) override {
    Live();
    return std::make_unique<ModelSeries>(Shared(), OneBasedItem(chart_.series, index, "the chart has no series"));
  }
  std::unique_ptr<ExcelChartTitle> ChartTitle() override {
    Live();
    // Callers have to look at HasTitle first; a missing title is an error here, whereas a missing
    // chart is reported by ActiveChart as null.
    if (!chart_.HasTitle) throw AutomationError("the chart has no title");
    return std::make_unique<ModelChartTitle>(Shared(), chart_.title);
  }

 private:
  const ExcelChartModel& chart_;
};

class ModelWorkbook : public ExcelWorkbook, ModelObject {
 public:
  ModelWorkbook(std::shared_ptr<Instance> instance, const std::string& path, const ExcelWorkbookModel& book)
      : ModelObject(std::move(instance)), path_(path), book_(book) {}
  std::unique_ptr<ExcelWorksheet> ActiveSheet() override {
    Live();
    return std::make_unique<ModelWorksheet>(Shared(), book_.sheet);
  }
  std::unique_ptr<ExcelChart> ActiveChart() override {
    Live();
    if (!book_.activeChart) return nullptr;
    return std::make_unique<ModelChart>(Shared(), *book_.activeChart);
  }
  // The argument has no effect. Live() runs first, so closing after Quit throws and leaves the log
  // as it was.
  void Close(const std::string&) override { Live().CloseWorkbook(path_); }

 private:
  std::string path_;
  const ExcelWorkbookModel& book_;
};

class ModelWorkbooks : public ExcelWorkbooks, ModelObject {
 public:
  using ModelObject::ModelObject;
  std::unique_ptr<ExcelWorkbook> Open(const std::string& path) override {
    Instance& instance = Live();
    auto found = instance.office->workbooks.find(path);
    // Thrown before anything is recorded, so a failed open leaves neither an entry in the open
    // list nor one in the log.
    if (found == instance.office->workbooks.end()) throw AutomationError("cannot open " + path);
    instance.open.push_back(path);
    instance.Log("open " + path);
    return std::make_unique<ModelWorkbook>(Shared(), path, found->second);
  }
  // Closes in the order of opening: with a and b open the log gains "close a", "close b", "close
  // all". The last entry is written even if nothing was open.
  void Close() override {
    Instance& instance = Live();
    while (!instance.open.empty()) instance.CloseWorkbook(instance.open.front());
    instance.Log("close all");
  }
};

class ModelExcel : public ExcelSession, ModelObject {
 public:
  using ModelObject::ModelObject;
  ~ModelExcel() override {
    // Uses Shared() because Live() would throw after Quit, and an exception leaving a destructor
    // ends the program. Objects that outlive the session find ended set and throw on their next
    // call.
    Instance& instance = *Shared();
    if (instance.ended) return;
    while (!instance.open.empty()) instance.CloseWorkbook(instance.open.front());
    instance.End();
  }
  std::unique_ptr<ExcelWorkbooks> Workbooks() override {
    Live();
    return std::make_unique<ModelWorkbooks>(Shared());
  }
  void Quit() override { Live().End(); }
};

}  // namespace

// The returned function shares ownership of the office and can be called repeatedly. Each call
// makes its own Instance, with its own open list, while the log and the running count are common
// to all.
ExcelStarter ModelExcelStarter(std::shared_ptr<ExcelModelOffice> office) {
  return [office]() -> std::unique_ptr<ExcelSession> {
    auto instance = std::make_shared<Instance>();
    // Has to be set before Log, which writes through this pointer.
    instance->office = office;
    ++office->running;
    instance->Log("start");
    return std::make_unique<ModelExcel>(instance);
  };
}
