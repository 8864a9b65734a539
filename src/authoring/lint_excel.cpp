// The Excel checks: families switched on without their section (or the reverse), keys a family needs,
// rules that never hold, and the points the file can give.
#include <algorithm>

#include "authoring/lint_run.h"
#include "base/ini_file.h"
#include "scorers/excel/excel_rule_table.h"

namespace {

// Checks the five switchable Excel families and adds up the points the file can give. Check goes
// through the families that are on; each adds its [score] keys to one AttainablePoints under the
// condition that its rule is asked for at all, and the sum is compared with all_score at the end.
// The last argument of AddScoreKey is what counts when the [score] key is absent: 0 or 1,
// depending on the rule.
class ExcelLint {
 public:
  explicit ExcelLint(LintRun& run) : run_(run) {}

  // Only the value 1 switches a family on; absent, unreadable and other numbers such as 2 count as
  // off.
  bool FamilyOn(const char* family) const { return run_.criteria.IntOr("items", family, 0) == 1; }

  void Check() {
    AttainablePoints points;
    for (const char* family : {"title", "insert", "content", "border", "chart"}) {
      bool on = FamilyOn(family);
      if (on && !run_.criteria.Find(family)) run_.AddAt("items", family, "the family runs but section [" + std::string(family) + "] is missing");
      if (!on && run_.criteria.Find(family))
        run_.AddAt(family, "", "section is never read: [items] " + std::string(family) + " is not 1");
    }
    // These two do not hang on a family switch: the presence of the key alone makes the points
    // count.
    if (run_.criteria.Has("gloal", "row")) points.AddScoreKey(run_.criteria, "gloal_row", 0);
    if (run_.criteria.Has("gloal", "col")) points.AddScoreKey(run_.criteria, "gloal_col", 0);
    if (FamilyOn("title")) ExcelTitle(points);
    if (FamilyOn("insert")) ExcelInsert(points);
    if (FamilyOn("content")) ExcelTable(points);
    if (FamilyOn("border")) {
      Require("border", {"start", "end"});
      points.AddScoreKey(run_.criteria, "border", 1);
    }
    if (FamilyOn("chart")) ExcelChart(points);
    if (FamilyOn("content")) run_.NeedMessage("content", "[items] content");
    if (FamilyOn("chart")) run_.NeedMessage("chart", "[items] chart");
    // Comes last because every family must have added its points before the sum can be compared.
    run_.CheckTotal(points, SCORE_ABSENT);
  }

  void Require(const char* section, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      // Tests presence only, so a key written with an empty value passes here.
      if (!run_.criteria.Has(section, key)) run_.AddAt(section, key, "missing: scoring ends with an error");
    }
  }

  void ExcelTitle(AttainablePoints& points) {
    Require("title", {"row_num", "col_num"});
    // Merge points count for the value -1 only; any other value, 1 included, adds nothing.
    if (run_.criteria.IntOr("title", "merge", 0) == -1) {
      points.AddScoreKey(run_.criteria, "title_merge", 0);
      // An absent col_num is taken as 1 so that it gives no second finding here; Require has
      // already reported it.
      if (run_.criteria.IntOr("title", "col_num", 1) != 1)
        run_.AddAt("title", "merge", "the merge check never holds when col_num is not 1");
    }
    points.AddScoreKey(run_.criteria, "title_content", 0);
    for (const ExcelCellRule& rule : ExcelTitleRules()) {
      // A rule with an empty or absent value adds no points, even when [score] sets some for it.
      if (!run_.criteria.Text("title", rule.key).empty())
        points.AddScoreKey(run_.criteria, "title_" + std::string(rule.key), 0);
    }
    points.AddScoreKey(run_.criteria, "title", 0);
  }

  void ExcelInsert(AttainablePoints& points) {
    Require("insert", {"row_num", "col_num"});
    if (!run_.criteria.Text("insert", "content").empty()) points.AddScoreKey(run_.criteria, "insert_content", 0);
    // Counted whether or not [insert] has a merge key, unlike the content points above.
    points.AddScoreKey(run_.criteria, "insert_merge", 0);
    for (const ExcelCellRule& rule : ExcelInsertRules()) {
      if (!run_.criteria.Text("insert", rule.key).empty())
        points.AddScoreKey(run_.criteria, "insert_" + std::string(rule.key), 0);
    }
    points.AddScoreKey(run_.criteria, "insert", 1);
  }

  void ExcelTable(AttainablePoints& points) {
    Require("content", {"start", "end", "col_start", "col_end"});
    int colEnd = run_.criteria.IntOr("content", "col_end", 0);
    if (colEnd > 26) run_.AddAt("content", "col_end", "tables end at column 26 (Z)");
    // Three groups of points hang on two conditions: format points need at least one common format
    // value, exception points need the exception text, and the combined points need both.
    bool common = false;
    for (const ExcelCellRule& rule : ExcelTableFormat()) common |= !run_.criteria.Text("content", rule.key).empty();
    bool exceptions = !run_.criteria.Text("content", "exception").empty();
    points.AddScoreKey(run_.criteria, "content_content", 0);
    if (common) points.AddScoreKey(run_.criteria, "content_format", 0);
    if (exceptions) points.AddScoreKey(run_.criteria, "content_exception", 0);
    if (common && exceptions) points.AddScoreKey(run_.criteria, "content_format_exception", 0);
    if (run_.criteria.IntOr("delete", "row", 0) > 0) points.AddScoreKey(run_.criteria, "content_delete", 0);
    if (!run_.criteria.Text("content", "exception_row").empty()) points.AddScoreKey(run_.criteria, "content_exception_row", 0);
    // Counts how many of the three border values are there. The colour must have text, while for
    // width and line_style presence is enough: with both of those but an empty border_color the
    // sum is 2 and no border points are added.
    int borderKeys = !run_.criteria.Text("content", "border_color").empty() + run_.criteria.Has("content", "width") +
                     run_.criteria.Has("content", "line_style");
    if (borderKeys == 3) {
      points.AddScoreKey(run_.criteria, "content_border", 0);
      // The warning is given only when points are really at stake.
      if (run_.criteria.IntOr("score", "content_border", 0) > 0)
        run_.AddAt("score", "content_border",
              "the table's left borders are read from the row above the table (row start - 1) and the top "
              "borders from column A: a title above the table without borders loses these points silently");
    } else if (run_.criteria.IntOr("score", "content_border", 0) > 0) {
      run_.AddAt("score", "content_border", "never given: it needs all of [content] border_color, width and line_style");
    }
    points.AddScoreKey(run_.criteria, "content_width", 0);
  }

  void ExcelChart(AttainablePoints& points) {
    ChartType();
    int series = run_.criteria.IntOr("chart", "series_num", 0);
    // The cap keeps a mistyped huge series_num from producing an endless list of findings. With
    // series_num 2 the keys looked for are series_1, series_formula_1, series_2 and
    // series_formula_2.
    for (int i = 1; i <= std::min(series, 1000); ++i) {
      for (std::string key : {"series_", "series_formula_"}) {
        key += std::to_string(i);
        if (!run_.criteria.Has("chart", key)) run_.AddAt("chart", "series_num", "series_num is " + std::to_string(series) + " but " + key + " is missing");
      }
    }
    if (!run_.criteria.Has("chart", "has_legend"))
      run_.AddAt("chart", "", "[chart] has_legend is missing: the legend check always fails (write 1 or 0)");
    // The findings above are given even without series, but the points below are not counted then.
    if (series <= 0) return;
    // This point has no [score] key, so it is added directly, with a note that lets the total's
    // message explain it. With series_num 2, has_legend 0, no data_table, no title and no chart
    // keys in [score], the sum is 4: this point, data label, content and data table.
    points.Add(1);
    points.implicit.push_back("1 for matching series names");
    points.AddScoreKey(run_.criteria, "chart_data_label", 1);
    points.AddScoreKey(run_.criteria, "chart_content", 1);
    if (run_.criteria.IntOr("chart", "has_legend", SCORE_ABSENT) != 0) points.AddScoreKey(run_.criteria, "chart_has_legend", 1);
    // An absent data_table counts as asked for; only an explicit 0 takes its points out of the
    // sum.
    if (run_.criteria.IntOr("chart", "data_table", 1) != 0) points.AddScoreKey(run_.criteria, "chart_data_table", 1);
    if (!run_.criteria.Text("chart", "title").empty()) points.AddScoreKey(run_.criteria, "chart_title", 1);
  }

  // A chart type no backend reports never matches: authors often take the modern ChartType numbers
  // (51 clustered column) for the legacy ones Chart.Type gives (3 column).
  void ChartType() {
    if (!run_.criteria.Has("chart", "type")) return run_.AddAt("chart", "", "[chart] type is missing: the type check always fails");
    std::optional<int> type = run_.criteria.Int("chart", "type");
    // The type is present but not readable as an integer, so there is no number to compare with
    // the table.
    if (!type) return;
    std::span<const ExcelChartTypeName> known = ExcelChartTypes();
    if (std::any_of(known.begin(), known.end(), [&](const ExcelChartTypeName& k) { return k.type == *type; })) return;
    std::string names;
    // The first five table entries serve as examples in the message; first(5) requires the table
    // to hold at least that many.
    for (const ExcelChartTypeName& k : known.first(5)) names += (names.empty() ? "" : ", ") + std::to_string(k.type) + " " + std::string(k.name);
    run_.AddAt("chart", "type",
               std::to_string(*type) + " is no chart type Chart.Type reports, so the check never holds: it gives "
               "the legacy types (" + names + ", ...; see docs/criteria.md)");
  }

 private:
  LintRun& run_;
};

}  // namespace

void LintExcel(LintRun& run) { ExcelLint(run).Check(); }
