// What only COM can get wrong: a ProgID nobody registered, an exception raised inside the server, a server
// that crashes or hangs in the middle of a call. Each ends the question, never the run, and leaves no
// server process behind.
#include <windows.h>

#include <chrono>

#include <gtest/gtest.h>

#include "automation/com/com_office.h"
#include "automation/model/model_file.h"
#include "automation/word_session.h"
#include "scorers/windows/word_text_reader.h"
#include "scoring/question_dispatcher.h"
#include "test_server.h"
#include "unit/scorers/excel/excel_question.h"
#include "unit/scorers/office_under_test.h"

namespace {

constexpr const char* kDocument = "C:\\WORK\\a.doc";
constexpr DISPID kWholeStory = 524;

class ComSessions : public testing::Test {
 protected:
  void SetUp() override {
    Misbehave("");
    word.File(kDocument);
    for (const char* text : {"one", "", "three"}) word.File(kDocument).AddParagraph(text);
  }
  void TearDown() override { Misbehave(""); }
  WordModel word;
};

TEST_F(ComSessions, TextReaderReadsEveryParagraphThroughWord) {
  std::string text = "kept:";
  EXPECT_EQ(ReadWordDocumentText(WordUnderTest(word), kDocument, text), 0);
  EXPECT_EQ(text, "kept:one\r\rthree\r");
  EXPECT_TRUE(NoServerLeft());
}

// Before the candidate's file is opened, the office is told to run no macro and show no alert; a workbook
// opens without updating its links (the server refuses an Open that would).
TEST_F(ComSessions, OfficeIsMadeSafeBeforeTheCandidatesFileOpens) {
  WriteControlFile("record", "on");
  WriteControlFile("calls", "");
  std::string text;
  EXPECT_EQ(ReadWordDocumentText(WordUnderTest(word), kDocument, text), 0);
  EXPECT_TRUE(NoServerLeft());
  std::string wordCalls = ReadControlFile("calls");
  WriteControlFile("calls", "");
  ExcelQuestion question;
  question.Criteria("[score]\nall_score=10\n");
  std::string feedback;
  CallScorer(ScorerEntry(question.Context()), "excel", question.WorkbookPath(), question.CriteriaPath(), feedback);
  EXPECT_TRUE(NoServerLeft());
  std::string excelCalls = ReadControlFile("calls");
  WriteControlFile("record", "");
  EXPECT_EQ(wordCalls.substr(0, wordCalls.find("Add\n") + 4), "AutomationSecurity=3\nDisplayAlerts=0\nDocuments\nAdd\n");
  EXPECT_EQ(excelCalls.substr(0, excelCalls.find("Open\n") + 5),
            "AutomationSecurity=3\nDisplayAlerts=0\nWorkbooks\nOpen\n");
}

TEST_F(ComSessions, UnregisteredProgIdCannotStart) {
  std::string text = "kept";
  WordStarter missing = [] { return StartComWord({{"Examhost.NotRegistered"}, kTestCallTimeoutMs}); };
  EXPECT_EQ(ReadWordDocumentText(missing, kDocument, text), -1);
  EXPECT_EQ(text, "kept");
}

TEST_F(ComSessions, ServerExceptionCarriesItsDescription) {
  std::string text;
  try {
    ReadWordDocumentText(WordUnderTest(word), "C:\\WORK\\other.doc", text);
    ADD_FAILURE() << "no error";
  } catch (const AutomationError& error) {
    EXPECT_STREQ(error.what(), "Word cannot open the document C:\\WORK\\other.doc");
  }
  EXPECT_TRUE(NoServerLeft());
}

TEST_F(ComSessions, CrashOrStallMidCallFailsWithinTheBound) {
  for (std::string misbehaviour : {"crash", "stall"}) {
    SCOPED_TRACE(misbehaviour);
    Misbehave(misbehaviour + " " + std::to_string(kWholeStory));
    std::string text;
    auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(ReadWordDocumentText(WordUnderTest(word), kDocument, text), AutomationError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kTestCallTimeoutMs * 2));
    EXPECT_TRUE(NoServerLeft());
  }
}

// A failing Excel call ends the question with the scoring-error item; the next question scores.
TEST_F(ComSessions, ExcelErrorEndsOnlyItsQuestion) {
  ExcelQuestion question;
  question.Criteria("[score]\nall_score=10\n");
  ScorerContext context = question.Context();
  std::string feedback;
  // A file that exists but is no workbook Excel can open.
  ScorerOutcome failed =
      CallScorer(ScorerEntry(context), "excel", question.CriteriaPath(), question.CriteriaPath(), feedback);
  EXPECT_TRUE(failed.error.has_value());
  EXPECT_TRUE(NoServerLeft());
  std::string next;
  ScorerOutcome scored =
      CallScorer(ScorerEntry(context), "excel", question.WorkbookPath(), question.CriteriaPath(), next);
  EXPECT_FALSE(scored.error.has_value());
  EXPECT_EQ(scored.maximum, 10);
  EXPECT_TRUE(NoServerLeft());
}

}  // namespace
