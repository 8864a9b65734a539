// ExcelSession over Excel's automation interface: every member is reached by its dispatch identifier.
#include <memory>

#include "automation/com/com_object.h"
#include "automation/com/com_office.h"
#include "automation/com/excel_dispids.h"
#include "automation/excel_session.h"

namespace {

using namespace excel_dispid;

// A variant owned by the code that holds it.
struct OwnedVariant {
  OwnedVariant() { VariantInit(&value); }
  ~OwnedVariant() { VariantClear(&value); }
  OwnedVariant(const OwnedVariant&) = delete;
  OwnedVariant& operator=(const OwnedVariant&) = delete;
  VARIANT value;
};

// The standard marker of an optional argument left out.
struct OmittedArgument : OwnedVariant {
  OmittedArgument() {
    value.vt = VT_ERROR;
    value.scode = DISP_E_PARAMNOTFOUND;
  }
};

struct TextArgument : OwnedVariant {
  explicit TextArgument(const std::string& text) { MakeTextVariant(value, text.c_str()); }
};

class ComExcelObject {
 public:
  explicit ComExcelObject(ComObject object) : object_(std::move(object)) {}

 protected:

  // A numeric property; where the cells of a range disagree Excel answers Null, reported as EXCEL_MIXED.
  template <typename Number>
  Number Numeric(DISPID id, VARTYPE type) {
    OwnedVariant result;
    object_.Call(id, INVOKE_GET, VT_VARIANT, &result.value, "");
    if (result.value.vt == VT_NULL) return EXCEL_MIXED;
    HRESULT status = VariantChangeType(&result.value, &result.value, 0, type);
    if (FAILED(status)) throw ComStatusError(status, "Excel answered a value that is not a number");
    return type == VT_R8 ? static_cast<Number>(result.value.dblVal) : static_cast<Number>(result.value.lVal);
  }
  int Int(DISPID id) { return Numeric<int>(id, VT_I4); }
  double Double(DISPID id) { return Numeric<double>(id, VT_R8); }
  // A text property; Null (cells that disagree) reads as empty text.
  std::string Text(DISPID id) {
    OwnedVariant result;
    object_.Call(id, INVOKE_GET, VT_VARIANT, &result.value, "");
    if (result.value.vt == VT_NULL) return std::string();
    if (result.value.vt != VT_BSTR) {
      HRESULT status = VariantChangeType(&result.value, &result.value, 0, VT_BSTR);
      if (FAILED(status)) throw ComStatusError(status, "Excel answered a value that is not a text");
    }
    return BstrToAnsi(result.value.bstrVal);
  }
  // A chart flag: 1 or 0.
  int Flag(DISPID id) { return object_.Get<bool>(id, VT_BOOL) ? 1 : 0; }

  ComObject object_;
};

template <typename Interface, typename Object>
std::unique_ptr<Interface> Make(ComObject object) {
  return std::make_unique<Object>(std::move(object));
}

class ComExcelFont : public ExcelFont, ComExcelObject {
 public:
  using ComExcelObject::ComExcelObject;
  std::string Name() override { return Text(kFontName); }
  double Color() override { return Double(kColor); }
  double Size() override { return Double(kFontSize); }
  int Bold() override { return Int(kFontBold); }
  int Italic() override { return Int(kFontItalic); }
  int Underline() override { return Int(kFontUnderline); }
};

class ComExcelInterior : public ExcelInterior, ComExcelObject {
 public:
  using ComExcelObject::ComExcelObject;
  int ColorIndex() override { return Int(kInteriorColorIndex); }
  int Pattern() override { return Int(kInteriorPattern); }
};

class ComExcelBorder : public ExcelBorder, ComExcelObject {
 public:
  using ComExcelObject::ComExcelObject;
  int LineStyle() override { return Int(kBorderLineStyle); }
  int Weight() override { return Int(kBorderWeight); }
  double Color() override { return Double(kColor); }
};

class ComExcelBorders : public ExcelBorders, ComExcelObject {
 public:
  using ComExcelObject::ComExcelObject;
  std::unique_ptr<ExcelBorder> Item(int edge) override {
    return Make<ExcelBorder, ComExcelBorder>(object_.CallForObject(kItem, INVOKE_GET, "\x03", edge));
  }
};

class ComExcelRange : public ExcelRange, ComExcelObject {
 public:
  using ComExcelObject::ComExcelObject;
  std::unique_ptr<ExcelRange> Rows() override { return Make<ExcelRange, ComExcelRange>(object_.GetObject(kRangeRows)); }
  std::unique_ptr<ExcelRange> Columns() override {
    return Make<ExcelRange, ComExcelRange>(object_.GetObject(kRangeColumns));
  }
  int Count() override { return object_.GetInt(kRangeCount); }
  std::unique_ptr<ExcelRange> Item(int row, int column) override {
    return Make<ExcelRange, ComExcelRange>(object_.CallForObject(kItem, INVOKE_GET, "\x03\x03", row, column));
  }
  int MergeCells() override { return Int(kRangeMergeCells); }
  std::string Text() override { return ComExcelObject::Text(kRangeText); }
  int HorizontalAlignment() override { return Int(kRangeHorizontalAlignment); }
  int VerticalAlignment() override { return Int(kRangeVerticalAlignment); }
  double Width() override { return Double(kRangeWidth); }
  std::unique_ptr<ExcelFont> Font() override { return Make<ExcelFont, ComExcelFont>(object_.GetObject(kRangeFont)); }
  std::unique_ptr<ExcelInterior> Interior() override {
    return Make<ExcelInterior, ComExcelInterior>(object_.GetObject(kRangeInterior));
  }
  std::unique_ptr<ExcelBorders> Borders() override {
    return Make<ExcelBorders, ComExcelBorders>(object_.GetObject(kRangeBorders));
  }
};

class ComExcelWorksheet : public ExcelWorksheet, ComExcelObject {
 public:
  using ComExcelObject::ComExcelObject;
  std::unique_ptr<ExcelRange> UsedRange() override {
    return Make<ExcelRange, ComExcelRange>(object_.GetObject(kSheetUsedRange));
  }
  std::unique_ptr<ExcelRange> Cells() override { return Make<ExcelRange, ComExcelRange>(object_.GetObject(kSheetCells)); }
  std::unique_ptr<ExcelRange> Range(const std::string& first, const std::string& last) override {
    TextArgument from(first);
    TextArgument to(last);
    return Make<ExcelRange, ComExcelRange>(
        object_.CallForObject(kSheetRange, INVOKE_GET, "\x0C\x0C", &from.value, &to.value));
  }
};

class ComExcelSeries : public ExcelSeries, ComExcelObject {
 public:
  using ComExcelObject::ComExcelObject;
  std::string Name() override { return Text(kSeriesName); }
  std::string Formula() override { return Text(kSeriesFormula); }
  int HasDataLabels() override { return Flag(kSeriesHasDataLabels); }
};

class ComExcelChartTitle : public ExcelChartTitle, ComExcelObject {
 public:
  using ComExcelObject::ComExcelObject;
  std::string Caption() override { return Text(kChartTitleCaption); }
};

class ComExcelChart : public ExcelChart, ComExcelObject {
 public:
  using ComExcelObject::ComExcelObject;
  int Type() override { return Int(kChartType); }
  // The series index goes as a 16-bit integer.
  std::unique_ptr<ExcelSeries> SeriesCollection(int index) override {
    OwnedVariant number;
    number.value.vt = VT_I2;
    number.value.iVal = static_cast<SHORT>(index);
    return Make<ExcelSeries, ComExcelSeries>(
        object_.CallForObject(kChartSeriesCollection, INVOKE_METHOD, "\x0C", &number.value));
  }
  int HasLegend() override { return Flag(kChartHasLegend); }
  int HasDataTable() override { return Flag(kChartHasDataTable); }
  int HasTitle() override { return Flag(kChartHasTitle); }
  std::unique_ptr<ExcelChartTitle> ChartTitle() override {
    return Make<ExcelChartTitle, ComExcelChartTitle>(object_.GetObject(kChartTitle));
  }
};

class ComExcelWorkbook : public ExcelWorkbook, ComExcelObject {
 public:
  using ComExcelObject::ComExcelObject;
  std::unique_ptr<ExcelWorksheet> ActiveSheet() override {
    return Make<ExcelWorksheet, ComExcelWorksheet>(object_.GetObject(kWorkbookActiveSheet));
  }
  // Excel answers Nothing when no chart is active.
  std::unique_ptr<ExcelChart> ActiveChart() override {
    OwnedVariant result;
    object_.Call(kWorkbookActiveChart, INVOKE_GET, VT_VARIANT, &result.value, "");
    if (result.value.vt != VT_DISPATCH || !result.value.pdispVal) return nullptr;
    AutomationObject chart;
    chart.Attach(result.value.pdispVal, false);
    return std::make_unique<ComExcelChart>(object_.Child(chart));
  }
  // Close(SaveChanges omitted, Filename = the workbook's path, RouteWorkbook omitted).
  void Close(const std::string& filename) override {
    OmittedArgument saveChanges;
    TextArgument file(filename);
    OmittedArgument routeWorkbook;
    object_.Call(kClose, INVOKE_METHOD, VT_EMPTY, nullptr, "\x0C\x0C\x0C", &saveChanges.value, &file.value,
                 &routeWorkbook.value);
  }
};

class ComExcelWorkbooks : public ExcelWorkbooks, ComExcelObject {
 public:
  using ComExcelObject::ComExcelObject;
  // Open(Filename = path, the fourteen other parameters omitted).
  std::unique_ptr<ExcelWorkbook> Open(const std::string& path) override {
    OmittedArgument o;
    return Make<ExcelWorkbook, ComExcelWorkbook>(object_.CallForObject(
        kWorkbooksOpen, INVOKE_METHOD, "\x0E\x0C\x0C\x0C\x0C\x0C\x0C\x0C\x0C\x0C\x0C\x0C\x0C\x0C\x0C", path.c_str(),
        &o.value, &o.value, &o.value, &o.value, &o.value, &o.value, &o.value, &o.value, &o.value, &o.value,
        &o.value, &o.value, &o.value, &o.value));
  }
  void Close() override { object_.Call(kClose, INVOKE_METHOD, VT_EMPTY, nullptr, ""); }
};

class ComExcelSession : public ExcelSession {
 public:
  explicit ComExcelSession(std::shared_ptr<ComOfficeInstance> instance) : instance_(std::move(instance)) {}
  ~ComExcelSession() override { Quit(); }
  std::unique_ptr<ExcelWorkbooks> Workbooks() override {
    return Make<ExcelWorkbooks, ComExcelWorkbooks>(
        ComObject(instance_, instance_->Application()).GetObject(kApplicationWorkbooks));
  }
  void Quit() override {
    instance_->End([](AutomationObject& application) {
      application.Invoke(kApplicationQuit, INVOKE_METHOD, VT_EMPTY, nullptr, "");
    });
  }

 private:
  std::shared_ptr<ComOfficeInstance> instance_;
};

}  // namespace

std::unique_ptr<ExcelSession> StartComExcel(const ComOfficeOptions& options) {
  std::shared_ptr<ComOfficeInstance> instance = ComOfficeInstance::Start(options);
  if (!instance) return nullptr;
  return std::make_unique<ComExcelSession>(std::move(instance));
}
