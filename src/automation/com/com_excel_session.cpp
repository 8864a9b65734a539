// ExcelSession over Excel's automation interface: every member is reached by its dispatch identifier.
#include <memory>

#include "automation/com/com_members.h"
#include "automation/com/com_office.h"
#include "automation/com/office_safety.h"
#include "automation/excel_session.h"

namespace {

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

EXCEL_CHILD_OBJECTS(COM_CLASS)

std::unique_ptr<ExcelRange> ComExcelRange::Item(int row, int column) {
  return std::make_unique<ComExcelRange>(
      object_.CallForObject(kItem, INVOKE_METHOD | INVOKE_GET, "\x03\x03", row, column));
}

std::unique_ptr<ExcelRange> ComExcelWorksheet::Range(const std::string& first, const std::string& last) {
  TextArgument from(first);
  TextArgument to(last);
  return std::make_unique<ComExcelRange>(object_.CallForObject(kRange, INVOKE_GET, "\x0C\x0C", &from.value, &to.value));
}

// The series index goes as a 16-bit integer.
std::unique_ptr<ExcelSeries> ComExcelChart::SeriesCollection(int index) {
  OwnedVariant number;
  number.value.vt = VT_I2;
  number.value.iVal = static_cast<SHORT>(index);
  return std::make_unique<ComExcelSeries>(
      object_.CallForObject(kSeriesCollection, INVOKE_METHOD, "\x0C", &number.value));
}

// Excel answers Nothing when no chart is active.
std::unique_ptr<ExcelChart> ComExcelWorkbook::ActiveChart() {
  std::unique_ptr<ComObject> chart = object_.ReadOptionalObject(kActiveChart);
  if (!chart) return nullptr;
  return std::make_unique<ComExcelChart>(std::move(*chart));
}

// Close(SaveChanges omitted, Filename = the workbook's path, RouteWorkbook omitted).
void ComExcelWorkbook::Close(const std::string& filename) {
  OmittedArgument saveChanges;
  TextArgument file(filename);
  OmittedArgument routeWorkbook;
  object_.Call(kClose, INVOKE_METHOD, VT_EMPTY, nullptr, "\x0C\x0C\x0C", &saveChanges.value, &file.value,
               &routeWorkbook.value);
}

// Open(Filename = path, UpdateLinks = 0: no link is updated, the thirteen other parameters omitted).
std::unique_ptr<ExcelWorkbook> ComExcelWorkbooks::Open(const std::string& path) {
  OmittedArgument o;
  return std::make_unique<ComExcelWorkbook>(object_.CallForObject(
      kOpen, INVOKE_METHOD, "\x0E\x03\x0C\x0C\x0C\x0C\x0C\x0C\x0C\x0C\x0C\x0C\x0C\x0C\x0C", path.c_str(), 0,
      &o.value, &o.value, &o.value, &o.value, &o.value, &o.value, &o.value, &o.value, &o.value, &o.value, &o.value,
      &o.value, &o.value));
}

void ComExcelWorkbooks::Close() { object_.Call(kClose, INVOKE_METHOD, VT_EMPTY, nullptr, ""); }

class ComExcelSession : public ExcelSession {
 public:
  COM_MEMBER_CONSTANTS(ExcelApplication)
  // No macro runs and no alert shows in this instance.
  explicit ComExcelSession(std::shared_ptr<ComOfficeInstance> instance) : instance_(std::move(instance)) {
    PutSetting(*instance_, kAutomationSecurity, ARG_INT_TEXT, MSO_AUTOMATION_SECURITY_FORCE_DISABLE);
    PutSetting(*instance_, kDisplayAlerts, ARG_INT_TEXT, 0);
  }
  ~ComExcelSession() override { Quit(); }
  std::unique_ptr<ExcelWorkbooks> Workbooks() override {
    return std::make_unique<ComExcelWorkbooks>(ComObject(instance_, instance_->Application()).ReadObject(kWorkbooks));
  }
  void Quit() override {
    instance_->End([this](AutomationObject& application) {
      instance_->Call(application, kQuit,
                      [&](DISPID id) { application.Invoke(id, INVOKE_METHOD, VT_EMPTY, nullptr, ""); });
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
