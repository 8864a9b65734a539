// The Excel objects of the test automation server, answering from the in-memory workbook model. Where the
// model reports cells that disagree, the server answers Null, as Excel does.
#include "automation/excel_session.h"
#include "office_objects.h"

namespace {

// The object list is expanded here, ahead of the functions that call Serve on other object types,
// and again below them.
EXCEL_OBJECTS(SERVE_DECLARE)

Member ServeItem(std::shared_ptr<ExcelRange> r) {
  // The captured pointer keeps the range alive as long as this member exists; the cell it returns
  // gets an owner of its own.
  return [r](const CallArguments& arguments, VARIANT& result) {
    SetResult(result, Serve(std::shared_ptr(r->Item(arguments.Int(0), arguments.Int(1)))));
  };
}

Member ServeRange(std::shared_ptr<ExcelWorksheet> s) {
  return [s](const CallArguments& arguments, VARIANT& result) {
    SetResult(result, Serve(std::shared_ptr(s->Range(arguments.Text(0), arguments.Text(1)))));
  };
}

Member ServeSeriesCollection(std::shared_ptr<ExcelChart> c) {
  return [c](const CallArguments& arguments, VARIANT& result) {
    SetResult(result, Serve(std::shared_ptr(c->SeriesCollection(arguments.Int(0)))));
  };
}

Member ServeActiveChart(std::shared_ptr<ExcelWorkbook> w) {
  return [w](const CallArguments&, VARIANT& result) {
    std::unique_ptr<ExcelChart> chart = w->ActiveChart();
    // A workbook without an active chart answers with a null object, not an error.
    SetResult(result, chart ? Serve(std::shared_ptr(std::move(chart))) : nullptr);
  };
}

// Close(SaveChanges, Filename, RouteWorkbook).
Member ServeClose(std::shared_ptr<ExcelWorkbook> w) {
  return [w](const CallArguments& arguments, VARIANT&) {
    // Only Filename may be given: a call that passes SaveChanges or RouteWorkbook throws before
    // the workbook is closed.
    if (arguments.Count() != 3 || !arguments.Omitted(0) || !arguments.Omitted(2))
      throw AutomationError("Workbook.Close: unexpected arguments");
    w->Close(arguments.Text(1));
  };
}

// Open(Filename, UpdateLinks = 0, thirteen optional parameters).
Member ServeOpen(std::shared_ptr<ExcelWorkbooks> w) {
  return [w](const CallArguments& arguments, VARIANT& result) {
    if (arguments.Count() != 15) throw AutomationError("Workbooks.Open: 15 arguments expected");
    // UpdateLinks must be passed explicitly as 0; leaving it out is refused just like 1.
    if (arguments.Omitted(1) || arguments.Int(1) != 0) throw AutomationError("Workbooks.Open: links would be updated");
    for (size_t i = 2; i < 15; ++i)
      if (!arguments.Omitted(i)) throw AutomationError("Workbooks.Open: an option was given");
    SetResult(result, Serve(std::shared_ptr(w->Open(arguments.Text(0)))));
  };
}

// This overload, chosen by the pointer type, closes the whole collection and ignores any
// arguments.
Member ServeClose(std::shared_ptr<ExcelWorkbooks> w) {
  return [w](const CallArguments&, VARIANT&) { w->Close(); };
}

// Settings the server takes and ignores; the call record shows them.
Member ServeAutomationSecurity(std::shared_ptr<ExcelApplication>) { return AcceptSetting(); }
Member ServeDisplayAlerts(std::shared_ptr<ExcelApplication>) { return AcceptSetting(); }

Member ServeQuit(std::shared_ptr<ExcelApplication> excel) {
  return [excel](const CallArguments&, VARIANT&) {
    // The model quits first; ApplicationQuit then only posts the quit message, so this call can
    // still return to its caller before the message loop ends.
    excel->Quit();
    ApplicationQuit();
  };
}

EXCEL_OBJECTS(SERVE_OBJECT)

}  // namespace

// The conversion selects the Serve overload for the application object and shares ownership of the
// session with it.
IDispatch* ServeExcelApplication(std::shared_ptr<ExcelSession> excel) {
  return Serve(std::shared_ptr<ExcelApplication>(excel));
}
