// The Excel objects of the test automation server, answering from the in-memory workbook model. Where the
// model reports cells that disagree, the server answers Null, as Excel does.
#include "office_objects.h"

#include "automation/com/excel_dispids.h"
#include "automation/excel_session.h"

using namespace excel_dispid;

namespace {

IDispatch* Serve(std::shared_ptr<ExcelFont> font);
IDispatch* Serve(std::shared_ptr<ExcelInterior> interior);
IDispatch* Serve(std::shared_ptr<ExcelBorder> border);
IDispatch* Serve(std::shared_ptr<ExcelBorders> borders);
IDispatch* Serve(std::shared_ptr<ExcelRange> range);
IDispatch* Serve(std::shared_ptr<ExcelWorksheet> sheet);
IDispatch* Serve(std::shared_ptr<ExcelSeries> series);
IDispatch* Serve(std::shared_ptr<ExcelChartTitle> title);
IDispatch* Serve(std::shared_ptr<ExcelChart> chart);
IDispatch* Serve(std::shared_ptr<ExcelWorkbook> workbook);
IDispatch* Serve(std::shared_ptr<ExcelWorkbooks> workbooks);

template <typename Make>
Member Object(Make make) {
  return [make](const CallArguments&, VARIANT& result) { SetResult(result, Serve(std::shared_ptr(make()))); };
}

// A number, or Null where the cells disagree.
template <typename Read>
Member Number(Read read) {
  return [read](const CallArguments&, VARIANT& result) {
    auto value = read();
    if (value == EXCEL_MIXED) return SetNull(result);
    SetResult(result, value);
  };
}

// A cell flag (-1 / 0 in the model) or a chart flag (1 / 0) as a Boolean; Null where cells disagree.
template <typename Read>
Member Flag(Read read) {
  return [read](const CallArguments&, VARIANT& result) {
    int value = read();
    if (value == EXCEL_MIXED) return SetNull(result);
    SetResult(result, value != 0);
  };
}

IDispatch* Serve(std::shared_ptr<ExcelFont> f) {
  return NewModelDispatch({{kFontName, Get([f] { return f->Name(); })},
                           {kColor, Number([f] { return f->Color(); })},
                           {kFontSize, Number([f] { return f->Size(); })},
                           {kFontBold, Flag([f] { return f->Bold(); })},
                           {kFontItalic, Flag([f] { return f->Italic(); })},
                           {kFontUnderline, Number([f] { return f->Underline(); })}});
}

IDispatch* Serve(std::shared_ptr<ExcelInterior> i) {
  return NewModelDispatch({{kInteriorColorIndex, Number([i] { return i->ColorIndex(); })},
                           {kInteriorPattern, Number([i] { return i->Pattern(); })}});
}

IDispatch* Serve(std::shared_ptr<ExcelBorder> b) {
  return NewModelDispatch({{kBorderLineStyle, Number([b] { return b->LineStyle(); })},
                           {kBorderWeight, Number([b] { return b->Weight(); })},
                           {kColor, Number([b] { return b->Color(); })}});
}

IDispatch* Serve(std::shared_ptr<ExcelBorders> b) {
  return NewModelDispatch({{kItem, [b](const CallArguments& arguments, VARIANT& result) {
                              SetResult(result, Serve(std::shared_ptr(b->Item(arguments.Int(0)))));
                            }}});
}

IDispatch* Serve(std::shared_ptr<ExcelRange> r) {
  return NewModelDispatch({{kRangeRows, Object([r] { return r->Rows(); })},
                           {kRangeColumns, Object([r] { return r->Columns(); })},
                           {kRangeCount, Get([r] { return r->Count(); })},
                           {kItem,
                            [r](const CallArguments& arguments, VARIANT& result) {
                              SetResult(result, Serve(std::shared_ptr(r->Item(arguments.Int(0), arguments.Int(1)))));
                            }},
                           {kRangeMergeCells, Flag([r] { return r->MergeCells(); })},
                           {kRangeText, Get([r] { return r->Text(); })},
                           {kRangeHorizontalAlignment, Number([r] { return r->HorizontalAlignment(); })},
                           {kRangeVerticalAlignment, Number([r] { return r->VerticalAlignment(); })},
                           {kRangeWidth, Number([r] { return r->Width(); })},
                           {kRangeFont, Object([r] { return r->Font(); })},
                           {kRangeInterior, Object([r] { return r->Interior(); })},
                           {kRangeBorders, Object([r] { return r->Borders(); })}});
}

IDispatch* Serve(std::shared_ptr<ExcelWorksheet> s) {
  return NewModelDispatch({{kSheetUsedRange, Object([s] { return s->UsedRange(); })},
                           {kSheetCells, Object([s] { return s->Cells(); })},
                           {kSheetRange, [s](const CallArguments& arguments, VARIANT& result) {
                              SetResult(result, Serve(std::shared_ptr(s->Range(arguments.Text(0), arguments.Text(1)))));
                            }}});
}

IDispatch* Serve(std::shared_ptr<ExcelSeries> s) {
  return NewModelDispatch({{kSeriesName, Get([s] { return s->Name(); })},
                           {kSeriesFormula, Get([s] { return s->Formula(); })},
                           {kSeriesHasDataLabels, Flag([s] { return s->HasDataLabels(); })}});
}

IDispatch* Serve(std::shared_ptr<ExcelChartTitle> t) {
  return NewModelDispatch({{kChartTitleCaption, Get([t] { return t->Caption(); })}});
}

IDispatch* Serve(std::shared_ptr<ExcelChart> c) {
  return NewModelDispatch({{kChartType, Number([c] { return c->Type(); })},
                           {kChartSeriesCollection,
                            [c](const CallArguments& arguments, VARIANT& result) {
                              SetResult(result, Serve(std::shared_ptr(c->SeriesCollection(arguments.Int(0)))));
                            }},
                           {kChartHasLegend, Flag([c] { return c->HasLegend(); })},
                           {kChartHasDataTable, Flag([c] { return c->HasDataTable(); })},
                           {kChartHasTitle, Flag([c] { return c->HasTitle(); })},
                           {kChartTitle, Object([c] { return c->ChartTitle(); })}});
}

// Close(SaveChanges, Filename, RouteWorkbook).
IDispatch* Serve(std::shared_ptr<ExcelWorkbook> w) {
  return NewModelDispatch({{kWorkbookActiveSheet, Object([w] { return w->ActiveSheet(); })},
                           {kWorkbookActiveChart,
                            [w](const CallArguments&, VARIANT& result) {
                              std::unique_ptr<ExcelChart> chart = w->ActiveChart();
                              SetResult(result, chart ? Serve(std::shared_ptr(std::move(chart))) : nullptr);
                            }},
                           {kClose, [w](const CallArguments& arguments, VARIANT&) {
                              if (arguments.Count() != 3 || !arguments.Omitted(0) || !arguments.Omitted(2))
                                throw AutomationError("Workbook.Close: unexpected arguments");
                              w->Close(arguments.Text(1));
                            }}});
}

// Open(Filename, fourteen optional parameters), Close().
IDispatch* Serve(std::shared_ptr<ExcelWorkbooks> w) {
  return NewModelDispatch({{kWorkbooksOpen,
                            [w](const CallArguments& arguments, VARIANT& result) {
                              if (arguments.Count() != 15) throw AutomationError("Workbooks.Open: 15 arguments expected");
                              for (size_t i = 1; i < 15; ++i)
                                if (!arguments.Omitted(i)) throw AutomationError("Workbooks.Open: an option was given");
                              SetResult(result, Serve(std::shared_ptr(w->Open(arguments.Text(0)))));
                            }},
                           {kClose, [w](const CallArguments&, VARIANT&) { w->Close(); }}});
}

}  // namespace

IDispatch* ServeExcelApplication(std::shared_ptr<ExcelSession> excel) {
  return NewModelDispatch({{kApplicationWorkbooks, Object([excel] { return excel->Workbooks(); })},
                           {kApplicationQuit, [excel](const CallArguments&, VARIANT&) {
                              excel->Quit();
                              ApplicationQuit();
                            }}});
}
