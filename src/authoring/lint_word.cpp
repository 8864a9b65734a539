// The Word checks: table and cell rules that can never be checked, paragraphs beyond num, rules that never
// hold, and the points the file can give.
#include <set>

#include "authoring/criteria_keys.h"
#include "authoring/lint_run.h"
#include "base/split_set.h"
#include "base/texts.h"
#include "scorers/word/word_criteria.h"
#include "scorers/word/word_rule_table.h"

namespace {

// Works out which Word rules of a criteria file can take effect and what they are worth. Check
// goes through the table measures, then rows, columns, cells and paragraphs, adding findings to
// the shared run and points to one AttainablePoints. The listed rows are passed on to the cell
// checks because a row rule overrides cell rules, and tableExpected is passed to the paragraph
// checks. CheckTotal has to come last, when all points are in. The run is held by reference and
// must outlive the object.
class WordLint {
 public:
  explicit WordLint(LintRun& run) : run_(run) {}

  void Check() {
    AttainablePoints points;
    for (const WordTableMeasure& measure : WordTableMeasures()) {
      if (run_.criteria.Has("table", measure.key)) points.Add(WordPoints("table", measure.score));
    }
    bool tableExpected = run_.criteria.Has("table", "row") || run_.criteria.Has("table", "column");
    if (run_.criteria.Find("table") && !tableExpected) {
      run_.AddAt("table", "", "no row and column keys: the items " + AnsiText(WORD_ROW_COUNT_WRONG) + " and " +
                             AnsiText(WORD_COLUMN_COUNT_WRONG) + " are given for any table");
    }
    std::set<std::string> rows = SplitSet(run_.criteria.Text("row", "check"), ',');
    std::set<std::string> columns = SplitSet(run_.criteria.Text("column", "check"), ',');
    WordLines("row", rows, points);
    WordLines("column", columns, points);
    WordCells(rows, points);
    WordParagraphs(tableExpected, points);
    if (run_.criteria.Has("paragraph", "score_num")) points.Add(WordPoints("paragraph", "score_num"));
    // 10 is the total assumed when the file has no all_score.
    run_.CheckTotal(points, 10);
  }

  double WordPoints(std::string_view section, std::string_view key) const {
    return LeadingNumber(run_.criteria.Text(section, key));
  }

  // Rows (or columns) listed in check: each needs an expected value, and earns <n>_score.
  void WordLines(const char* section, const std::set<std::string>& members, AttainablePoints& points) {
    for (const std::string& member : members) {
      if (!IsIntegerText(member)) {
        run_.AddAt(section, "check", Quoted(member) + " is not a " + section + " number");
        continue;
      }
      bool expects = false;
      // One non-empty attribute key is enough: row 2 needs some 2_<attribute> value, and then
      // earns 2_score once, however many attributes it lists.
      for (const WordCellAttribute& attribute : WordCellAttributes())
        expects |= !run_.criteria.Text(section, member + "_" + std::string(attribute.name)).empty();
      if (!expects) {
        run_.AddAt(section, "check", std::string(section) + " " + member + " is listed but has no " + member +
                                    "_<attribute> key: it fails at its first cell");
      } else {
        points.Add(WordPoints(section, member + "_score"));
      }
    }
  }

  // Checks both directions: each listed cell needs a usable section, and each cell section needs
  // to be listed. Points are counted for cells that pass every test.
  void WordCells(const std::set<std::string>& rows, AttainablePoints& points) {
    std::set<std::string> listed;
    for (const std::string& cell : SplitSet(run_.criteria.Text("cell", "check"), ',')) {
      size_t dash = cell.find('-');
      // "2-1" splits into row "2" and column "1". Without a dash the whole text becomes the row
      // and the column stays empty.
      std::string row = cell.substr(0, dash), column = dash == std::string::npos ? "" : cell.substr(dash + 1);
      if (!IsIntegerText(row) || !IsIntegerText(column)) {
        run_.AddAt("cell", "check", Quoted(cell) + " is not a cell written row-column, such as 2-1");
        continue;
      }
      std::string section = "rc" + cell;
      // Recorded before the tests below, so that a cell skipped by one of them is not reported
      // again by the closing loop.
      listed.insert(Lower(section));
      if (!run_.criteria.Find(section)) {
        run_.AddAt("cell", "check", "cell " + cell + " is listed but section [" + section + "] is missing");
        continue;
      }
      if (rows.contains(row)) {
        run_.AddAt("cell", "check", "cell " + cell + " is never checked against [" + section + "]: row " + row +
                                   " has a row rule, which wins over cell rules");
        continue;
      }
      for (const WordCellAttribute& attribute : WordCellAttributes()) {
        // Cells earn points per attribute, through score_<attribute> in their own section, where a
        // row or column has a single score.
        if (!run_.criteria.Text(section, attribute.name).empty())
          points.Add(WordPoints(section, "score_" + std::string(attribute.name)));
      }
    }
    for (const std::string& name : run_.criteria.Sections()) {
      if (name.starts_with("rc") && IsKnownSection(run_.type, name) && !listed.contains(name))
        run_.AddAt(name, "", "section is never checked: the cell is not listed in [cell] check");
    }
  }

  // Walks p1 to p<num>, 20 when num is absent. The opening text stands in [paragraph] under the
  // key p<n>, and the rules stand in the section of the same name.
  void WordParagraphs(bool tableExpected, AttainablePoints& points) {
    int num = run_.criteria.IntOr("paragraph", "num", 20);
    std::set<std::string> matched;
    int openings = 0;
    for (int n = 1; n <= std::min(num, 1000); ++n) {
      std::string section = std::string("p").append(std::to_string(n));
      if (run_.criteria.Text("paragraph", section).empty()) {
        // Without an opening text there is nothing to match the paragraph by, so its section would
        // have no effect.
        if (run_.criteria.Find(section)) run_.AddAt(section, "", "section is never checked: [paragraph] " + section + " gives no opening text");
        continue;
      }
      // Counted before the section is looked up, so an opening without a section still counts
      // towards the table finding below.
      ++openings;
      matched.insert(section);
      if (!run_.criteria.Find(section)) continue;
      AddParagraphPoints(section, points);
    }
    // Finds sections that have an opening text but were not reached by the loop above: with num =
    // 3, a [p5] whose p5 text is given is reported. The name "paragraph" is excluded because it
    // also starts with p.
    for (const std::string& name : run_.criteria.Sections()) {
      if (name.starts_with("p") && name != "paragraph" && IsKnownSection(run_.type, name) && !matched.contains(name) &&
          !run_.criteria.Text("paragraph", name).empty())
        run_.AddAt(name, "", "section is never checked: it is beyond [paragraph] num " + std::to_string(num));
    }
    // With four openings the finding speaks of the other 3.
    if (tableExpected && openings > 1) {
      run_.AddAt("paragraph", "", "the question expects a table: in a document with a table only the first matched "
                             "paragraph is checked, the other " + std::to_string(openings - 1) + " never are");
    }
  }

  void AddParagraphPoints(const std::string& section, AttainablePoints& points) {
    for (const ParagraphRule& rule : WordParagraphRules()) {
      // Rules without a score key add nothing here, and Part and Picture rules are left out of
      // this count.
      if (rule.score.empty() || rule.check == ParagraphCheck::Part || rule.check == ParagraphCheck::Picture) continue;
      if (run_.criteria.Text(section, rule.key).empty()) continue;
      if (rule.check == ParagraphCheck::Spaces && run_.criteria.Text(section, "spacebefore").empty()) {
        run_.AddAt(section, rule.key, "spaceafter without spacebefore never holds: give both");
        continue;
      }
      points.Add(WordPoints(section, rule.score));
    }
    // These two scores depend on picture = 1 alone, not on whether the section gives values for
    // the two rules. An absent picture key reads as 0 and adds neither.
    if (run_.criteria.IntOr(section, "picture", 0) == 1) {
      points.Add(WordPoints(section, FindParagraphRule("itemindex").score));
      points.Add(WordPoints(section, FindParagraphRule("pheight").score));
    }
  }

 private:
  LintRun& run_;
};

}  // namespace

void LintWord(LintRun& run) { WordLint(run).Check(); }
