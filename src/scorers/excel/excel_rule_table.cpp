/*
 * Holds the tables that drive the Excel cell-format checks, and builds from them the list of
 * criteria keys. A table row pairs a key with a reader function, and CellValueText runs that
 * reader on an ExcelCellReader, which keeps the font object between rules. Keys loops over the
 * same rows to produce the format keys and, for the title and inserted-row tables, their points
 * keys, so a new row there appears in the key list by itself. The remaining keys are written out
 * by hand and have to be kept in step with the rules that read them.
 */
#include "scorers/excel/excel_rule_table.h"

#include <deque>

#include "base/mbcs.h"
#include "scorers/excel/excel_values.h"

namespace {

using enum KeyForm;

int HorizontalAlignment(ExcelCellReader& c) { return c.cell.HorizontalAlignment(); }
int VerticalAlignment(ExcelCellReader& c) { return c.cell.VerticalAlignment(); }
// Font.Size can be fractional, but the criteria hold an integer, so the size is cut to whole
// points before any comparison.
int Size(ExcelCellReader& c) { return Truncate(c.Font().Size()); }
int Bold(ExcelCellReader& c) { return c.Font().Bold(); }
int Italic(ExcelCellReader& c) { return c.Font().Italic(); }
int Underline(ExcelCellReader& c) { return c.Font().Underline(); }
std::string FontName(ExcelCellReader& c) { return c.Font().Name(); }
// Only the title table uses this trimmed form; the inserted-row and table formats compare the font
// name exactly as Excel returns it.
std::string TrimmedFontName(ExcelCellReader& c) { return std::string(TrimBlanks(c.Font().Name())); }
std::string FontColour(ExcelCellReader& c) { return ColorText(c.Font().Color()); }
// Goes through Size, so the text is that of a whole number: a 12-point font gives "12", without
// decimals.
std::string SizeText(ExcelCellReader& c) { return std::to_string(Size(c)); }
std::string BoldText(ExcelCellReader& c) { return std::to_string(Bold(c)); }
std::string ItalicText(ExcelCellReader& c) { return std::to_string(Italic(c)); }
std::string AlignmentText(ExcelCellReader& c) { return std::to_string(HorizontalAlignment(c)); }

// A row fills exactly one of the two reader pointers and leaves the other null, because
// CellValueText picks the reader by testing the first. The row order is the order in which the
// title checks run.
constexpr ExcelCellRule kTitleRules[] = {
    {"align", Integer, "Range.HorizontalAlignment", HorizontalAlignment, nullptr},
    {"v_align", Integer, "Range.VerticalAlignment", VerticalAlignment, nullptr},
    {"font", Text, "Font.Name without blanks at its ends", nullptr, TrimmedFontName},
    {"color", KeyForm::Colour, "Font.Color", nullptr, FontColour},
    {"size", Integer, "Font.Size in whole points", Size, nullptr},
    {"bold", Integer, "Font.Bold", Bold, nullptr},
    {"italic", Integer, "Font.Italic", Italic, nullptr},
    {"underline", Integer, "Font.Underline", Underline, nullptr},
};

// Differs from the title table in more than order: there is no vertical alignment or underline,
// and the font name is not trimmed.
constexpr ExcelCellRule kInsertRules[] = {
    {"align", Integer, "Range.HorizontalAlignment", HorizontalAlignment, nullptr},
    {"font", Text, "Font.Name", nullptr, FontName},
    {"size", Integer, "Font.Size in whole points", Size, nullptr},
    {"color", KeyForm::Colour, "Font.Color", nullptr, FontColour},
    {"italic", Integer, "Font.Italic", Italic, nullptr},
    {"bold", Integer, "Font.Bold", Bold, nullptr},
};

// The position of a row matters here: the table walk stores expected values and failures in arrays
// indexed by it, with a fixed count of six. Adding or removing a row means changing that count and
// the walk's feedback order too. Every number reader is null, so values are compared as text, and
// a criteria value of "012" would not equal a size of 12.
constexpr ExcelCellRule kTableFormat[] = {
    {"color", KeyForm::Colour, "Font.Color", nullptr, FontColour},
    {"bold", IntegerText, "Font.Bold", nullptr, BoldText},
    {"font", Text, "Font.Name", nullptr, FontName},
    {"size", IntegerText, "Font.Size in whole points", nullptr, SizeText},
    {"align", IntegerText, "Range.HorizontalAlignment", nullptr, AlignmentText},
    {"italic", IntegerText, "Font.Italic", nullptr, ItalicText},
};

// Excel's legacy XlChartType constants as Chart.Type reports them, then the modern ones the office
// backend reports for bubble and stock charts.
constexpr ExcelChartTypeName kChartTypes[] = {
    {3, "column"},          {2, "bar"},           {4, "line"},           {5, "pie"},
    {1, "area"},            {-4169, "XY scatter"}, {-4151, "radar"},      {-4120, "doughnut"},
    {-4100, "3-D column"},  {-4099, "3-D bar"},   {-4101, "3-D line"},   {-4102, "3-D pie"},
    {-4098, "3-D area"},    {-4103, "3-D surface"}, {-4111, "combination"}, {15, "bubble"},
    {88, "stock (high-low-close)"},
};

// A key name made from a rule's name, kept for the life of the program.
std::string_view Stored(std::string name) {
  // A deque leaves its existing elements in place when it grows at the end, so views handed out
  // earlier stay valid. In a vector, growth would move the strings, and views of short ones, whose
  // characters lie inside the string object, would dangle.
  static std::deque<std::string> names;
  // The returned view refers to the stored element, not to the parameter, which dies with the
  // call.
  return names.emplace_back(std::move(name));
}

// Text for the reader of the key list, telling what an absent key leads to; it is not a value that
// the rules compare with.
constexpr std::string_view kFamilyOff = "family off";
constexpr std::string_view kError = "error";

// Each entry gives the section, the key, its form, what an absent key means, the message key if
// there is one, and the Excel value it is compared with. The entries are appended section by
// section, and the order of these blocks is the order of the finished list, so new keys belong in
// the block of their section.
std::vector<CriteriaKey> Keys() {
  std::vector<CriteriaKey> keys = {
      {"score", "all_score", Integer, "-999999", "", ""},
      {"msg", "path", Text, "no message texts", "", ""},
      {"items", "title", Integer, kFamilyOff, "", ""},
      {"items", "insert", Integer, kFamilyOff, "", ""},
      {"items", "content", Integer, kFamilyOff, "", ""},
      {"items", "border", Integer, kFamilyOff, "", ""},
      {"items", "chart", Integer, kFamilyOff, "", ""},
      {"gloal", "row", Integer, KEY_OFF, "", "UsedRange.Rows.Count"},
      {"gloal", "col", Integer, KEY_OFF, "", "UsedRange.Columns.Count"},
      {"title", "row_num", Integer, kError, "", ""},
      {"title", "col_num", Integer, kError, "", ""},
      {"title", "merge_num", Integer, "-999999", "", ""},
      {"title", "merge", Integer, KEY_OFF, "cell_merge", "Range.MergeCells of the title row's cells"},
      {"title", "content", Text, "empty title expected", "title", "Range.Text without blanks at its ends"},
  };
  // The rule's key serves twice, as the criteria key and as the message key, which is why a format
  // rule needs no separate message name.
  for (const ExcelCellRule& rule : kTitleRules) keys.push_back({"title", rule.key, rule.form, KEY_OFF, rule.key, rule.reads});
  keys.insert(keys.end(), {
      {"insert", "row_num", Integer, kError, "", ""},
      {"insert", "col_num", Integer, kError, "", ""},
      {"insert", "msg", Text, "插入行", "", ""},
      {"insert", "content", Text, KEY_OFF, "content", "Range.Text without blanks at its ends"},
      {"insert", "merge_num", Integer, "-999999", "", ""},
      {"insert", "merge", Integer, "insert_merge given unchecked", "cell_merge", "Range.MergeCells of the row's cells"},
  });
  for (const ExcelCellRule& rule : kInsertRules) keys.push_back({"insert", rule.key, rule.form, KEY_OFF, rule.key, rule.reads});
  keys.insert(keys.end(), {
      {"content", "start", Integer, kError, "", ""},
      {"content", "end", Integer, kError, "", ""},
      {"content", "col_start", Integer, kError, "", ""},
      {"content", "col_end", Integer, kError, "", ""},
      {"content", "<cell>", Text, "empty cell expected", "content", "Range.Text without blanks at its ends"},
  });
  for (const ExcelCellRule& rule : kTableFormat) keys.push_back({"content", rule.key, rule.form, KEY_OFF, rule.key, rule.reads});
  keys.push_back({"content", "exception", List, "no exception cells", "", ""});
  // A second pass over the same table for the exception cells' own formats: "size" becomes
  // "<cell>_size", which a criteria file writes as, say, "B5_size". The joined name is a temporary
  // string, so it has to go through Stored, while rule.key already views a literal.
  for (const ExcelCellRule& rule : kTableFormat)
    keys.push_back({"content", Stored("<cell>_" + std::string(rule.key)), rule.form, KEY_OFF, "", rule.reads});
  keys.insert(keys.end(), {
      {"content", "exception_name", Text, "no effect", "", ""},
      {"content", "border_color", KeyForm::Colour, "content_border never given", "color", "Border.Color"},
      {"content", "width", Integer, "content_border never given", "width", "Border.Weight"},
      {"content", "line_style", Integer, "content_border never given", "line_style", "Border.LineStyle"},
      {"content", "<letter>_width", Decimal, KEY_OFF, "width", "Range.Width of the column's first table cell"},
      {"content", "exception_row", List, "no shading checks", "", ""},
      {"content", "row_<n>_colorindex", IntegerText, KEY_OFF, "", "Interior.ColorIndex of the table row"},
      {"content", "row_<n>_pattern", IntegerText, KEY_OFF, "", "Interior.Pattern of the table row"},
      {"delete", "row", Integer, KEY_OFF, "", ""},
      {"delete", "content", Text, "empty", "", "Range.Text of the cell in column [delete] row"},
      {"border", "start", Address, kError, "", ""},
      {"border", "end", Address, kError, "", ""},
      {"border", "color", KeyForm::Colour, KEY_OFF, "color", "Border.Color of the bottom and right edges"},
      {"border", "width", Integer, KEY_OFF, "width", "Border.Weight of the bottom and right edges"},
      {"border", "line_style", Integer, KEY_OFF, "line_style", "Border.LineStyle of the bottom and right edges"},
      {"chart", "type", Integer, "-1099999 (never matches)", "type", "Chart.Type"},
      {"chart", "series_num", Integer, "series not compared", "", ""},
      {"chart", "series_<n>", Text, "empty", "chart", "Series.Name"},
      {"chart", "series_formula_<n>", Text, "empty", "content", "Series.Formula"},
      {"chart", "series_start", Text, "no effect", "", ""},
      {"chart", "series_end", Text, "no effect", "", ""},
      {"chart", "data_label", Integer, "1", "data_label", "Series.HasDataLabels"},
      {"chart", "has_legend", Integer, "-999999 (never matches)", "legend", "Chart.HasLegend"},
      {"chart", "data_table", Integer, "1", "data_table", "Chart.HasDataTable"},
      {"chart", "title", Text, "empty", "title", "Chart.ChartTitle.Caption"},
      {"score", "gloal_row", Points, "0", "", ""},
      {"score", "gloal_col", Points, "0", "", ""},
      {"score", "title_merge", Points, "0", "", ""},
      {"score", "title_content", Points, "0", "", ""},
  });
  // Gives each title format check its points key, for example "title_align" for "align".
  for (const ExcelCellRule& rule : kTitleRules)
    keys.push_back({"score", Stored("title_" + std::string(rule.key)), Points, "0", "", ""});
  keys.insert(keys.end(), {
      {"score", "title", Points, "0", "", ""},
      {"score", "insert_content", Points, "0", "", ""},
      {"score", "insert_merge", Points, "0", "", ""},
  });
  for (const ExcelCellRule& rule : kInsertRules)
    keys.push_back({"score", Stored("insert_" + std::string(rule.key)), Points, "0", "", ""});
  // The second text is the number of points given when the key is absent, and it must match the
  // default passed by the rule. For instance, "border" is 1 because ScoreRangeBorder passes 1 to
  // AddPoints, and the "content_" keys are 0 because the table walk keeps the default of Award and
  // Check.
  const std::pair<std::string_view, std::string_view> otherPoints[] = {
      {"insert", "1"}, {"content_delete", "0"}, {"content_exception", "0"}, {"content_exception_row", "0"},
      {"content_format", "0"}, {"content_format_exception", "0"}, {"content_content", "0"}, {"content_border", "0"},
      {"content_width", "0"}, {"border", "1"}, {"chart_data_label", "1"}, {"chart_content", "1"},
      {"chart_has_legend", "1"}, {"chart_data_table", "1"}, {"chart_title", "1"},
  };
  // The array is local, but its views refer to string literals, so they outlive this function.
  for (const auto& [key, absent] : otherPoints) keys.push_back({"score", key, Points, absent, "", ""});
  return keys;
}

}  // namespace

ExcelFont& ExcelCellReader::Font() {
  // Only the first call asks the cell for its font; later rules on the same reader reuse it. The
  // returned reference is valid as long as this reader is.
  if (!font_) font_ = cell.Font();
  return *font_;
}

std::string CellValueText(const ExcelCellRule& rule, ExcelCellReader& cell) {
  // The number reader wins when both are set. The text reader is called without a test, so a row
  // with two null pointers must not occur.
  return rule.number ? std::to_string(rule.number(cell)) : rule.text(cell);
}

// The spans view arrays with static storage, so callers may keep them.
std::span<const ExcelCellRule> ExcelTitleRules() { return kTitleRules; }
std::span<const ExcelCellRule> ExcelInsertRules() { return kInsertRules; }
std::span<const ExcelCellRule> ExcelTableFormat() { return kTableFormat; }
std::span<const ExcelChartTypeName> ExcelChartTypes() { return kChartTypes; }

const std::vector<CriteriaKey>& ExcelCriteriaKeys() {
  // Built at the first call and then shared; the returned reference stays valid until the program
  // ends.
  static const std::vector<CriteriaKey> keys = Keys();
  return keys;
}
