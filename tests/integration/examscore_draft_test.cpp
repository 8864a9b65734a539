// examscore draft with a real LibreOffice: the criteria drafted from each model answer of the sample bank
// give that answer full marks, are GBK, and lint clean but for the message-text file the author names.
#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/temp_folder.h"

namespace {

const std::string kExamscore = EXAMHOST_BINARY_DIR "/src/programs/examscore/examscore";
const std::string kAnswers = EXAMHOST_SOURCE_DIR "/tests/data/office/";

TEST(ExamscoreDraft, ModelAnswersScoreFullMarksWithTheirDraft) {
  for (const std::string type : {"word", "excel"}) {
    // A new folder for each type, laid out like a site with the criteria under score and the type.
    TempFolder bank;
    std::string answer = kAnswers + type + (type == "word" ? "-right.doc" : "-right.xls");
    std::string criteria = bank.Native() + "/score/" + type + "/draft.ini";
    // Only standard output goes into the criteria file, so messages on standard error cannot end
    // up among the criteria.
    ProgramRun draft = RunCommand("mkdir -p " + bank.Native() + "/score/" + type + " && TMPDIR='" + bank.Native() +
                                  "' " + kExamscore + " draft " + type + " " + answer + " > " + criteria);
    // Stops the test here on failure, since the steps below all read the drafted file.
    ASSERT_EQ(draft.status, 0) << type;
    // The converted text is thrown away; iconv's exit status tells whether the bytes are valid
    // GBK.
    ProgramRun check = RunCommand("iconv -f GBK -t UTF-8 " + criteria + " > /dev/null");
    EXPECT_EQ(check.status, 0) << type << ": not GBK";

    ProgramRun score = RunCommand("TMPDIR='" + bank.Native() + "' " + kExamscore + " " + type + " " + answer + " " +
                                  criteria + " --json");
    EXPECT_EQ(score.status, 0);
    EXPECT_NE(score.out.find("\"rs\": \"1\", \"msg\": \"\""), std::string::npos) << score.out;

    ProgramRun lint = RunCommand(kExamscore + " lint " + criteria);
    // A finding makes lint return 1, even though scoring with the same file succeeded.
    EXPECT_EQ(lint.status, 1);
    const std::string finding = ": [msg] path: no message-text file: failed checks give feedback without their message\n";
    // Together the three checks allow exactly one line: it starts with the file's path, ends with
    // the expected finding, and the first line feed is also the last character.
    EXPECT_EQ(lint.out.rfind(criteria + ":", 0), 0u) << lint.out;
    EXPECT_TRUE(lint.out.ends_with(finding)) << lint.out;
    EXPECT_EQ(lint.out.find('\n'), lint.out.size() - 1) << lint.out;
  }
}

TEST(ExamscoreDraft, MissingModelAnswerIsAnError) {
  ProgramRun run = RunCommand(kExamscore + " draft word /nonexistent/answer.doc 2>&1");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "examscore: /nonexistent/answer.doc: no such file\n");
}

}  // namespace
