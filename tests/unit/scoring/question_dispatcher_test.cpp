/*
 * Checks how ScoreQuestion turns a record such as "12|1001.doc|7" and a question type into two
 * file paths, calls the scorer with them and fills the result record. The scorer is passed in as a
 * callable, so most tests use a recording or throwing one and need no Office. In the result, rs is
 * "1" for full marks and "2" otherwise.
 */
#include "scoring/question_dispatcher.h"

#include <gtest/gtest.h>

#include "base/texts.h"
#include "automation/automation_error.h"
#include "platform/codepage.h"

namespace {

const std::string kRoot = "C:\\www\\";

// A scorer that records what it was given and reports `maximum` and `achieved`.
struct RecordingScorer {
  int maximum = 0;
  int achieved = 0;
  int calls = 0;
  std::string type, documentPath, criteriaPath;

  // The returned callable keeps a pointer to this object, which must outlive it.
  ScorerCall Call() {
    return [this](const std::string& t, const std::string& document, const std::string& criteria, int& max,
                  int& got, std::string& feedback) {
      ++calls;
      type = t, documentPath = document, criteriaPath = criteria;
      max = maximum, got = achieved;
      // Appends instead of assigning, so text left over from an earlier result would show up in
      // the message.
      feedback += "item<br>";
      return 0;
    };
  }
};

struct RecordCase {
  std::string record, type;
  ResultRecord expected;             // rid, bid, rs, msg
  std::string document, criteria;    // below the root; "-" when no scorer runs, "" when refused
};

class QuestionRecords : public testing::TestWithParam<RecordCase> {};

TEST_P(QuestionRecords, ComposeThePathsAndTheResult) {
  const RecordCase& c = GetParam();
  RecordingScorer scorer;
  // Filled with old values to prove that all four fields are overwritten, even when the record is
  // empty.
  ResultRecord result{"old", "old", "old", "old"};
  EXPECT_EQ(ScoreQuestion(result, kRoot, c.record, c.type, scorer.Call()), 0);
  EXPECT_EQ(result, c.expected) << c.record;
  if (c.document == "-") {
    EXPECT_EQ(scorer.calls, 0) << c.record;
    return;
  }
  EXPECT_EQ(scorer.type, c.type);
  // A refused path reaches the scorer as an empty string, without the root in front; the scorer
  // still runs.
  EXPECT_EQ(scorer.documentPath, c.document.empty() ? "" : kRoot + c.document) << c.record;
  EXPECT_EQ(scorer.criteriaPath, c.criteria.empty() ? "" : kRoot + c.criteria) << c.record;
}

// The criteria name is cut at the first dot, so a.b.doc gives a.ini, but a dot in first place does
// not cut and .doc gives .doc.ini. The two paths are refused separately: with ".." as the first
// field the document path is empty, while score\word\a.ini is still used.
INSTANTIATE_TEST_SUITE_P(
    Records, QuestionRecords,
    testing::Values(
        RecordCase{"12|1001.doc|7", "word", {"12", "7", "2", "item<br>"},
                   "operation\\12\\word\\1001.doc", "score\\word\\1001.ini"},
        RecordCase{" \r\n12|1001.doc|7\r\n ", "excel", {"12", "7", "2", "item<br>"},
                   "operation\\12\\excel\\1001.doc", "score\\excel\\1001.ini"},
        RecordCase{"12|1001.doc", "word", {"12", "", "2", "item<br>"}, "operation\\12\\word\\1001.doc",
                   "score\\word\\1001.ini"},
        RecordCase{"", "word", {"", "", "2", ""}, "-", "-"},
        RecordCase{"12", "word", {"12", "", "2", ""}, "-", "-"},
        RecordCase{"12||7", "windows", {"12", "", "2", "item<br>"}, "operation\\12\\windows\\|7",
                   "score\\windows\\|7.ini"},
        RecordCase{"1|a.b.doc|2", "word", {"1", "2", "2", "item<br>"}, "operation\\1\\word\\a.b.doc",
                   "score\\word\\a.ini"},
        RecordCase{"1|.doc|2", "word", {"1", "2", "2", "item<br>"}, "operation\\1\\word\\.doc",
                   "score\\word\\.doc.ini"},
        RecordCase{"1|book|2", "excel", {"1", "2", "2", "item<br>"}, "operation\\1\\excel\\book",
                   "score\\excel\\book.ini"},
        // Names that would lead out of operation\ or score\ are not used.
        RecordCase{"..|a.doc|2", "word", {"..", "2", "2", "item<br>"}, "", "score\\word\\a.ini"},
        RecordCase{"1|..\\..\\x.ini|2", "windows", {"1", "2", "2", "item<br>"}, "", ""},
        RecordCase{"C:|a.doc|2", "word", {"C:", "2", "2", "item<br>"}, "", "score\\word\\a.ini"},
        RecordCase{"1|/etc/passwd|2", "word", {"1", "2", "2", "item<br>"}, "", ""}));

// Goes through the real ScorerEntry: types are matched by case, so "Word" adds no feedback and
// earns no full marks.
TEST(ScoreQuestion, TypeWordWithCapitalRunsNoScorer) {
  ResultRecord result;
  EXPECT_EQ(ScoreQuestion(result, kRoot, "1|a.doc|2", "Word", ScorerEntry(ScorerContext{kRoot, {}, {}})), 0);
  EXPECT_EQ(result, (ResultRecord{"1", "2", "2", ""}));
}

TEST(ScoreQuestion, FullMarksOnlyWhenTheMaximumIsReachedAndNotZero) {
  // Comparing achieved >= maximum alone would give full marks for 0 of 0 and for 0 of -999998;
  // both must give "2".
  struct {
    int maximum, achieved;
    const char* rs;
  } cases[] = {{8, 8, "1"}, {8, 6, "2"}, {0, 0, "2"}, {-999998, 0, "2"}};
  for (const auto& c : cases) {
    RecordingScorer scorer;
    scorer.maximum = c.maximum;
    scorer.achieved = c.achieved;
    ResultRecord result;
    EXPECT_EQ(ScoreQuestion(result, kRoot, "1|a.doc|2", "word", scorer.Call()), c.achieved);
    EXPECT_EQ(result.rs, c.rs) << c.maximum << " " << c.achieved;
  }
}

TEST(ScoreQuestion, AnErrorInsideTheScorerReportsTheQuestionAsNotScored) {
  ScorerCall failing = [](const std::string&, const std::string&, const std::string&, int& maximum,
                          int& achieved, std::string& feedback) -> int {
    // Sets 5 of 5 before throwing, which would be full marks if the values were kept; the expected
    // score is 0 and rs is "2".
    maximum = achieved = 5;
    feedback += "first<br>";
    throw AutomationError("Office went away");
  };
  ResultRecord result;
  EXPECT_EQ(ScoreQuestion(result, kRoot, "1|a.doc|2", "word", failing), 0);
  EXPECT_EQ(result.rs, "2");
  // Feedback gathered before the error stays, and the general notice is added after it.
  EXPECT_EQ(AnsiToUtf8(result.msg), "first<br>该题评分出错，未能完成评分<br>");

  std::string feedback;
  ScorerOutcome outcome = CallScorer(failing, "word", "d", "c", feedback);
  // The exception's own text comes back in the outcome, apart from the feedback meant for the
  // result record.
  EXPECT_EQ(outcome.error, "Office went away");
  EXPECT_EQ(outcome.achieved, 0);
}

}  // namespace
