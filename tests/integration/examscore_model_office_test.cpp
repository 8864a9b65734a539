// examscore scoring the sample bank's Word and Excel questions with --explain, every value the scorers
// read included: with the in-memory model standing in for Office (the model office module beside a copy of
// the program) it gives the committed scores, which examscore.exe must give under Wine through COM and the
// test automation server from the same model, and which LibreOffice gives for the documents themselves, so
// the model describes them faithfully. The committed files are this program's output.
#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/sample_bank_models.h"
#include "support/temp_folder.h"

namespace {

const std::string kSource = EXAMHOST_SOURCE_DIR;

ProgramRun ScoreInSourceFolder(const std::string& environment, const std::string& program,
                               const SampleBankRun& run) {
  return RunCommand("cd '" + kSource + "' && " + environment + " " + program + " " + SampleBankArguments(run) + " 2>&1");
}

TEST(ModelOffice, ExamscoreGivesTheCommittedSampleBankScores) {
#ifndef MODEL_OFFICE_EXAMSCORE
  GTEST_SKIP() << "the programs of this build open no Office module";
#else
  TempFolder models;
  models.Write("word.model", SampleBankWordModel(kSource));
  models.Write("excel.model", SampleBankExcelModel(kSource));
  for (const SampleBankRun& run : SampleBankRuns()) {
    ProgramRun result = ScoreInSourceFolder("EXAMHOST_MODEL_OFFICE='" + models.Native() + "'", MODEL_OFFICE_EXAMSCORE, run);
    EXPECT_EQ(result.status, 0) << run.type;
    EXPECT_EQ(result.out, SampleBankScores(run, kSource)) << run.type;
  }
#endif
}

TEST(ModelOffice, LibreOfficeGivesTheSameScoresForTheDocuments) {
  TempFolder temp;  // where each office keeps its profile
  for (const SampleBankRun& run : SampleBankRuns()) {
    ProgramRun result =
        ScoreInSourceFolder("TMPDIR='" + temp.Native() + "'", EXAMHOST_BINARY_DIR "/src/programs/examscore/examscore", run);
    EXPECT_EQ(result.status, 0) << run.type;
    EXPECT_EQ(result.out, SampleBankScores(run, kSource)) << run.type;
  }
}

}  // namespace
