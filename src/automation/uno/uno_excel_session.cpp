/*
 * Answers Excel-style questions about a workbook (cell text, formats, borders, charts) by reading
 * it from a private headless office over UNO. StartUnoExcel starts the office and wraps it in a
 * session, from which control runs down through workbooks, workbook, sheet and range to small
 * objects for font, fill, border, chart and series. These hold little more than an area or a UNO
 * reference, and they share one UnoApplication, so ending the office in the session ends it for
 * all of them. Objects made from one worksheet also share its SheetCells, through which cell
 * formats and texts are read. Office values are converted to Excel's numbers and ANSI text before
 * they are returned, and cells that differ give EXCEL_MIXED or an empty string.
 */
#include "automation/uno/uno_excel_session.h"

#include <com/sun/star/chart/XChartDocument.hpp>
#include <com/sun/star/chart2/DataPointLabel.hpp>
#include <com/sun/star/chart2/ScaleData.hpp>
#include <com/sun/star/chart2/XAxis.hpp>
#include <com/sun/star/chart2/XChartDocument.hpp>
#include <com/sun/star/chart2/XChartType.hpp>
#include <com/sun/star/chart2/XChartTypeContainer.hpp>
#include <com/sun/star/chart2/XCoordinateSystem.hpp>
#include <com/sun/star/chart2/XCoordinateSystemContainer.hpp>
#include <com/sun/star/chart2/XDataSeries.hpp>
#include <com/sun/star/chart2/XDataSeriesContainer.hpp>
#include <com/sun/star/chart2/data/XDataSource.hpp>
#include <com/sun/star/chart2/data/XLabeledDataSequence.hpp>
#include <com/sun/star/chart2/data/XTextualDataSequence.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/document/XEmbeddedObjectSupplier.hpp>
#include <com/sun/star/document/XViewDataSupplier.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableChartsSupplier.hpp>
#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "automation/excel_area.h"
#include "automation/office_collection.h"
#include "automation/office_values.h"
#include "automation/uno/empty_workbook.h"
#include "automation/uno/uno_application.h"
#include "automation/uno/uno_properties.h"
#include "automation/uno/uno_sheet_cells.h"
#include "automation/uno/uno_text.h"
#include "automation/uno/uno_workbook_file.h"

namespace uno_excel {
namespace {

using office::uno::Reference;
using office::uno::Sequence;
using office::uno::UNO_QUERY;
using office::uno::UNO_QUERY_THROW;
namespace chart2 = office::chart2;

using App = std::shared_ptr<UnoApplication>;

// The import filters of workbooks Excel opens.
const std::vector<std::string_view> kWorkbookFilters{"MS Excel", "Calc MS Excel 2007", "Calc Office Open XML",
                                                     "calc8"};

using SharedCells = std::shared_ptr<SheetCells>;

// One edge in Excel's terms, already converted from the office's line. The colour is a double as
// in ExcelBorder::Color, and it is 0.0 when there is no line. After UnoBorder::Read has merged
// several cells, each field may be EXCEL_MIXED independently of the others.
struct Line {
  int lineStyle;
  int weight;
  double color;
};

// Both conditions count: a line that has a style but zero width is treated as absent, so EdgeLine
// goes on to ask the neighbouring cell.
bool HasLine(const office::table::BorderLine2& line) {
  return line.LineStyle != office::table::BorderLineStyle::NONE && line.LineWidth > 0;
}

// Excel shows one line between two cells: a cell's top edge is its own top line, or else the bottom line
// of the cell above it (and likewise for the other edges).
Line EdgeLine(SheetCells& cells, int row, int column, int edge) {
  // Each row ties an edge to the cell's own line, the line facing it and the step to the neighbour
  // that owns that line. For the top edge of row 5 the step -1, 0 leads to the bottom line of row
  // 4 in the same column.
  static const struct {
    int edge;
    int own;         // the cell's own line (kCellProperties)
    int neighbours;  // the facing line of the neighbour
    int dRow, dColumn;
  } kEdges[] = {
      {EXCEL_EDGE_TOP, kCellProperties["TopBorder2"], kCellProperties["BottomBorder2"], -1, 0},
      {EXCEL_EDGE_BOTTOM, kCellProperties["BottomBorder2"], kCellProperties["TopBorder2"], 1, 0},
      {EXCEL_EDGE_LEFT, kCellProperties["LeftBorder2"], kCellProperties["RightBorder2"], 0, -1},
      {EXCEL_EDGE_RIGHT, kCellProperties["RightBorder2"], kCellProperties["LeftBorder2"], 0, 1}};
  for (const auto& e : kEdges) {
    if (e.edge != edge) continue;
    auto line = As<office::table::BorderLine2>(cells.Format(row, column)[e.own]);
    // The cell's own line wins, and the neighbour is read only when there is none. On the rim of
    // the sheet the neighbour does not exist (row -1 for the top edge of row 0), so the bounds are
    // tested before Format is called and the edge stays without a line.
    int r = row + e.dRow, c = column + e.dColumn;
    if (!HasLine(line) && r >= 0 && c >= 0 && r < kSheetRows && c < kSheetColumns)
      line = As<office::table::BorderLine2>(cells.Format(r, c)[e.neighbours]);
    // A zero-width line is turned into NONE here, so that style, weight and colour all agree that
    // there is no line.
    int style = HasLine(line) ? line.LineStyle : office::table::BorderLineStyle::NONE;
    return {ExcelLineStyle(style, line.LineWidth), ExcelWeight(style, line.LineWidth),
            HasLine(line) ? static_cast<double>(BgrColor(line.Color)) : 0.0};
  }
  // Reached only when `edge` matches no row of the table.
  throw AutomationError("no border " + std::to_string(edge));
}

// One edge of an area. Nothing is read from the office until the first getter is called, and then
// all three fields are worked out together.
class UnoBorder : public ExcelBorder {
 public:
  UnoBorder(App app, SharedCells cells, Area area, int edge)
      : app_(std::move(app)), cells_(std::move(cells)), area_(area), edge_(edge) {}
  int LineStyle() override { return Read().lineStyle; }
  int Weight() override { return Read().weight; }
  double Color() override { return Read().color; }

 private:
  // Each field on its own: a field all cells of the edge share is not mixed. The edge is read once.
  Line Read() {
    // line_ is assigned only after Guarded returns, so a failed read leaves it empty and the next
    // getter tries again. Once it is filled, it is kept for the life of this object.
    if (!line_) line_ = app_->Guarded([&] {
      Area edge = EdgeCells(area_, edge_);
      // The first cell sets the values that the others are compared with; the loop visits it
      // again, which changes nothing.
      Line common = EdgeLine(*cells_, edge.top, edge.left, edge_);
      for (int r = edge.top; r <= edge.bottom; ++r)
        for (int c = edge.left; c <= edge.right; ++c) {
          Line line = EdgeLine(*cells_, r, c, edge_);
          // A field that has become EXCEL_MIXED stays so, because a later cell either differs and
          // sets it again or equals it. Styles 1, 1, 2 with one shared weight therefore give a
          // mixed style and a plain weight.
          if (line.lineStyle != common.lineStyle) common.lineStyle = EXCEL_MIXED;
          if (line.weight != common.weight) common.weight = EXCEL_MIXED;
          if (line.color != common.color) common.color = EXCEL_MIXED;
        }
      return common;
    });
    return *line_;
  }
  App app_;
  SharedCells cells_;
  Area area_;
  int edge_;
  std::optional<Line> line_;
};

class UnoBorders : public ExcelBorders {
 public:
  UnoBorders(App app, SharedCells cells, Area area) : app_(std::move(app)), cells_(std::move(cells)), area_(area) {}
  std::unique_ptr<ExcelBorder> Item(int edge) override {
    // The test needs LEFT to be the lowest and RIGHT the highest of the edge constants. A number
    // between them without a row in EdgeLine's table would fail only when the border is first
    // read.
    if (edge < EXCEL_EDGE_LEFT || edge > EXCEL_EDGE_RIGHT) throw AutomationError("no border " + std::to_string(edge));
    return std::make_unique<UnoBorder>(app_, cells_, area_, edge);
  }

 private:
  App app_;
  SharedCells cells_;
  Area area_;
};

// A property of every cell of an area, converted; `mixed` when the cells differ.
template <typename Convert>
auto UniformCells(const App& app, SheetCells& cells, const Area& area, Convert convert,
                  decltype(convert(PropertyValues())) mixed) {
  // The whole walk over the area is one guarded call, so the watchdog is armed once for all its
  // cells and not once for each. Cells are compared after conversion: two office values that
  // convert to the same Excel value count as equal.
  return app->Guarded([&] {
    return Uniform(area, [&](int r, int c) { return convert(cells.Format(r, c)); }, mixed);
  });
}

// The office may give a list of fallback fonts separated by semicolons, and only the first is
// kept: "Arial;Helvetica" gives "Arial". Without a semicolon, find returns npos and substr keeps
// the whole name.
std::string FirstFontName(const rtl::OUString& names) {
  std::string ansi = OUStringToAnsi(names);
  return ansi.substr(0, ansi.find(';'));
}

// Font properties of an area, each getter walking the cells anew through Read. Yes and no are
// returned as -1 and 0, as Office's automation does, and cells that differ give EXCEL_MIXED, or an
// empty string for the name.
class UnoFont : public ExcelFont {
 public:
  UnoFont(App app, SharedCells cells, Area area) : app_(std::move(app)), cells_(std::move(cells)), area_(area) {}
  std::string Name() override {
    return Read([](const PropertyValues& cell) {
      return FirstFontName(As<rtl::OUString>(cell[kCellProperties["CharFontName"]]));
    }, std::string());
  }
  // Automatic text colour reads as black.
  double Color() override {
    return Read([](const PropertyValues& cell) {
      auto color = As<int32_t>(cell[kCellProperties["CharColor"]]);
      // The sign is tested before BgrColor, since a negative value is no RGB colour. Automatic
      // text and text set to black both become 0.0, so an area that holds both is not mixed.
      return color < 0 ? 0.0 : static_cast<double>(BgrColor(color));
    }, double{EXCEL_MIXED});
  }
  double Size() override {
    return Read([](const PropertyValues& cell) {
      return static_cast<double>(As<float>(cell[kCellProperties["CharHeight"]]));
    }, double{EXCEL_MIXED});
  }
  int Bold() override {
    return Read([](const PropertyValues& cell) {
      // The office gives the weight as a percentage of normal, where 100 is normal and 150 is
      // bold. Everything above 100 counts as bold, semi-bold at 110 included.
      return As<float>(cell[kCellProperties["CharWeight"]]) > 100.0f ? -1 : 0;
    }, EXCEL_MIXED);
  }
  int Italic() override {
    return Read([](const PropertyValues& cell) {
      // Any slant other than none counts, so oblique text reads as italic too.
      return AsInt(cell[kCellProperties["CharPosture"]]) != 0 ? -1 : 0;
    }, EXCEL_MIXED);
  }
  int Underline() override {
    return Read([](const PropertyValues& cell) {
      return ExcelUnderline(AsInt(cell[kCellProperties["CharUnderline"]]));
    }, EXCEL_MIXED);
  }

 private:
  // `Value` is deduced from `mixed` and is also the return type, so `mixed` must have the type
  // that `convert` returns. This is why Color and Size pass double{EXCEL_MIXED}: with a plain int,
  // a size of 10.5 would come back as 10.
  template <typename Convert, typename Value>
  Value Read(Convert convert, Value mixed) {
    return UniformCells(app_, *cells_, area_, convert, mixed);
  }
  App app_;
  SharedCells cells_;
  Area area_;
};

// The cell's fill colour, or -1 when it has none. The transparency flag is asked first, because
// the colour property alone does not tell whether a fill is shown.
int32_t BackColor(const PropertyValues& cell) {
  if (As<bool>(cell[kCellProperties["IsCellBackgroundTransparent"]])) return -1;
  return As<int32_t>(cell[kCellProperties["CellBackColor"]]);
}

// The fill of an area. Both getters derive from BackColor and compare converted results, so cells
// of different colours that map to one colour index still give that index.
class UnoInterior : public ExcelInterior {
 public:
  UnoInterior(App app, SharedCells cells, Area area) : app_(std::move(app)), cells_(std::move(cells)), area_(area) {}
  int ColorIndex() override {
    return UniformCells(app_, *cells_, area_,
                        [](const PropertyValues& cell) { return ExcelColorIndex(BackColor(cell)); }, EXCEL_MIXED);
  }
  int Pattern() override {
    return UniformCells(app_, *cells_, area_,
                        [](const PropertyValues& cell) { return ExcelPattern(BackColor(cell)); }, EXCEL_MIXED);
  }

 private:
  App app_;
  SharedCells cells_;
  Area area_;
};

// What UnoRange::Count counts; the area itself is the same in each view. For B2:D5 it is 12 cells,
// 4 rows or 3 columns.
enum class View { kCells, kRows, kColumns };

// A rectangle of cells counted from 0, both corners included. Making one, or asking it for its
// font, fill, borders or a single cell, does not call the office; only reading a value does.
class UnoRange : public ExcelRange {
 public:
  UnoRange(App app, SharedCells cells, Area area, View view = View::kCells)
      : app_(std::move(app)), cells_(std::move(cells)), area_(area), view_(view) {}

  // The new range covers the same cells, and only Count looks at the view. Item on it still takes
  // a row and a column counted from the area's top left cell.
  std::unique_ptr<ExcelRange> Rows() override { return std::make_unique<UnoRange>(app_, cells_, area_, View::kRows); }
  std::unique_ptr<ExcelRange> Columns() override {
    return std::make_unique<UnoRange>(app_, cells_, area_, View::kColumns);
  }
  int Count() override {
    if (view_ == View::kRows) return area_.Rows();
    if (view_ == View::kColumns) return area_.Columns();
    return area_.Rows() * area_.Columns();
  }
  std::unique_ptr<ExcelRange> Item(int row, int column) override {
    // Rows and columns count from 1 at the area's top left cell and may lead beyond the area, but
    // not off the sheet or before its start. From C5 (top 4, left 2), Item(2, 1) gives row 5,
    // column 2, which is C6. The sums are made in long long so that a huge argument cannot
    // overflow before the check.
    long long r = static_cast<long long>(area_.top) + row - 1;
    long long c = static_cast<long long>(area_.left) + column - 1;
    if (row < 1 || column < 1 || r >= kSheetRows || c >= kSheetColumns)
      throw AutomationError("no cell at row " + std::to_string(row) + ", column " + std::to_string(column));
    int cellRow = static_cast<int>(r), cellColumn = static_cast<int>(c);
    return std::make_unique<UnoRange>(app_, cells_, Area{cellRow, cellColumn, cellRow, cellColumn});
  }
  int MergeCells() override {
    return app_->Guarded([&] {
      return Uniform(area_, [&](int r, int c) { return cells_->Merged(r, c) ? -1 : 0; }, EXCEL_MIXED);
    });
  }
  // Cells with different texts give an empty string, the same result as an area whose cells are
  // all empty.
  std::string Text() override {
    return app_->Guarded([&] {
      return Uniform(area_, [&](int r, int c) { return cells_->Text(r, c); }, std::string());
    });
  }
  int HorizontalAlignment() override {
    return app_->Guarded([&] {
      return Uniform(area_, [&](int r, int c) { return cells_->HorizontalAlignment(r, c); }, EXCEL_MIXED);
    });
  }
  int VerticalAlignment() override {
    return UniformCells(app_, *cells_, area_, [](const PropertyValues& cell) {
      return ExcelVerticalAlignment(AsInt(cell[kCellProperties["VertJustify"]]),
                                    AsInt(cell[kCellProperties["VertJustifyMethod"]]) == 1);
    }, EXCEL_MIXED);
  }
  // Adds up the columns of the area; its rows play no part. Hidden columns add nothing, and each
  // width is converted to Excel's unit before it is added. All the columns are read under a single
  // guarded call.
  double Width() override {
    return app_->Guarded([&] {
      Reference<office::table::XColumnRowRange> ranges(cells_->OfficeSheet(), UNO_QUERY_THROW);
      Reference<office::container::XIndexAccess> columns(ranges->getColumns(), UNO_QUERY_THROW);
      double width = 0;
      for (int column = area_.left; column <= area_.right; ++column) {
        Reference<office::beans::XPropertySet> properties(columns->getByIndex(column), UNO_QUERY_THROW);
        if (Property<bool>(properties, "IsVisible")) width += ExcelColumnWidth(Property<int32_t>(properties, "Width"));
      }
      return width;
    });
  }
  std::unique_ptr<ExcelFont> Font() override { return std::make_unique<UnoFont>(app_, cells_, area_); }
  std::unique_ptr<ExcelInterior> Interior() override { return std::make_unique<UnoInterior>(app_, cells_, area_); }
  std::unique_ptr<ExcelBorders> Borders() override { return std::make_unique<UnoBorders>(app_, cells_, area_); }

 private:
  App app_;
  SharedCells cells_;
  Area area_;
  View view_;
};

// A cell address of the plain form "B7" or "$B$7" (column letters, row number), counted from 0.
std::optional<std::pair<int, int>> PlainAddress(std::string_view address) {
  size_t i = 0;
  // Each dollar sign is optional by itself, so "$B7" and "B$7" are read as well.
  auto skipDollar = [&] { if (i < address.size() && address[i] == '$') ++i; };
  skipDollar();
  long long column = 0, row = 0;
  size_t letters = i;
  // Letters are digits in base 26 with A as 1: "AB" is 1 * 26 + 2 = 28, column 27 from 0. Stopping
  // at three letters, and below at seven digits, bounds the numbers; what is left over makes the
  // address fail the checks that follow. The casts matter because isalpha is undefined for
  // negative chars.
  for (; i < address.size() && std::isalpha(static_cast<unsigned char>(address[i])) && i - letters < 3; ++i)
    column = column * 26 + (std::toupper(static_cast<unsigned char>(address[i])) - 'A' + 1);
  if (i == letters) return std::nullopt;
  skipDollar();
  size_t digits = i;
  for (; i < address.size() && std::isdigit(static_cast<unsigned char>(address[i])) && i - digits < 7; ++i)
    row = row * 10 + (address[i] - '0');
  // Text after the digits, as in "B7:C9", row 0 and cells off the sheet are all refused. The
  // result is then empty and not an error, which leaves the decision to the office's parser.
  if (i == digits || i != address.size() || row < 1 || row > kSheetRows || column > kSheetColumns)
    return std::nullopt;
  return std::pair<int, int>{static_cast<int>(row - 1), static_cast<int>(column - 1)};
}

// The area between two plain addresses, worked out here instead of by the office (a call each row of a
// table walk); nothing for any other form, which the office's own parser reads.
std::optional<Area> PlainArea(std::string_view first, std::string_view last) {
  // Both ends must be plain, otherwise the office reads the pair as a whole.
  auto a = PlainAddress(first), b = PlainAddress(last);
  if (!a || !b) return std::nullopt;
  // The corners may come in any order: "D9" and "B2" give top 1, left 1, bottom 8, right 3.
  return Area{std::min(a->first, b->first), std::min(a->second, b->second), std::max(a->first, b->first),
              std::max(a->second, b->second)};
}

// One sheet, whose ranges all read through the same SheetCells.
class UnoWorksheet : public ExcelWorksheet {
 public:
  UnoWorksheet(App app, SharedCells cells) : app_(std::move(app)), cells_(std::move(cells)) {}
  std::unique_ptr<ExcelRange> UsedRange() override {
    // The used area is asked from the office at each call and is not kept.
    Area area = app_->Guarded([&] { return UsedArea(cells_->OfficeSheet()); });
    return std::make_unique<UnoRange>(app_, cells_, area);
  }
  // The whole sheet as one area, made without a call to the office. Since it starts at A1, Item on
  // it takes ordinary row and column numbers: Item(7, 2) is B7.
  std::unique_ptr<ExcelRange> Cells() override {
    return std::make_unique<UnoRange>(app_, cells_, Area{0, 0, kSheetRows - 1, kSheetColumns - 1});
  }
  std::unique_ptr<ExcelRange> Range(const std::string& first, const std::string& last) override {
    std::optional<Area> plain = PlainArea(first, last);
    // The office is called only when PlainArea gives nothing. A null range makes UNO_QUERY_THROW
    // raise, and Guarded turns that into AutomationError.
    Area area = plain ? *plain : app_->Guarded([&] {
      Reference<office::sheet::XCellRangeAddressable> range(
          cells_->OfficeSheet()->getCellRangeByName(Utf8ToOUString(first + ":" + last)), UNO_QUERY_THROW);
      return AreaOf(range);
    });
    // Only an area from the office's parser can fail here, as PlainAddress has already refused
    // cells beyond these limits.
    if (area.bottom >= kSheetRows || area.right >= kSheetColumns)
      throw AutomationError("no range " + first + ":" + last);
    return std::make_unique<UnoRange>(app_, cells_, area);
  }

 private:
  App app_;
  SharedCells cells_;
};

// The label and value sequences of one chart series, and the chart's categories.
std::string RangeOf(const Reference<office::chart2::data::XDataSequence>& sequence) {
  // A missing sequence gives an empty reference, so a series without a label or categories can
  // still form its formula. The text stays UTF-8 until Formula converts the finished string to
  // ANSI.
  return sequence.is() ? OUStringToUtf8(sequence->getSourceRangeRepresentation()) : std::string();
}

std::string DefaultSeriesName(int order) {
  return OUStringToAnsi(Utf8ToOUString("系列" + std::to_string(order)));
}

// One series of a chart. `categories` is the chart's own category range, read when the series was
// asked for, and `order` is its number counted from 1, used in the default name and in the
// formula.
class UnoSeries : public ExcelSeries {
 public:
  UnoSeries(App app, Reference<chart2::XDataSeries> series, std::string categories, int order)
      : app_(std::move(app)), series_(std::move(series)), categories_(std::move(categories)), order_(order) {}
  // The label cell's text as displayed (a year heading 2023 reads "2023"); a series without a label has
  // the name Chinese Excel gives it, "系列" and its number.
  std::string Name() override {
    return app_->Guarded([&] {
      Reference<chart2::data::XLabeledDataSequence> values = Values();
      // Only a missing label leads to the default name. A label that exists but holds no text
      // gives an empty name.
      if (!values.is() || !values->getLabel().is()) return DefaultSeriesName(order_);
      // The query does not throw: a label sequence that offers no displayed texts yields null, and
      // its raw data is used instead. Either way only the first cell of a label counts.
      Reference<chart2::data::XTextualDataSequence> label(values->getLabel(), UNO_QUERY);
      if (label.is()) {
        const Sequence<rtl::OUString> texts = label->getTextualData();
        return texts.getLength() > 0 ? OUStringToAnsi(texts[0]) : std::string();
      }
      Sequence<office::uno::Any> data = values->getLabel()->getData();
      return data.getLength() > 0 ? OUStringToAnsi(As<rtl::OUString>(data[0])) : std::string();
    });
  }
  std::string Formula() override {
    return app_->Guarded([&] {
      Reference<chart2::data::XLabeledDataSequence> values = Values();
      std::string name = values.is() ? RangeOf(values->getLabel()) : std::string();
      std::string data = values.is() ? RangeOf(values->getValues()) : std::string();
      std::string categories = categories_;
      // A series with x values of its own, as in a scatter chart, uses their range in place of the
      // chart's categories.
      if (Reference<chart2::data::XLabeledDataSequence> x = WithRole("values-x"); x.is()) categories = RangeOf(x->getValues());
      return Utf8ToAnsiText(ExcelSeriesFormula(name, categories, data, order_));
    });
  }
  int HasDataLabels() override {
    return app_->Guarded([&] {
      // Any one of the three kinds of label is enough. Only the label setting of the series is
      // read, not those of its single points.
      chart2::DataPointLabel label = Property<chart2::DataPointLabel>(series_, "Label");
      return label.ShowNumber || label.ShowNumberInPercent || label.ShowCategoryName ? 1 : 0;
    });
  }

 private:
  static std::string Utf8ToAnsiText(const std::string& utf8) { return OUStringToAnsi(Utf8ToOUString(utf8)); }
  // Finds the first sequence whose values carry `role`. The role is a property of the values and
  // not of the label, so entries without values are skipped. The result is null when none matches,
  // which callers have to check.
  Reference<chart2::data::XLabeledDataSequence> WithRole(const char* role) {
    Reference<chart2::data::XDataSource> source(series_, UNO_QUERY_THROW);
    const office::uno::Sequence<Reference<chart2::data::XLabeledDataSequence>> sequences = source->getDataSequences();
    for (const auto& sequence : sequences) {
      if (!sequence.is() || !sequence->getValues().is()) continue;
      if (Property<rtl::OUString>(sequence->getValues(), "Role").equalsAscii(role)) return sequence;
    }
    return {};
  }
  Reference<chart2::data::XLabeledDataSequence> Values() { return WithRole("values-y"); }

  App app_;
  Reference<chart2::XDataSeries> series_;
  std::string categories_;
  int order_;
};

// UnoChart::ChartTitle makes this only after it has found that the chart has a title; Caption does
// not check again.
class UnoChartTitle : public ExcelChartTitle {
 public:
  UnoChartTitle(App app, Reference<office::chart::XChartDocument> chart) : app_(std::move(app)), chart_(std::move(chart)) {}
  std::string Caption() override {
    return app_->Guarded([&] { return OUStringToAnsi(Property<rtl::OUString>(chart_->getTitle(), "String")); });
  }

 private:
  App app_;
  Reference<office::chart::XChartDocument> chart_;
};

class UnoChart : public ExcelChart {
 public:
  UnoChart(App app, Reference<chart2::XChartDocument> chart) : app_(std::move(app)), chart_(std::move(chart)) {}
  // Collects the traits that ExcelChartType turns into one Excel number. 3-D and horizontal are
  // set if any coordinate system has them, while the name and the ring flag come from the first
  // chart type alone. More than one chart type makes the chart mixed.
  int Type() override {
    return app_->Guarded([&] {
      ChartShape shape;
      int chartTypes = 0;
      rtl::OUString name;
      for (const auto& system : CoordinateSystems()) {
        shape.threeD = shape.threeD || system->getDimension() == 3;
        shape.horizontal = shape.horizontal || Property<bool>(system, "SwapXAndYAxis");
        Reference<chart2::XChartTypeContainer> types(system, UNO_QUERY_THROW);
        const office::uno::Sequence<Reference<chart2::XChartType>> all = types->getChartTypes();
        for (const auto& type : all) {
          if (chartTypes++ == 0) {
            name = type->getChartType();
            // UseRings belongs to the pie type and tells a doughnut from a pie, so other types are
            // not asked for it. The 12 is the length of "PieChartType".
            if (name.endsWithAsciiL("PieChartType", 12)) shape.ring = Property<bool>(type, "UseRings");
          }
        }
      }
      std::string typeName = OUStringToUtf8(name);
      shape.chartType = typeName;
      shape.mixed = chartTypes > 1;
      return ExcelChartType(shape);
    });
  }
  // Series are numbered through all chart types in turn: with two column series followed by one
  // line series, index 3 is the line. An index out of range raises AutomationError inside the
  // guarded call, which passes it on unchanged.
  std::unique_ptr<ExcelSeries> SeriesCollection(int index) override {
    return app_->Guarded([&] {
      std::vector<Reference<chart2::XDataSeries>> series;
      for (const auto& system : CoordinateSystems()) {
        Reference<chart2::XChartTypeContainer> types(system, UNO_QUERY_THROW);
        const office::uno::Sequence<Reference<chart2::XChartType>> all = types->getChartTypes();
        for (const auto& type : all) {
          Reference<chart2::XDataSeriesContainer> container(type, UNO_QUERY_THROW);
          const office::uno::Sequence<Reference<chart2::XDataSeries>> inType = container->getDataSeries();
          series.insert(series.end(), inType.begin(), inType.end());
        }
      }
      size_t position = ItemPosition(index, series.size(), "the chart has no series");
      // Categories and CoordinateSystems do not guard their own calls, so they are to be used
      // inside a guarded call, as here. `index` is handed on counted from 1.
      return std::make_unique<UnoSeries>(app_, series[position], Categories(), index);
    });
  }
  int HasLegend() override { return Flag("HasLegend"); }
  // The office keeps no data table for a chart it reads from an .xls file.
  int HasDataTable() override { return 0; }
  int HasTitle() override { return Flag("HasMainTitle"); }
  std::unique_ptr<ExcelChartTitle> ChartTitle() override {
    if (!HasTitle()) throw AutomationError("the chart has no title");
    return std::make_unique<UnoChartTitle>(app_, LegacyChart());
  }

 private:
  // The chart through the office's first chart interface, which keeps its title and its flags.
  Reference<office::chart::XChartDocument> LegacyChart() {
    return Reference<office::chart::XChartDocument>(chart_, UNO_QUERY_THROW);
  }
  int Flag(const char* name) {
    return app_->Guarded([&] { return Property<bool>(LegacyChart(), name) ? 1 : 0; });
  }
  std::vector<Reference<chart2::XCoordinateSystem>> CoordinateSystems() {
    Reference<chart2::XCoordinateSystemContainer> container(chart_->getFirstDiagram(), UNO_QUERY_THROW);
    // The sequence is const because begin() on a non-const UNO Sequence may first copy its shared
    // data.
    const office::uno::Sequence<Reference<chart2::XCoordinateSystem>> systems = container->getCoordinateSystems();
    return {systems.begin(), systems.end()};
  }
  std::string Categories() {
    for (const auto& system : CoordinateSystems()) {
      // Dimension 0 is the x axis and index 0 its main axis. The first such axis with categories
      // supplies the range; a chart without any gives an empty string.
      Reference<chart2::XAxis> axis = system->getAxisByDimension(0, 0);
      if (!axis.is()) continue;
      chart2::ScaleData scale = axis->getScaleData();
      if (scale.Categories.is()) return RangeOf(scale.Categories->getValues());
    }
    return std::string();
  }

  App app_;
  Reference<chart2::XChartDocument> chart_;
};

// An open workbook. It keeps the UNO document, the WorkbookFile its sheets share, and the active
// sheet once that has been found.
class UnoWorkbook : public ExcelWorkbook {
 public:
  UnoWorkbook(App app, Reference<office::sheet::XSpreadsheetDocument> document)
      : app_(std::move(app)), document_(std::move(document)), file_(std::make_shared<WorkbookFile>(app_, document_)) {}
  std::unique_ptr<ExcelWorksheet> ActiveSheet() override {
    return std::make_unique<UnoWorksheet>(app_, app_->Guarded([&] {
      // Each call makes a new SheetCells, shared by the ranges that come from this worksheet but
      // not by those of an earlier call.
      return std::make_shared<SheetCells>(Active(), Reference<office::util::XNumberFormatsSupplier>(document_, UNO_QUERY_THROW),
                                          file_);
    }));
  }
  // The office keeps no chart selection: the active chart is the first chart embedded in the active
  // sheet, as it is when the candidate saved the workbook right after making the chart.
  std::unique_ptr<ExcelChart> ActiveChart() override {
    Reference<chart2::XChartDocument> chart = app_->Guarded([&] {
      Reference<office::table::XTableChartsSupplier> supplier(Active(), UNO_QUERY_THROW);
      Reference<office::container::XIndexAccess> charts(supplier->getCharts(), UNO_QUERY_THROW);
      // No chart on the sheet and an embedded object that is not a chart both end as a null
      // reference, for which the caller gets nullptr and no error.
      if (charts->getCount() == 0) return Reference<chart2::XChartDocument>();
      Reference<office::document::XEmbeddedObjectSupplier> object(charts->getByIndex(0), UNO_QUERY_THROW);
      return Reference<chart2::XChartDocument>(object->getEmbeddedObject(), UNO_QUERY);
    });
    if (!chart.is()) return nullptr;
    return std::make_unique<UnoChart>(app_, chart);
  }
  void Close(const std::string&) override {
    // The office is used directly here and not through UnoApplication::Guarded, so the test for an
    // ended office has to be made by hand.
    if (!app_->office) throw AutomationError("the office has quit");
    app_->office->Close(Reference<office::lang::XComponent>(document_, UNO_QUERY));
  }

 private:
  // The workbook is loaded without a window, so no view knows its active sheet. The document keeps the
  // view settings of an .xlsx (or .ods) file; an .xls file's are read from the file itself.
  Sheet Active() {
    // The answer is kept, so ActiveSheet and ActiveChart agree on the sheet for as long as this
    // workbook object lives.
    if (active_.is()) return active_;
    Reference<office::container::XIndexAccess> sheets(document_->getSheets(), UNO_QUERY_THROW);
    int index = 0;
    // With a single sheet there is nothing to look up. Otherwise the document's view data comes
    // first, then the file, and the first sheet is taken when neither knows.
    if (sheets->getCount() > 1) {
      if (Sheet named = SheetOfViewData(); named.is()) return active_ = named;
      index = file_->ActiveSheet().value_or(0);
    }
    return active_ = Sheet(sheets->getByIndex(index), UNO_QUERY_THROW);
  }
  Sheet SheetOfViewData() {
    Reference<office::container::XIndexAccess> views =
        Reference<office::document::XViewDataSupplier>(document_, UNO_QUERY_THROW)->getViewData();
    if (!views.is() || views->getCount() == 0) return nullptr;
    Sequence<office::beans::PropertyValue> settings;
    // If the value is of another type, `settings` stays empty, the loop does nothing and the file
    // is asked instead.
    views->getByIndex(0) >>= settings;
    for (const office::beans::PropertyValue& setting : settings) {
      rtl::OUString name;
      // The name is checked with hasByName because getByName raises for an unknown one; a stale
      // name thus falls through to the file.
      if (setting.Name == "ActiveTable" && (setting.Value >>= name) && document_->getSheets()->hasByName(name))
        return Sheet(document_->getSheets()->getByName(name), UNO_QUERY_THROW);
    }
    return nullptr;
  }
  App app_;
  Reference<office::sheet::XSpreadsheetDocument> document_;
  std::shared_ptr<WorkbookFile> file_;
  Sheet active_;
};

class UnoWorkbooks : public ExcelWorkbooks {
 public:
  explicit UnoWorkbooks(App app) : app_(std::move(app)) {}
  std::unique_ptr<ExcelWorkbook> Open(const std::string& path) override {
    if (!app_->office) throw AutomationError("the office has quit");
    Reference<office::lang::XComponent> document = app_->office->Load(path, kWorkbookFilters);
    // Load accepts a file by its import filter, and this query then makes sure that the document
    // really is a spreadsheet.
    Reference<office::sheet::XSpreadsheetDocument> workbook(document, UNO_QUERY);
    if (!workbook.is()) throw AutomationError("not a workbook: " + path);
    return std::make_unique<UnoWorkbook>(app_, workbook);
  }
  void Close() override {
    if (!app_->office) throw AutomationError("the office has quit");
    // This closes all documents loaded in this office, not just those opened through this object.
    app_->office->CloseDocuments();
  }

 private:
  App app_;
};

// Owns the office for the whole session through the shared UnoApplication.
class UnoExcelSession : public ExcelSession {
 public:
  explicit UnoExcelSession(std::unique_ptr<OfficeInstance> office) : app_(std::make_shared<UnoApplication>()) {
    app_->office = std::move(office);
  }
  // The office is ended explicitly: ranges or charts still held by a caller keep the
  // UnoApplication alive, so dropping app_ alone would leave the office running. Their later
  // guarded calls then raise AutomationError. Quit does the same, and a second reset has no
  // effect.
  ~UnoExcelSession() override { app_->office.reset(); }
  std::unique_ptr<ExcelWorkbooks> Workbooks() override {
    if (!app_->office) throw AutomationError("the office has quit");
    return std::make_unique<UnoWorkbooks>(app_);
  }
  void Quit() override { app_->office.reset(); }
  void Prepare() override {
    // After Quit this does nothing, whereas Workbooks raises an error.
    if (app_->office) app_->office->WarmUp(EmptyWorkbook(), ".xls");
  }

 private:
  App app_;
};

}  // namespace
}  // namespace uno_excel

// Returns nullptr when the office is not installed; an office that was started but did not come up
// raises AutomationError, which passes through to the caller.
std::unique_ptr<ExcelSession> StartUnoExcel(const OfficeOptions& options) {
  std::unique_ptr<OfficeInstance> office = OfficeInstance::Start(options);
  if (!office) return nullptr;
  return std::make_unique<uno_excel::UnoExcelSession>(std::move(office));
}
