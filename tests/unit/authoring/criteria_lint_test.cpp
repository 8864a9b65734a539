// The criteria lint on a table of broken criteria files: each fault is found, on its line, section and key.
#include <gtest/gtest.h>

#include "authoring/criteria_lint.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace {

// One criteria file and the complete list of findings it must give. Cases are initialised by
// position, so the two members with defaults come last and most cases leave them out.
struct LintCase {
  const char* name;
  const char* type;
  std::string criteria;  // UTF-8, stored as GBK unless `raw`
  std::vector<std::string> expected;  // the finding lines, file name "q.ini"
  bool raw = false;
  const char* messages =
      "[msg]\nsize=字号\nfont=字体\ncolor=颜色\nbold=加粗\ntext=内容\nexist=不存在\ncontent=内容\nchart=图表\n"
      "type=类型\nlegend=图例\n";
};

std::vector<std::string> Lint(const LintCase& c) {
  TempFolder root;
  root.Write("score/info/m.ini", Utf8ToAnsi(c.messages));
  std::string text = "[msg]\npath=m.ini\n" + c.criteria;
  // A raw case is stored byte for byte, since converting it to GBK would remove or alter the very
  // encoding fault it is there to show.
  root.Write(std::string("score/") + c.type + "/q.ini", c.raw ? text : Utf8ToAnsi(text));
  // The root ends in a backslash because paths are appended to it directly.
  std::string webRoot = root.Inside() + "\\";
  std::vector<std::string> lines;
  for (const LintFinding& finding : LintCriteria(c.type, webRoot + "score\\" + c.type + "\\q.ini", webRoot))
    lines.push_back(AnsiToUtf8(FindingLine("q.ini", finding)));
  return lines;
}

TEST(CriteriaLint, FindsEachFaultOnItsLine) {
  // The points totals can be worked out by hand. In ValuesNotInTheComparedForm, score_size gives 1
  // and the score_color "one" gives 0, so 1 is the most that can be reached against an all_score
  // of 2. In ExcelPointsBeyondAllScore, matching series names give 1 and four absent chart keys
  // count 1 each, so 5 stands against 2. ExcelChartTypeNoBackendReports sets those four keys to 0,
  // which leaves the chart type as its only finding. In TableTrapAndCellPrecedence, num is 2 and
  // one paragraph is checked, hence "the other 1".
  const LintCase cases[] = {
      {"Utf8File", "word", "[score]\nall_score=0\n[paragraph]\nnum=1\np1=会计\n",
       {"q.ini:7: the file is UTF-8 but is read as GBK: its Chinese texts compare wrong and show garbled; save it as GBK"},
       true},
      {"MisspeltSectionAndKey", "word", "[score]\nall_score=1\n[paragrah]\nnum=1\np1=x\n[p1]\nfontnmae=黑体\n",
       {"q.ini:5: [paragrah]: unknown section for a word question (did you mean [paragraph]?); its keys are never read",
        "q.ini:9: [p1] fontnmae: unknown key (did you mean fontname?); it is never read",
        "q.ini:8: [p1]: section is never checked: [paragraph] p1 gives no opening text",
        "q.ini:4: [score] all_score: the points add up to 0 at most, so all_score 1 cannot be reached"}},
      {"ValuesNotInTheComparedForm", "word",
       "[score]\nall_score=2\n[paragraph]\nnum=1\np1=x\n[p1]\nsize=12\nscore_size=1\ncolor=FF0000\nscore_color=one\n",
       {"q.ini:9: [p1] size: \"12\" never matches: the rule compares the \"%f\" form 12.000000",
        "q.ini:11: [p1] color: \"FF0000\" never matches: colours are written \"ff0000\"",
        "q.ini:12: [p1] score_color: \"one\" is not a number: it adds 0 points",
        "q.ini:4: [score] all_score: the points add up to 1 at most, so all_score 2 cannot be reached"}},
      {"TableTrapAndCellPrecedence", "word",
       "[score]\nall_score=2\n[table]\nrow=2\ncolumn=2\nscore_row=2\n[row]\ncheck=1, 2\n1_bold=-1\n"
       "[cell]\ncheck=1-1\n[rc1-1]\ntext=a\n[paragraph]\nnum=2\np1=a\np2=b\n",
       {"q.ini:10: [row] check: blank after a comma in \"1, 2\": the pieces are not trimmed and match nothing",
        "q.ini:10: [row] check: \" 2\" is not a row number",
        "q.ini:13: [cell] check: cell 1-1 is never checked against [rc1-1]: row 1 has a row rule, which wins over "
        "cell rules",
        "q.ini:16: [paragraph]: the question expects a table: in a document with a table only the first matched "
        "paragraph is checked, the other 1 never are"}},
      {"ExcelPointsBeyondAllScore", "excel",
       "[score]\nall_score=2\ntitle_font=x\n[items]\nchart=1\n[chart]\ntype=3\nseries_num=2\nseries_1=a\n"
       "series_formula_1=f\nhas_legend=1\n",
       {"q.ini:5: [score] title_font: \"x\" is not a whole number",
        "q.ini:10: [chart] series_num: series_num is 2 but series_2 is missing",
        "q.ini:10: [chart] series_num: series_num is 2 but series_formula_2 is missing",
        "q.ini:4: [score] all_score: the points can add up to 5 (including 1 for matching series names, "
        "chart_data_label 1 when absent, chart_content 1 when absent, chart_has_legend 1 when absent, "
        "chart_data_table 1 when absent), more than all_score 2"}},
      {"ExcelChartTypeNoBackendReports", "excel",
       "[score]\nall_score=0\nchart_data_label=0\nchart_content=0\nchart_has_legend=0\nchart_data_table=0\n"
       "[items]\nchart=1\n[chart]\ntype=51\nhas_legend=1\n",
       {"q.ini:12: [chart] type: 51 is no chart type Chart.Type reports, so the check never holds: it gives the "
        "legacy types (3 column, 2 bar, 4 line, 5 pie, 1 area, ...; see docs/criteria.md)"}},
      {"ExcelFamilyWithoutItsSection", "excel", "[score]\nall_score=1\n[items]\nborder=1\n[title]\nrow_num=1\n",
       {"q.ini:7: [title]: section is never read: [items] title is not 1",
        "q.ini:6: [items] border: the family runs but section [border] is missing",
        "q.ini: [border] start: missing: scoring ends with an error",
        "q.ini: [border] end: missing: scoring ends with an error"}},
      {"WindowsItemsAndMessages", "windows",
       "[todo]\nitem=if_exist,mvoe\n[if_exist]\nnum=2\nitem_1=C:\\a\n[move]\nnum=1\n[score]\nall_score=2\n",
       {"q.ini:4: [todo] item: \"mvoe\" is not a check family (if_exist, move, shortcut, delete, attr, content)",
        "q.ini:8: [move]: section is never read: move is not in [todo] item",
        "q.ini:6: [if_exist] num: num is 2 but item_2 is missing"}},
      {"MessageFileLacksAKey", "windows",
       "[todo]\nitem=attr\n[attr]\nitems=hide\nhide=C:\\a\n[score]\nall_score=1\n",
       {"q.ini:2: [msg] path: m.ini has no [msg] hide (used by [attr] hide)"}},
      {"NotGbk", "word", "[score]\nall_score=0\n[paragraph]\np1=\x81 x\n",
       {"q.ini:6: the file is not valid GBK from this line on: save it as GBK"}, true},
  };
  // EXPECT_EQ lets the remaining cases run after a failure, and the name tells which case failed.
  for (const LintCase& c : cases) EXPECT_EQ(Lint(c), c.expected) << c.name;
}

}  // namespace

// The sample bank shows that the lint raises nothing on good files. The second half covers what
// the table cannot, since Lint writes a message file for each case.
TEST(CriteriaLint, SampleBankIsCleanAndAMissingMessageFileIsFound) {
  // The source folder is an OS path, while the lint is given the program's own form with
  // backslashes.
  const std::string webRoot = InsidePath(std::string(EXAMHOST_SOURCE_DIR) + "/site/server/nginx/html") + "\\";
  for (const char* file : {"word\\1001.ini", "excel\\2001.ini", "windows\\3001.ini"}) {
    // The folder name is also the question type: "word\\1001.ini" gives "word".
    std::string type = std::string(file).substr(0, std::string(file).find('\\'));
    EXPECT_EQ(LintCriteria(type, webRoot + "score\\" + file, webRoot).size(), 0u) << file;
  }
  TempFolder root;
  // The rest of this file is consistent, with num=1 and an item_1, so the missing message file is
  // the one fault. The texts it would have held must not be reported key by key as well.
  root.Write("score/windows/q.ini", "[msg]\npath=gone.ini\n[todo]\nitem=if_exist\n[if_exist]\nnum=1\nitem_1=a\n"
                                    "[score]\nall_score=1\n");
  std::vector<LintFinding> findings =
      LintCriteria("windows", root.Inside() + "\\score\\windows\\q.ini", root.Inside() + "\\");
  // Stops the test before findings[0] is read from an empty list.
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(FindingLine("q.ini", findings[0]),
            "q.ini:2: [msg] path: the message-text file " + root.Inside() + "\\score\\info\\gone.ini cannot be read");
}
