// The checks the scorers report for --explain agree with what they scored: the items of the checks, in
// order, are the feedback, and their points add up to the achieved score.
#include <set>

#include <gtest/gtest.h>

#include "excel/excel_question.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "scorers/check_observer.h"
#include "support/temp_folder.h"
#include "word/word_question.h"

namespace {

// Collects what the scorers report while it lives. The observer captures this object's address, so
// build it right before Score, do not copy it, and let it go out of scope before another is made.
// The destructor detaches the observer, so that no later check writes into a dead list.
struct Checks {
  Checks() {
    SetCheckObserver([this](const CheckRecord& check) { list.push_back(check); });
  }
  ~Checks() { SetCheckObserver(nullptr); }
  // The feedback items of the checks, sorted, and those of a feedback text (each ends with "<br>").
  std::multiset<std::string> ItemSet() const {
    // A multiset, because two failed checks may give the same text and both must count.
    std::multiset<std::string> items;
    for (const CheckRecord& check : list) {
      for (const std::string& item : Split(check.item)) items.insert(item);
    }
    return items;
  }
  static std::multiset<std::string> Split(const std::string& text) {
    std::multiset<std::string> items;
    // Steps from tag to tag: "a<br>b<br>" yields "a<br>" from 0 and "b<br>" from 5. Text after the
    // last tag is dropped, so feedback without a tag gives an empty set.
    for (size_t at = 0, end; (end = text.find("<br>", at)) != std::string::npos; at = end + 4)
      items.insert(text.substr(at, end + 4 - at));
    return items;
  }
  // Returns the first match as a pointer into list, which another recorded check can invalidate,
  // so look up only after scoring is over.
  const CheckRecord* Find(const std::string& rule) const {
    for (const CheckRecord& check : list)
      if (check.rule == rule) return &check;
    return nullptr;
  }
  std::string Items() const {
    std::string items;
    for (const CheckRecord& check : list) items += check.item;
    return items;
  }
  double Points() const {
    double points = 0;
    for (const CheckRecord& check : list) points += check.points;
    return points;
  }
  std::vector<CheckRecord> list;
};

TEST(Explain, WordChecksAgreeWithTheFeedback) {
  WordQuestion question;
  WordDocumentModel& document = question.Document();
  document.AddParagraph("heading");
  WordParagraphModel& body = document.AddParagraph("opening words");
  body.font.Size = 12;
  WordTableModel& table = document.AddTable(2, 2);
  table.Cell(1, 1).paragraph.text = "a";
  question.Criteria(
      "[table]\nrow=3\ncolumn=2\nscore_column=2\n[row]\ncheck=1\n1_text=a\n1_score=1\n[cell]\ncheck=2-2\n"
      "[rc2-2]\ntext=x\nscore_text=1\n[paragraph]\nnum=2\np1=opening\nscore_num=1\n"
      "[p1]\nsize=12.000000\nscore_size=2\nbold=-1\nscore_bold=1\nwcount=13\nscore_wcount=1\n");
  Checks checks;
  WordScore score = question.Score();
  // The points are 2 for the column count, 2 for the size of 12 and 1 for the 13 characters of
  // "opening words".
  EXPECT_EQ(score.achieved, 5);
  EXPECT_EQ(checks.Points(), 5);
  // The paragraph-count item goes ahead of the others in the feedback; the items are the same.
  EXPECT_EQ(checks.ItemSet(), Checks::Split(G(score.feedback)));
  // The five items come from the row count, row 1, cell 2-2, the paragraph count (the heading is
  // not counted) and bold.
  EXPECT_EQ(checks.ItemSet().size(), 5u);
  // An assertion, since the following lines dereference the result.
  ASSERT_NE(checks.Find("[p1] size"), nullptr);
  EXPECT_EQ(checks.Find("[p1] size")->actual, "12.000000");
  EXPECT_EQ(checks.Find("[p1] size")->source, "paragraph 2 Font.Size");
  EXPECT_EQ(checks.Find("[p1] size")->points, 2);
  ASSERT_NE(checks.Find("[p1] bold"), nullptr);
  EXPECT_EQ(AnsiToUtf8(checks.Find("[p1] bold")->item), "标题[bold]<br>");
}

TEST(Explain, ExcelChecksAgreeWithTheFeedback) {
  ExcelQuestion question;
  ExcelSheetModel& sheet = question.Sheet();
  sheet.Cell("A1").text = "t";
  sheet.Cell("A2").text = "a";
  sheet.Cell("B2").text = "b";
  question.Book().activeChart = ExcelChartModel{{3, 0, 0, 1}, {{"s", "=SERIES()", 0}}, {"c"}};
  question.Criteria(
      "[items]\ntitle=1\ncontent=1\nborder=1\nchart=1\n[gloal]\nrow=2\ncol=2\n"
      "[title]\nrow_num=1\ncol_num=1\ncontent=t\nbold=-1\n"
      "[content]\nstart=2\nend=2\ncol_start=1\ncol_end=2\nA2=a\nB2=x\nsize=12\nB_width=1.000000\n"
      "[border]\nstart=A2\nend=B2\nline_style=1\n"
      "[chart]\ntype=3\nseries_num=1\nseries_1=s\nseries_formula_1==SERIES()\nhas_legend=1\ndata_table=0\ntitle=c\n"
      "[score]\nall_score=9\ngloal_row=1\ngloal_col=1\ntitle_content=1\ncontent_content=1\nchart_title=2\n");
  Checks checks;
  ExcelOutcome outcome = question.Score();
  EXPECT_EQ(checks.Points(), outcome.achieved);
  EXPECT_EQ(checks.Items(), outcome.feedback);
  // Guards the comparison above: with no failed check both sides would be empty and agree without
  // proving anything.
  EXPECT_NE(outcome.feedback, "");
  // A cell whose text differs is named, with both texts.
  const CheckRecord* content = checks.Find("[content] B2");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->source, "B2 Range.Text");
  EXPECT_EQ(content->actual, "b");
  EXPECT_EQ(content->expected, "x");
  EXPECT_FALSE(content->held);
}

TEST(Explain, WindowsChecksAgreeWithTheFeedback) {
  TempFolder root;
  root.Write("score/info/m.ini", Utf8ToAnsi("[msg]\nexist=不存在\nhide=没有隐藏\n"));
  root.Write("here.txt", "x");
  // The criteria need absolute paths, known only once the temporary folder exists, so their text
  // is pieced together at run time.
  std::string here = root.Inside() + "\\here.txt";
  std::string criteria = root.Write(
      "score/windows/q.ini", "[msg]\npath=m.ini\n[todo]\nitem=if_exist,move,attr\n[if_exist]\nnum=2\nitem_1=" +
                                 here + "\nitem_2=" + here + ",C:\\gone\n[move]\nnum=1\nsrc_1=C:\\gone\ntarget_1=" +
                                 here + "\n[attr]\nitems=hide\nhide=" + here + "\n[score]\nall_score=5\n");
  ScorerContext context{root.Inside() + "\\", nullptr, nullptr};
  int maximum = 0, achieved = 0;
  std::string feedback;
  Checks checks;
  ScoreWindows(context, InsidePath(criteria), maximum, achieved, feedback);
  // One point for item_1 and one for the move, whose source is gone and whose target is present.
  // item_2 misses C:\gone, and here.txt is not hidden. No score keys are given, so each success
  // counts 1.
  EXPECT_EQ(achieved, 2);
  EXPECT_EQ(checks.Points(), 2);
  EXPECT_EQ(checks.Items(), feedback);
  EXPECT_EQ(checks.list.size(), 4u);
}

}  // namespace
