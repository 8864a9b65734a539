#pragma once
// The sample bank's Word and Excel questions as the in-memory Office model reads them: every candidate's
// document the tests score (the unchanged question files and the right, partly right and wrong answers of
// tests/data/office/, made by make_samples.py) described with the values Word and Excel report for it, so
// that the shipped examscore can score them with the model standing in for Office, on Linux through a
// module and under Wine through the test automation server, and both give the committed scores.
#include <string>
#include <vector>

// One examscore run: `examscore <type> <documents...> <criteria> --json --explain` in the source folder,
// with paths relative to it, and the file holding what it prints.
struct SampleBankRun {
  std::string type;
  std::vector<std::string> documents;
  std::string criteria;
  std::string scores;
};

const std::vector<SampleBankRun>& SampleBankRuns();
// The run's arguments after the program name.
std::string SampleBankArguments(const SampleBankRun& run);
// The committed scores of the run, read from the source folder `sourceFolder`.
std::string SampleBankScores(const SampleBankRun& run, const std::string& sourceFolder);

// The model files of the Word and Excel documents (automation/model/model_file.h), under the paths
// examscore gives Office when it runs in the source folder `sourceFolder` (the OS's form).
std::string SampleBankWordModel(const std::string& sourceFolder);
std::string SampleBankExcelModel(const std::string& sourceFolder);
