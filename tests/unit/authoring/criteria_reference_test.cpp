// The criteria key reference: docs/criteria.md lists exactly the keys of the table in authoring/, and the
// scorers read no key that the table lacks (collected while scoring questions that switch on every rule).
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "../scorers/excel/excel_question.h"
#include "../scorers/word/word_question.h"
#include "base/ini_file.h"
#include "authoring/criteria_keys.h"
#include "automation/office_values.h"
#include "scorers/excel/excel_rule_table.h"
#include "scorers/word/word_rule_table.h"
#include "scorers/scorer_entry.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace {

using KeyNames = std::set<std::pair<std::string, std::string>>;
// A key row as "[section] key | form | when absent | feedback", backticks removed.
using KeyRows = std::set<std::string>;

std::string WithoutBackticks(std::string text) {
  std::erase(text, '`');
  return text;
}

// The key rows of the reference's tables, by the type of the chapter they stand in.
std::map<std::string, KeyRows> DocumentedKeys() {
  // If the reference can't be opened, the map stays empty and the comparison fails for a type
  // whose table has keys.
  std::ifstream in(std::string(EXAMHOST_SOURCE_DIR) + "/docs/criteria.md");
  std::map<std::string, KeyRows> keys;
  std::string type, line;
  const std::regex chapter("^## (Word|Excel|Windows) questions");
  // Only a row whose first cell is in backticks and starts with a bracketed section matches, which
  // leaves out header and separator rows. The row needs three more cells, none of them empty, so
  // an absent message has to be written as a dash.
  const std::regex row(R"(^\| (`\[[^\]]+\] [^`]+`) \| ([^|]+) \| ([^|]+) \| ([^|]+) \|)");
  std::smatch match;
  while (std::getline(in, line)) {
    if (std::regex_search(line, match, chapter)) {
      type = match[1];
      // The chapter heading gives Word where the key table is asked for word, so the first letter
      // is lowered to make both sides use the same name.
      type[0] = static_cast<char>(std::tolower(type[0]));
    } else if (line.starts_with("## ")) {
      // Another second-level heading ends the chapter, so key rows below it belong to no type.
      // Deeper headings don't match the prefix and keep the current type.
      type.clear();
    } else if (!type.empty() && std::regex_search(line, match, row)) {
      keys[type].insert(WithoutBackticks(match[1].str() + " | " + match[2].str() + " | " + match[3].str() + " | " +
                                         match[4].str()));
    }
  }
  return keys;
}

TEST(CriteriaReference, DocumentsExactlyTheKeysOfTheTable) {
  std::map<std::string, KeyRows> documented = DocumentedKeys();
  for (const char* type : {"word", "excel", "windows"}) {
    KeyRows table;
    for (const CriteriaKey& key : CriteriaKeys(type)) {
      table.insert("[" + std::string(key.section) + "] " + std::string(key.key) + " | " + std::string(FormName(key.form)) +
                   " | " + std::string(key.absent) + " | " + (key.message.empty() ? "—" : std::string(key.message)));
    }
    // Indexing by type adds an empty set when the reference has no such chapter, so a lost chapter
    // shows up as a difference. Both sides are sets: order and repeated identical rows don't
    // matter.
    EXPECT_EQ(documented[type], table) << type;
  }
}

// The chart types the reference lists under [chart] type, as "type name" lines.
std::vector<std::string> DocumentedChartTypes() {
  std::ifstream in(std::string(EXAMHOST_SOURCE_DIR) + "/docs/criteria.md");
  std::vector<std::string> types;
  std::string line;
  const std::regex row(R"(^\| (-?[0-9]+) \| ([^|]+) \|$)");
  std::smatch match;
  // Skips to the marker comment and consumes its line. Without the marker the stream is at its
  // end, the next loop reads nothing and the list stays empty.
  while (std::getline(in, line) && !line.starts_with("<!-- chart types")) {
  }
  // Lines before the first matching row, such as blank lines and the header, are passed over
  // because the list is still empty; after it, the first line that doesn't start with a bar ends
  // the table.
  while (std::getline(in, line) && (line.starts_with("|") || types.empty())) {
    if (std::regex_search(line, match, row)) types.push_back(match[1].str() + " " + match[2].str());
  }
  return types;
}

TEST(CriteriaReference, ListsTheChartTypesOfTheTableAndEveryTypeABackendReports) {
  std::vector<std::string> table;
  std::set<int> known;
  for (const ExcelChartTypeName& type : ExcelChartTypes()) {
    table.push_back(std::to_string(type.type) + " " + std::string(type.name));
    known.insert(type.type);
  }
  // Vectors compare in order, so the reference must list the types in the table's sequence, each
  // as often as the table does.
  EXPECT_EQ(DocumentedChartTypes(), table);
  // What the LibreOffice backend reports for each chart type it reads.
  for (const char* service : {"ColumnChartType", "LineChartType", "AreaChartType", "PieChartType", "ScatterChartType",
                              "NetChartType", "FilledNetChartType", "BubbleChartType", "CandleStickChartType", "Other"}) {
    // Runs through the 16 combinations of the four shape flags, one bit each: 5 is binary 0101 and
    // sets the first and third.
    for (int flags = 0; flags < 16; ++flags) {
      ChartShape shape{service, (flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0, (flags & 8) != 0};
      EXPECT_TRUE(known.contains(ExcelChartType(shape))) << service << " " << flags << ": " << ExcelChartType(shape);
    }
  }
}

// Collects the keys read on this thread while it lives.
class ReadKeys {
 public:
  // The observer holds a pointer to this object, so it must not be copied or moved: the callback
  // would still fill the first object, and the copy's destructor would switch the observer off
  // early. Section and key are stored as strings because the views may not outlast the call.
  ReadKeys() {
    SetIniReadObserver([this](std::string_view section, std::string_view key) {
      keys_.insert({std::string(section), std::string(key)});
    });
  }
  // Clears the observer instead of restoring an earlier one, so two of these objects can't
  // usefully be nested.
  ~ReadKeys() { SetIniReadObserver(nullptr); }

  // Every key read that the table of `type` lacks; [msg] keys other than path are message-text keys and
  // must be message keys of the table.
  std::vector<std::string> Unknown(const std::string& type) const {
    std::set<std::string> messages;
    for (const CriteriaKey& key : CriteriaKeys(type)) {
      if (key.message == "<attribute>") {
        for (const WordCellAttribute& attribute : WordCellAttributes()) messages.insert(std::string(attribute.name));
      } else {
        messages.insert(std::string(key.message));
      }
    }
    std::vector<std::string> unknown;
    for (const auto& [section, key] : keys_) {
      // A [msg] key is named after the message it holds, so it is looked up among the messages;
      // path is an ordinary key and goes to the table like those of the other sections.
      bool known = section == "msg" && key != "path" ? messages.contains(key)
                                                     : FindCriteriaKey(type, section, key) != nullptr;
      if (!known) unknown.push_back("[" + section + "] " + key);
    }
    return unknown;
  }
  size_t Count() const { return keys_.size(); }

 private:
  KeyNames keys_;
};

TEST(CriteriaReference, WordScorerReadsOnlyDocumentedKeys) {
  WordQuestion question;
  WordDocumentModel& document = question.Document();
  document.AddParagraph("heading");
  WordParagraphModel& body = document.AddParagraph("opening words");
  body.pictures.push_back({{10, 10}, {0.5f}});
  WordTableModel& table = document.AddTable(2, 2);
  table.Cell(1, 1).paragraph.text = "a";
  std::string cellRule;
  // Gives each cell attribute a rule and a score, so that an attribute added to the list is
  // covered here without a change to the criteria text.
  for (const WordCellAttribute& attribute : WordCellAttributes()) {
    cellRule += std::string(attribute.name) + "=x\nscore_" + std::string(attribute.name) + "=1\n";
  }
  question.Criteria(
      "[score]\nall_score=9\n[table]\ncolumn=2\nrow=2\nb_color=1\nb_width=4\nscore_column=1\nscore_row=1\n"
      "score_color=1\nscore_width=1\n[row]\ncheck=2\n2_text=x\n2_score=1\n[column]\ncheck=2\n2_bold=0\n2_score=1\n"
      "[cell]\ncheck=1-1\n[rc1-1]\n" + cellRule +
      "[paragraph]\ntitle=0\nnum=1\np1=opening\nscore_num=1\n"
      "[p1]\nsize=1\nkerning=1\nspacing=1\nfontname=x\nemboss=0\ncolor=x\nleftindent=1\nrightindent=1\nalignment=0\n"
      "spaceafter=1\nspacebefore=1\nlinespace=1\nfirstlineindent=1\nwcount=1\nscaling=1\nunderline=0\ntexture=0\n"
      "texture_bgp=0\ntexture_fgp=0\nbold=0\nitalic=0\ntoken=o\ntokennumber=1\npicture=1\nitemindex=1\npwidth=1\n"
      "pheight=1\npbrightless=1\n");
  ReadKeys read;
  EXPECT_EQ(question.Score().result, 0);
  // An empty collection would have no unknown keys either, so this floor on distinct keys makes
  // sure the scorer really went through the rules rather than stopping early.
  EXPECT_GT(read.Count(), 60u);
  EXPECT_EQ(read.Unknown("word"), std::vector<std::string>());
}

TEST(CriteriaReference, ExcelScorerReadsOnlyDocumentedKeys) {
  ExcelQuestion question;
  ExcelSheetModel& sheet = question.Sheet();
  sheet.Cell("A1").text = "t";
  sheet.Cell("A2").text = "a";
  sheet.Cell("B3").text = "b";
  // The chart has one series with the name and formula that series_1 and series_formula_1 ask for;
  // in series_formula_1==SERIES() the second equals sign is part of the formula.
  question.Book().activeChart = ExcelChartModel{{3, 1, 1, 1}, {{"s", "=SERIES()", 1}}, {"c"}};
  // Some keys carry a cell, column or row in their name, such as B3_color, A_width and
  // row_2_pattern. They reach FindCriteriaKey as read, so its lookup has to accept these forms.
  question.Criteria(
      "[items]\ntitle=1\ninsert=1\ncontent=1\nborder=1\nchart=1\n[gloal]\nrow=3\ncol=2\n"
      "[title]\nrow_num=1\ncol_num=1\nmerge_num=2\nmerge=-1\ncontent=t\nalign=1\nv_align=1\nfont=f\ncolor=000000\n"
      "size=11\nbold=0\nitalic=0\nunderline=1\n"
      "[insert]\nrow_num=2\ncol_num=1\nmsg=m\ncontent=a\nmerge_num=2\nmerge=-1\nalign=1\nfont=f\nsize=1\n"
      "color=000000\nitalic=0\nbold=0\n"
      "[content]\nstart=2\nend=3\ncol_start=1\ncol_end=2\nA2=a\nB3=b\ncolor=000000\nbold=0\nfont=f\nsize=11\nalign=1\n"
      "italic=0\nexception=B3\nB3_color=000000\nB3_bold=0\nB3_font=f\nB3_size=1\nB3_align=1\nB3_italic=0\n"
      "border_color=000000\nwidth=2\nline_style=1\nA_width=1\nexception_row=2\nrow_2_colorindex=1\nrow_2_pattern=1\n"
      "[delete]\nrow=1\ncontent=gone\n"
      "[border]\nstart=A2\nend=B3\ncolor=000000\nwidth=2\nline_style=1\n"
      "[chart]\ntype=3\nseries_num=1\nseries_1=s\nseries_formula_1==SERIES()\ndata_label=1\nhas_legend=1\n"
      "data_table=1\ntitle=c\n"
      "[score]\nall_score=1\n");
  ReadKeys read;
  EXPECT_EQ(question.Score().result, 0);
  EXPECT_GT(read.Count(), 100u);
  EXPECT_EQ(read.Unknown("excel"), std::vector<std::string>());
}

TEST(CriteriaReference, WindowsScorerReadsOnlyDocumentedKeys) {
  TempFolder root;
  root.Write("score/info/m.ini", "[msg]\nexist=x\n");
  // The content item points at the message file written above, which gives it a file that exists.
  std::string criteria = root.Write(
      "score/windows/q.ini",
      "[msg]\npath=m.ini\n[todo]\nitem=if_exist,move,shortcut,delete,attr,content\n[if_exist]\nnum=1\nitem_1=C:\\no\n"
      "[move]\nnum=1\nsrc_1=C:\\a\ntarget_1=C:\\b\n[shortcut]\nnum=1\nshortcut_1=C:\\a\ntarget_1=C:\\l.lnk\n"
      "[delete]\nnum=1\nitem_1=x.txt\n[attr]\nitems=archive,hide,readonly,system\nhide=C:\\a\nsystem=C:\\a\n"
      "readonly=C:\\a\narchive=C:\\a\n[content]\nnum=1\nfn1=" + root.Inside() + "\\score\\info\\m.ini\ncontent1=x\n"
      "[score]\nall_score=1\n");
  ScorerContext context{root.Inside() + "\\", nullptr, nullptr};
  int maximum = 0, achieved = 0;
  std::string feedback;
  ReadKeys read;
  EXPECT_EQ(ScoreWindows(context, InsidePath(criteria), maximum, achieved, feedback), 0);
  EXPECT_GT(read.Count(), 25u);
  EXPECT_EQ(read.Unknown("windows"), std::vector<std::string>());
}

}  // namespace
