// The chart rules: type, series names and formulas, data labels, legend, data table and title of the
// workbook's active chart. Only a failed check appends an item.
#include "base/texts.h"
#include "scorers/excel/excel_rules.h"
#include "scorers/excel/excel_run.h"

namespace {

// Names and formulas are tracked apart because they weigh differently: a differing name ends the
// chart's scoring, a differing formula fails only its own check.
struct SeriesResult {
  bool namesHeld = true;
  bool formulasHeld = true;
  int labelsSeen = 0;
  ExcelRun::Compared firstName, firstFormula;  // the first series that differs
};

// Visits every expected series, also after a difference; a series the chart lacks raises AutomationError.
SeriesResult CompareSeries(ExcelRun& run, ExcelChart& chart, int seriesNum) {
  SeriesResult result;
  for (int i = 1; i <= seriesNum; ++i) {
    auto series = chart.SeriesCollection(i);
    std::string number = std::to_string(i);
    std::string source = "series " + number;
    // Once namesHeld is false the body is skipped, so the earliest difference is kept: if series 2
    // and 3 both differ, firstName stays with series_2. The formulas below work the same way.
    if (std::string name = series->Name(), expected = run.Text("chart", "series_" + number);
        result.namesHeld && name != expected) {
      result.namesHeld = false;
      result.firstName = {"[chart] series_" + number, name, expected, source + " Series.Name"};
    }
    if (std::string formula = series->Formula(), expected = run.Text("chart", "series_formula_" + number);
        result.formulasHeld && formula != expected) {
      result.formulasHeld = false;
      result.firstFormula = {"[chart] series_formula_" + number, formula, expected, source + " Series.Formula"};
    }
    // Keeps the first non-zero answer: for 0, -1, 0 the result is -1 and series 3 is not asked. It
    // stays 0 only when no series has labels.
    if (result.labelsSeen == 0) result.labelsSeen = series->HasDataLabels();
  }
  return result;
}

}  // namespace

// Missing chart, wrong type and differing names each end the scoring with one item; the checks
// after the names run independently of each other.
void ScoreChart(ExcelRun& run) {
  const std::string label = AnsiText(EXCEL_CHART_LABEL);
  ExcelRun::Mark before = run.Before();
  auto chart = run.workbook.ActiveChart();
  if (!chart) {
    run.AddItem(run.Message("chart"));
    return run.Explain(before, {"[items] chart", "no chart", "a chart", "Workbook.ActiveChart"}, false);
  }
  // An absent type does not switch the check off: the fallback is compared like a value from the
  // criteria.
  int type = run.Int("chart", "type", -1099999);
  if (chart->Type() != type) {
    run.AddItem(label, "type");
    return run.Explain(before, {"[chart] type", std::to_string(chart->Type()), std::to_string(type), "Chart.Type"}, false);
  }
  int seriesNum = CappedCount(run.Int("chart", "series_num"));
  // Without a positive series count the legend, data table and title are not scored either.
  if (seriesNum <= 0) return;

  // Runs before any points are added, so a series missing from the chart raises while this
  // function has given none.
  SeriesResult series = CompareSeries(run, *chart, seriesNum);
  before = run.Before();
  const std::string series1ToN = "series 1 to " + std::to_string(seriesNum);
  if (!series.namesHeld) {
    run.AddItem(run.Message("chart"));
    return run.Explain(before, series.firstName, false);
  }
  // Matching series names earn one fixed point; the criteria have no key for it.
  run.AddPoints(1);
  const std::string names = "the names of [chart] series_<n>";
  run.Explain(before, {"[chart] series_<n>", names, names, series1ToN + " Series.Name"}, true);
  // Here 0 is a real expectation, that no series has labels; it does not skip the check as it does
  // for the legend and data table.
  int dataLabel = run.Int("chart", "data_label", 1);
  run.Check(series.labelsSeen == dataLabel, "chart_data_label", label, "data_label", 1,
            {"[chart] data_label", std::to_string(series.labelsSeen), std::to_string(dataLabel),
             series1ToN + " Series.HasDataLabels (the first that has labels)"});
  const std::string formulas = "the formulas of [chart] series_formula_<n>";
  run.Check(series.formulasHeld, "chart_content", label, "content", 1,
            series.formulasHeld ? ExcelRun::Compared{"[chart] series_formula_<n>", formulas, formulas,
                                                     series1ToN + " Series.Formula"}
                                : series.firstFormula);
  if (int hasLegend = run.Int("chart", "has_legend"); hasLegend != 0) {
    run.Check(chart->HasLegend() == hasLegend, "chart_has_legend", label, "legend", 1,
              {"[chart] has_legend", std::to_string(chart->HasLegend()), std::to_string(hasLegend), "Chart.HasLegend"});
  }
  // An absent key counts as 1, so only an explicit 0 skips this check.
  if (int dataTable = run.Int("chart", "data_table", 1); dataTable != 0) {
    run.Check(chart->HasDataTable() == dataTable, "chart_data_table", label, "data_table", 1,
              {"[chart] data_table", std::to_string(chart->HasDataTable()), std::to_string(dataTable), "Chart.HasDataTable"});
  }
  // A chart without a title gets neither points nor an item here, whatever title the criteria
  // hold.
  if (chart->HasTitle()) {
    std::string caption = chart->ChartTitle()->Caption(), expected = run.Text("chart", "title");
    run.Check(caption == expected, "chart_title", label, "title", 1,
              {"[chart] title", caption, expected, "Chart.ChartTitle.Caption"});
  }
}
