#include "authoring/criteria_lint.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "base/ini_parser.h"
#include "base/texts.h"
#include "authoring/criteria_keys.h"
#include "platform/files.h"
#include "scorers/word/word_criteria.h"
#include "base/split_set.h"
#include "base/split_string.h"

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool AllOf(std::string_view text, const std::function<bool(char)>& test) {
  return !text.empty() && std::all_of(text.begin(), text.end(), test);
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIntegerText(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return AllOf(text, IsDigit);
}
bool IsNumberText(std::string_view text) {
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  size_t dot = text.find('.');
  if (dot == std::string_view::npos) return AllOf(text, IsDigit);
  std::string_view whole = text.substr(0, dot), fraction = text.substr(dot + 1);
  return (whole.empty() || AllOf(whole, IsDigit)) && (fraction.empty() || AllOf(fraction, IsDigit)) &&
         !(whole.empty() && fraction.empty());
}
bool IsMeasureText(std::string_view text) {
  size_t dot = text.find('.');
  return IsNumberText(text) && dot != std::string_view::npos && text.size() - dot - 1 == 6;
}
bool IsColourText(std::string_view text) {
  return text.size() >= 6 && AllOf(text, [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); });
}
bool IsAddressText(std::string_view text) {
  return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && AllOf(text.substr(1), IsDigit);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// One key as written in the file.
struct Value {
  std::string name;
  std::string text;
  int line = 0;
};

struct Section {
  std::string name;
  int line = 0;
  std::map<std::string, Value> keys;  // by lower-case name; the first of a name wins
  std::vector<std::string> order;     // lower-case names in file order
};

// The file as the scorers see it: the first section of a name, the first key of a name in it.
class Criteria {
 public:
  explicit Criteria(const std::vector<IniEntry>& entries) {
    for (const IniEntry& entry : entries) {
      std::string section = Lower(entry.section);
      if (entry.key.empty()) {
        if (sections_.contains(section)) {
          repeated.push_back({entry.line, entry.section, "", "repeated section: only the first one is read"});
        } else {
          order_.push_back(section);
        }
        sections_.try_emplace(section, Section{entry.section, entry.line, {}, {}});
        continue;
      }
      if (entry.section.empty()) {
        repeated.push_back({entry.line, "", entry.key, "key before the first section: it is never read"});
        continue;
      }
      Section& target = sections_.try_emplace(section, Section{entry.section, 0, {}, {}}).first->second;
      std::string key = Lower(entry.key);
      if (target.keys.try_emplace(key, Value{entry.key, entry.value, entry.line}).second) {
        target.order.push_back(key);
      } else {
        repeated.push_back({entry.line, entry.section, entry.key, "repeated key: only the first one is read"});
      }
    }
  }

  const std::vector<std::string>& Sections() const { return order_; }
  // Lines the scorers never read: repeated sections and keys, keys before the first section.
  std::vector<LintFinding> repeated;
  const Section* Find(std::string_view section) const {
    auto found = sections_.find(Lower(section));
    return found == sections_.end() ? nullptr : &found->second;
  }
  const Value* Find(std::string_view section, std::string_view key) const {
    const Section* s = Find(section);
    if (!s) return nullptr;
    auto found = s->keys.find(Lower(key));
    return found == s->keys.end() ? nullptr : &found->second;
  }
  bool Has(std::string_view section, std::string_view key) const { return Find(section, key) != nullptr; }
  std::string Text(std::string_view section, std::string_view key) const {
    const Value* value = Find(section, key);
    return value ? value->text : std::string();
  }
  // An integer as the scorers read it; nullopt when absent or empty.
  std::optional<int> Int(std::string_view section, std::string_view key) const {
    const Value* value = Find(section, key);
    int number = 0;
    if (!value || !IniParseInt(value->text, number)) return std::nullopt;
    return number;
  }
  int IntOr(std::string_view section, std::string_view key, int absent) const {
    return Int(section, key).value_or(absent);
  }
  int Line(std::string_view section, std::string_view key = {}) const {
    if (const Value* value = key.empty() ? nullptr : Find(section, key)) return value->line;
    const Section* s = Find(section);
    return s ? s->line : 0;
  }

 private:
  std::map<std::string, Section> sections_;
  std::vector<std::string> order_;
};

// The points a criteria file can give at most, and the notes on points that no key of the file names.
struct Reach {
  double points = 0;
  std::vector<std::string> implicit;

  void Add(double value) { points += std::max(value, 0.0); }
  void AddDefault(const Criteria& criteria, std::string_view key, int absent) {
    std::optional<int> value = criteria.Int("score", key);
    if (!value && absent > 0) implicit.push_back(std::string(key) + " " + std::to_string(absent) + " when absent");
    Add(value.value_or(absent));
  }
};

class Lint {
 public:
  Lint(std::string type, const Criteria& criteria, std::string webRoot)
      : type_(std::move(type)), criteria_(criteria), webRoot_(std::move(webRoot)) {}

  std::vector<LintFinding> Run() {
    findings_ = criteria_.repeated;
    CheckNamesAndForms();
    if (type_ == "word") CheckWord();
    if (type_ == "excel") CheckExcel();
    if (type_ == "windows") CheckWindows();
    CheckMessages();
    return std::move(findings_);
  }

 private:
  void Add(int line, std::string_view section, std::string_view key, std::string text) {
    findings_.push_back({line, std::string(section), std::string(key), std::move(text)});
  }
  void AddAt(std::string_view section, std::string_view key, std::string text) {
    Add(criteria_.Line(section, key), section, key, std::move(text));
  }

  // Unknown sections and keys, values not in the form their rule compares; collects the message keys the
  // present keys need.
  void CheckNamesAndForms() {
    for (const std::string& lower : criteria_.Sections()) {
      const Section& section = *criteria_.Find(lower);
      if (!IsKnownSection(type_, section.name)) {
        std::string nearest = NearestSection(type_, section.name);
        Add(section.line, section.name, "",
            "unknown section for a " + type_ + " question" + (nearest.empty() ? "" : " (did you mean [" + nearest + "]?)") +
                "; its keys are never read");
        continue;
      }
      for (const std::string& key : section.order) CheckKey(section, section.keys.at(key));
    }
  }

  void CheckKey(const Section& section, const Value& value) {
    const CriteriaKey* known = FindCriteriaKey(type_, section.name, value.name);
    if (!known) {
      std::string nearest = NearestKeyOnce(section.name, value.name);
      Add(value.line, section.name, value.name,
          "unknown key" + (nearest.empty() ? std::string() : " (did you mean " + nearest + "?)") + "; it is never read");
      return;
    }
    KeyForm form = known->form;
    std::string message(known->message);
    if (form == KeyForm::CellValue) {
      for (const WordCellAttribute& attribute : WordCellAttributes()) {
        std::string name(attribute.name);
        if (Lower(value.name) == name || Lower(value.name).ends_with("_" + name)) {
          form = attribute.form;
          message = name;
        }
      }
    }
    if (!message.empty() && !value.text.empty()) neededMessages_.try_emplace(message, "[" + section.name + "] " + value.name);
    if (value.text.empty()) return;
    if (std::string problem = FormProblem(form, value.text); !problem.empty()) {
      Add(value.line, section.name, value.name, problem);
    }
  }

  // The nearest known key, computed once per shape of name (digits aside), and for the first 100 shapes
  // only: a file of thousands of unknown names is not a criteria file of this type, and each search costs.
  std::string NearestKeyOnce(const std::string& section, const std::string& key) {
    constexpr size_t kMostSuggestions = 100;
    auto shape = [](std::string name) {
      for (char& c : name) c = IsDigit(c) ? '0' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return name;
    };
    std::string shaped = shape(section) + "]" + shape(key);
    auto known = nearestKeys_.find(shaped);
    if (known != nearestKeys_.end()) return known->second;
    if (nearestKeys_.size() >= kMostSuggestions) return std::string();
    return nearestKeys_[shaped] = NearestKey(type_, section, key);
  }

  static std::string FormProblem(KeyForm form, const std::string& text) {
    switch (form) {
      case KeyForm::Integer:
      case KeyForm::Points:
      case KeyForm::IntegerText:
        return IsIntegerText(text) ? "" : Quoted(text) + " is not a whole number";
      case KeyForm::Number:
        return IsNumberText(text) ? "" : Quoted(text) + " is not a number: it adds 0 points";
      case KeyForm::Decimal: {
        if (IsMeasureText(text)) return "";
        if (!IsNumberText(text)) return Quoted(text) + " is not a measure";
        return Quoted(text) + " never matches: the rule compares the \"%f\" form " +
               Format("%f", LeadingNumber(text));
      }
      case KeyForm::Colour: {
        if (IsColourText(text)) return "";
        std::string lower = Lower(text.starts_with('#') ? text.substr(1) : text);
        if (IsColourText(lower)) return Quoted(text) + " never matches: colours are written " + Quoted(lower);
        return Quoted(text) + " is not a colour: six lower-case hexadecimal digits, blue-green-red (red is 0000ff)";
      }
      case KeyForm::Address:
        return IsAddressText(text) ? "" : Quoted(text) + " is not a cell address such as A2";
      case KeyForm::List:
        return text.find(", ") == std::string::npos
                   ? ""
                   : "blank after a comma in " + Quoted(text) + ": the pieces are not trimmed and match nothing";
      default:
        return "";
    }
  }

  // all_score against the points the file can give.
  void CheckTotal(const Reach& reach, std::optional<int> allScore, int allScoreAbsent) {
    int full = allScore.value_or(allScoreAbsent);
    if (reach.points == full) return;
    std::string notes;
    for (const std::string& note : reach.implicit) notes += (notes.empty() ? " (including " : ", ") + note;
    if (!notes.empty()) notes += ")";
    char points[32];
    std::snprintf(points, sizeof points, "%g", reach.points);
    std::string text = reach.points > full ? "the points can add up to " + std::string(points) + notes +
                                                 ", more than all_score " + std::to_string(full)
                                           : "the points add up to " + std::string(points) + notes +
                                                 " at most, so all_score " + std::to_string(full) +
                                                 " cannot be reached";
    if (!allScore) text += " (all_score is absent)";
    AddAt("score", allScore ? "all_score" : "", text);
  }

  // ---- Word

  void CheckWord() {
    Reach reach;
    const std::pair<const char*, const char*> measures[] = {
        {"column", "score_column"}, {"row", "score_row"}, {"b_color", "score_color"}, {"b_width", "score_width"}};
    for (const auto& [key, score] : measures) {
      if (criteria_.Has("table", key)) reach.Add(WordPoints("table", score));
    }
    bool tableExpected = criteria_.Has("table", "row") || criteria_.Has("table", "column");
    if (criteria_.Find("table") && !tableExpected) {
      AddAt("table", "", "no row and column keys: the items " + AnsiText(WORD_ROW_COUNT_WRONG) + " and " +
                             AnsiText(WORD_COLUMN_COUNT_WRONG) + " are given for any table");
    }
    std::set<std::string> rows = SplitSet(criteria_.Text("row", "check"), ',');
    std::set<std::string> columns = SplitSet(criteria_.Text("column", "check"), ',');
    WordLines("row", rows, reach);
    WordLines("column", columns, reach);
    WordCells(rows, reach);
    WordParagraphs(tableExpected, reach);
    if (criteria_.Has("paragraph", "score_num")) reach.Add(WordPoints("paragraph", "score_num"));
    CheckTotal(reach, criteria_.Int("score", "all_score"), 10);
  }

  double WordPoints(std::string_view section, std::string_view key) const {
    return LeadingNumber(criteria_.Text(section, key));
  }

  // Rows (or columns) listed in check: each needs an expected value, and earns <n>_score.
  void WordLines(const char* section, const std::set<std::string>& members, Reach& reach) {
    for (const std::string& member : members) {
      if (!IsIntegerText(member)) {
        AddAt(section, "check", Quoted(member) + " is not a " + section + " number");
        continue;
      }
      bool expects = false;
      for (const WordCellAttribute& attribute : WordCellAttributes())
        expects |= !criteria_.Text(section, member + "_" + std::string(attribute.name)).empty();
      if (!expects) {
        AddAt(section, "check", std::string(section) + " " + member + " is listed but has no " + member +
                                    "_<attribute> key: it fails at its first cell");
      } else {
        reach.Add(WordPoints(section, member + "_score"));
      }
    }
  }

  void WordCells(const std::set<std::string>& rows, Reach& reach) {
    std::set<std::string> listed;
    for (const std::string& cell : SplitSet(criteria_.Text("cell", "check"), ',')) {
      size_t dash = cell.find('-');
      std::string row = cell.substr(0, dash), column = dash == std::string::npos ? "" : cell.substr(dash + 1);
      if (!IsIntegerText(row) || !IsIntegerText(column)) {
        AddAt("cell", "check", Quoted(cell) + " is not a cell written row-column, such as 2-1");
        continue;
      }
      std::string section = "rc" + cell;
      listed.insert(Lower(section));
      if (!criteria_.Find(section)) {
        AddAt("cell", "check", "cell " + cell + " is listed but section [" + section + "] is missing");
        continue;
      }
      if (rows.contains(row)) {
        AddAt("cell", "check", "cell " + cell + " is never checked against [" + section + "]: row " + row +
                                   " has a row rule, which wins over cell rules");
        continue;
      }
      for (const WordCellAttribute& attribute : WordCellAttributes()) {
        if (!criteria_.Text(section, attribute.name).empty())
          reach.Add(WordPoints(section, "score_" + std::string(attribute.name)));
      }
    }
    for (const std::string& name : criteria_.Sections()) {
      if (name.starts_with("rc") && IsKnownSection(type_, name) && !listed.contains(name))
        AddAt(name, "", "section is never checked: the cell is not listed in [cell] check");
    }
  }

  void WordParagraphs(bool tableExpected, Reach& reach) {
    int num = criteria_.IntOr("paragraph", "num", 20);
    std::set<std::string> matched;
    int openings = 0;
    for (int n = 1; n <= std::min(num, 1000); ++n) {
      std::string section = std::string("p").append(std::to_string(n));
      if (criteria_.Text("paragraph", section).empty()) {
        if (criteria_.Find(section)) AddAt(section, "", "section is never checked: [paragraph] " + section + " gives no opening text");
        continue;
      }
      ++openings;
      matched.insert(section);
      if (!criteria_.Find(section)) continue;
      WordParagraphReach(section, reach);
    }
    for (const std::string& name : criteria_.Sections()) {
      if (name.starts_with("p") && name != "paragraph" && IsKnownSection(type_, name) && !matched.contains(name) &&
          !criteria_.Text("paragraph", name).empty())
        AddAt(name, "", "section is never checked: it is beyond [paragraph] num " + std::to_string(num));
    }
    if (tableExpected && openings > 1) {
      AddAt("paragraph", "", "the question expects a table: in a document with a table only the first matched "
                             "paragraph is checked, the other " + std::to_string(openings - 1) + " never are");
    }
  }

  void WordParagraphReach(const std::string& section, Reach& reach) {
    for (const CriteriaKey& key : CriteriaKeys("word")) {
      if (key.section != "p<n>" || key.form == KeyForm::Number || key.message == "picture") continue;
      if (key.key == "spacebefore" || key.key == "token") continue;
      if (criteria_.Text(section, key.key).empty()) continue;
      std::string score = "score_" + std::string(key.key);
      if (key.key == "spaceafter" && criteria_.Text(section, "spacebefore").empty()) {
        AddAt(section, "spaceafter", "spaceafter without spacebefore never holds: give both");
        continue;
      }
      reach.Add(WordPoints(section, score));
    }
    if (criteria_.IntOr(section, "picture", 0) == 1) {
      reach.Add(WordPoints(section, "score_itenindex"));
      reach.Add(WordPoints(section, "score_pheight"));
    }
  }

  // ---- Excel

  bool FamilyOn(const char* family) const { return criteria_.IntOr("items", family, 0) == 1; }

  void CheckExcel() {
    Reach reach;
    for (const char* family : {"title", "insert", "content", "border", "chart"}) {
      bool on = FamilyOn(family);
      if (on && !criteria_.Find(family)) AddAt("items", family, "the family runs but section [" + std::string(family) + "] is missing");
      if (!on && criteria_.Find(family))
        AddAt(family, "", "section is never read: [items] " + std::string(family) + " is not 1");
    }
    if (criteria_.Has("gloal", "row")) reach.AddDefault(criteria_, "gloal_row", 0);
    if (criteria_.Has("gloal", "col")) reach.AddDefault(criteria_, "gloal_col", 0);
    if (FamilyOn("title")) ExcelTitle(reach);
    if (FamilyOn("insert")) ExcelInsert(reach);
    if (FamilyOn("content")) ExcelTable(reach);
    if (FamilyOn("border")) {
      Require("border", {"start", "end"});
      reach.AddDefault(criteria_, "border", 1);
    }
    if (FamilyOn("chart")) ExcelChart(reach);
    CheckTotal(reach, criteria_.Int("score", "all_score"), SCORE_ABSENT);
  }

  void Require(const char* section, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      if (!criteria_.Has(section, key)) AddAt(section, key, "missing: scoring ends with an error");
    }
  }

  void ExcelTitle(Reach& reach) {
    Require("title", {"row_num", "col_num"});
    if (criteria_.IntOr("title", "merge", 0) == -1) {
      reach.AddDefault(criteria_, "title_merge", 0);
      if (criteria_.IntOr("title", "col_num", 1) != 1)
        AddAt("title", "merge", "the merge check never holds when col_num is not 1");
    }
    reach.AddDefault(criteria_, "title_content", 0);
    for (const char* key : {"align", "v_align", "font", "color", "size", "bold", "italic", "underline"}) {
      if (!criteria_.Text("title", key).empty()) reach.AddDefault(criteria_, "title_" + std::string(key), 0);
    }
    reach.AddDefault(criteria_, "title", 0);
  }

  void ExcelInsert(Reach& reach) {
    Require("insert", {"row_num", "col_num"});
    if (!criteria_.Text("insert", "content").empty()) reach.AddDefault(criteria_, "insert_content", 0);
    reach.AddDefault(criteria_, "insert_merge", 0);
    for (const char* key : {"align", "font", "size", "color", "italic", "bold"}) {
      if (!criteria_.Text("insert", key).empty()) reach.AddDefault(criteria_, "insert_" + std::string(key), 0);
    }
    reach.AddDefault(criteria_, "insert", 1);
  }

  void ExcelTable(Reach& reach) {
    Require("content", {"start", "end", "col_start", "col_end"});
    int colEnd = criteria_.IntOr("content", "col_end", 0);
    if (colEnd > 26) AddAt("content", "col_end", "tables end at column 26 (Z)");
    bool common = false;
    for (const char* key : {"color", "bold", "font", "size", "align", "italic"}) common |= !criteria_.Text("content", key).empty();
    bool exceptions = !criteria_.Text("content", "exception").empty();
    reach.AddDefault(criteria_, "content_content", 0);
    if (common) reach.AddDefault(criteria_, "content_format", 0);
    if (exceptions) reach.AddDefault(criteria_, "content_exception", 0);
    if (common && exceptions) reach.AddDefault(criteria_, "content_format_exception", 0);
    if (criteria_.IntOr("delete", "row", 0) > 0) reach.AddDefault(criteria_, "content_delete", 0);
    if (!criteria_.Text("content", "exception_row").empty()) reach.AddDefault(criteria_, "content_exception_row", 0);
    int borderKeys = !criteria_.Text("content", "border_color").empty() + criteria_.Has("content", "width") +
                     criteria_.Has("content", "line_style");
    if (borderKeys == 3) {
      reach.AddDefault(criteria_, "content_border", 0);
      if (criteria_.IntOr("score", "content_border", 0) > 0)
        AddAt("score", "content_border",
              "the table's left borders are read from the row above the table (row start - 1) and the top "
              "borders from column A: a title above the table without borders loses these points silently");
    } else if (criteria_.IntOr("score", "content_border", 0) > 0) {
      AddAt("score", "content_border", "never given: it needs all of [content] border_color, width and line_style");
    }
    reach.AddDefault(criteria_, "content_width", 0);
  }

  void ExcelChart(Reach& reach) {
    if (!criteria_.Has("chart", "type")) AddAt("chart", "", "[chart] type is missing: the type check always fails");
    int series = criteria_.IntOr("chart", "series_num", 0);
    for (int i = 1; i <= std::min(series, 1000); ++i) {
      for (std::string key : {"series_", "series_formula_"}) {
        key += std::to_string(i);
        if (!criteria_.Has("chart", key)) AddAt("chart", "series_num", "series_num is " + std::to_string(series) + " but " + key + " is missing");
      }
    }
    if (!criteria_.Has("chart", "has_legend"))
      AddAt("chart", "", "[chart] has_legend is missing: the legend check always fails (write 1 or 0)");
    if (series <= 0) return;
    reach.Add(1);
    reach.implicit.push_back("1 for matching series names");
    reach.AddDefault(criteria_, "chart_data_label", 1);
    reach.AddDefault(criteria_, "chart_content", 1);
    if (criteria_.IntOr("chart", "has_legend", SCORE_ABSENT) != 0) reach.AddDefault(criteria_, "chart_has_legend", 1);
    if (criteria_.IntOr("chart", "data_table", 1) != 0) reach.AddDefault(criteria_, "chart_data_table", 1);
    if (!criteria_.Text("chart", "title").empty()) reach.AddDefault(criteria_, "chart_title", 1);
  }

  // ---- Windows

  void CheckWindows() {
    static const char* const kFamilies[] = {"if_exist", "move", "shortcut", "delete", "attr", "content"};
    std::set<std::string> todo = SplitSet(criteria_.Text("todo", "item"), ',');
    for (const std::string& name : todo) {
      if (std::find(std::begin(kFamilies), std::end(kFamilies), name) == std::end(kFamilies))
        AddAt("todo", "item", Quoted(name) + " is not a check family (if_exist, move, shortcut, delete, attr, content)");
    }
    Reach reach;
    for (const char* family : kFamilies) {
      bool run = todo.contains(family);
      if (run && !criteria_.Find(family)) AddAt("todo", "item", std::string(family) + " is listed but section [" + family + "] is missing");
      if (!run && criteria_.Find(family)) AddAt(family, "", std::string("section is never read: ") + family + " is not in [todo] item");
    }
    if (todo.contains("if_exist")) NumberedItems("if_exist", {"item_"}, "if_exist_item_", reach);
    if (todo.contains("move")) {
      NumberedItems("move", {"src_", "target_"}, "move_src_", reach);
      reach.Add(criteria_.IntOr("score", "move", 0));
    }
    if (todo.contains("shortcut")) {
      NumberedItems("shortcut", {"shortcut_", "target_"}, "shortcut_", reach);
      reach.Add(criteria_.IntOr("score", "shortcut", 0));
    }
    if (todo.contains("delete")) NumberedItems("delete", {"item_"}, "delete_item_", reach);
    if (todo.contains("attr")) WindowsAttributes(reach);
    if (todo.contains("content")) NumberedItems("content", {"fn", "content"}, "content_fn", reach);
    CheckTotal(reach, criteria_.Int("score", "all_score"), INI_ABSENT);
  }

  // Items 1..num of a family: each needs its keys; each earns its points (1 when absent).
  void NumberedItems(const char* section, std::initializer_list<const char*> keys, const char* pointsPrefix,
                     Reach& reach) {
    int num = criteria_.IntOr(section, "num", 0);
    if (num <= 0 && criteria_.Find(section)) AddAt(section, "num", "no items: num is missing or not above 0");
    for (int i = 1; i <= std::min(num, 1000); ++i) {
      std::string index = std::to_string(i);
      for (const char* key : keys) {
        if (criteria_.Text(section, key + index).empty())
          AddAt(section, "num", "num is " + std::to_string(num) + " but " + key + index + " is missing");
      }
      reach.Add(criteria_.IntOr("score", pointsPrefix + index, 1));
    }
  }

  void WindowsAttributes(Reach& reach) {
    bool any = false;
    for (const std::string& name : SplitSet(criteria_.Text("attr", "items"), ',')) {
      if (name != "hide" && name != "system" && name != "readonly" && name != "archive") {
        AddAt("attr", "items", Quoted(name) + " is not an attribute (hide, system, readonly, archive): only the "
                                               "existence of its paths is checked");
        continue;
      }
      std::string paths = criteria_.Text("attr", name);
      if (paths.empty()) AddAt("attr", "items", name + " is listed but [attr] " + name + " is missing");
      size_t count = SplitString(paths, ',').size();
      reach.Add(static_cast<double>(criteria_.IntOr("score", "attr_" + name, 1)) * static_cast<double>(count));
      any = true;
    }
    if (any) reach.Add(criteria_.IntOr("score", "attr", 0));
  }

  // ---- Message texts

  void CheckMessages() {
    if (type_ == "excel" && FamilyOn("content")) neededMessages_.try_emplace("content", "[items] content");
    if (type_ == "excel" && FamilyOn("chart")) neededMessages_.try_emplace("chart", "[items] chart");
    if (neededMessages_.empty()) return;
    std::string name = criteria_.Text("msg", "path");
    if (name.empty()) {
      AddAt("msg", "path", "no message-text file: failed checks give feedback without their message");
      return;
    }
    std::string bytes;
    std::string path = webRoot_ + "score\\info\\" + name;
    if (!ReadFileBytes(path, bytes)) {
      AddAt("msg", "path", "the message-text file " + path + " cannot be read");
      return;
    }
    for (const LintFinding& finding : EncodingFindings(bytes))
      AddAt("msg", "path", "the message-text file " + name + ": " + finding.text);
    Criteria messages(IniEntries(bytes));
    for (const auto& [key, user] : neededMessages_) {
      if (messages.Text("msg", key).empty())
        AddAt("msg", "path", name + " has no [msg] " + key + " (used by " + user + ")");
    }
  }

  std::string type_;
  const Criteria& criteria_;
  std::string webRoot_;
  std::map<std::string, std::string> neededMessages_;  // message key -> the first key that needs it
  std::map<std::string, std::string> nearestKeys_;
  std::vector<LintFinding> findings_;
};

// Length of the UTF-8 sequence at `at`, 0 when there is none.
size_t Utf8Sequence(const std::string& bytes, size_t at) {
  unsigned char lead = static_cast<unsigned char>(bytes[at]);
  size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 && lead < 0xF0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (length == 0 || at + length > bytes.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// Line of the first byte that starts no valid sequence of the encoding, 0 when every byte does.
// `sequence` gives the length of the character at a byte of 0x80 or above, 0 when it is invalid.
int FirstInvalidLine(const std::string& bytes, const std::function<size_t(size_t)>& sequence) {
  int line = 1;
  for (size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == '\n') ++line;
    if (static_cast<unsigned char>(bytes[at]) < 0x80) continue;
    size_t length = sequence(at);
    if (length == 0) return line;
    at += length - 1;
  }
  return 0;
}

int FirstWideLine(const std::string& bytes) {
  auto wide = std::find_if(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (wide == bytes.end()) return 0;
  return 1 + static_cast<int>(std::count(bytes.begin(), wide, '\n'));
}

}  // namespace

std::vector<LintFinding> EncodingFindings(const std::string& bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE")) return {};
  int wide = FirstWideLine(bytes);
  if (wide == 0) return {};
  // Short GBK texts can form valid two-byte UTF-8 sequences; Chinese in UTF-8 takes three bytes a character.
  bool threeBytes = false;
  auto utf8 = [&](size_t at) {
    size_t length = Utf8Sequence(bytes, at);
    threeBytes |= length == 3;
    return length;
  };
  if (FirstInvalidLine(bytes, utf8) == 0 && threeBytes) {
    return {{wide, "", "",
             "the file is UTF-8 but is read as GBK: its Chinese texts compare wrong and show garbled; save it as GBK"}};
  }
  // GBK: a lead byte 0x81-0xFE, then a trail byte 0x40-0xFE other than 0x7F.
  int bad = FirstInvalidLine(bytes, [&](size_t at) -> size_t {
    unsigned char lead = static_cast<unsigned char>(bytes[at]);
    unsigned char trail = at + 1 < bytes.size() ? static_cast<unsigned char>(bytes[at + 1]) : 0;
    return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F ? 2 : 0;
  });
  if (bad) return {{bad, "", "", "the file is not valid GBK from this line on: save it as GBK"}};
  return {};
}

std::vector<LintFinding> LintCriteria(const std::string& type, const std::string& criteriaPath,
                                      const std::string& webRoot) {
  std::string bytes;
  if (!ReadFileBytes(criteriaPath, bytes)) return {{0, "", "", "cannot be read"}};
  return LintCriteriaBytes(type, bytes, webRoot);
}

std::vector<LintFinding> LintCriteriaBytes(const std::string& type, const std::string& bytes,
                                           const std::string& webRoot) {
  std::vector<LintFinding> findings = EncodingFindings(bytes);
  Criteria criteria(IniEntries(bytes));
  std::vector<LintFinding> rules = Lint(type, criteria, webRoot).Run();
  findings.insert(findings.end(), rules.begin(), rules.end());
  return findings;
}

std::string FindingLine(const std::string& file, const LintFinding& finding) {
  std::string line = file + (finding.line ? ":" + std::to_string(finding.line) : "") + ":";
  if (!finding.section.empty()) line += " [" + finding.section + "]";
  if (!finding.key.empty()) line += " " + finding.key;
  if (!finding.section.empty() || !finding.key.empty()) line += ":";
  return line + " " + finding.text;
}
