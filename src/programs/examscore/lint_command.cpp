/*
 * Checks each criteria file in turn and prints its findings in UTF-8. One file's findings do not
 * stop the run; they only decide the exit status at the end.
 */
#include "lint_command.h"

#include <filesystem>
#include <iostream>

#include "authoring/criteria_lint.h"
#include "paths.h"
#include "platform/codepage.h"

namespace fs = std::filesystem;

namespace {

// The question type of a criteria file: --type, else the name of its folder (score/<type>/).
std::string TypeOf(const ScoreCommand& command, const std::string& file) {
  if (!command.type.empty()) return command.type;
  // The path is made absolute first, so that a bare "12.ini" given from inside score/word still
  // has "word" as its folder name.
  std::string folder = fs::absolute(file).lexically_normal().parent_path().filename().string();
  return folder == "word" || folder == "excel" || folder == "windows" ? folder : std::string();
}

}  // namespace

int RunLint(const ScoreCommand& command) {
  bool found = false;
  for (const std::string& file : command.documents) {
    std::string type = TypeOf(command, file);
    std::vector<LintFinding> findings;
    if (type.empty()) {
      // An unknown type is recorded as a finding, so it is printed and counted like the others.
      findings.push_back({0, "", "", "cannot tell the question type from the folder: give --type word|excel|windows"});
    } else {
      findings = LintCriteria(type, InsideAbsolute(file), WebRootFor(command.webRoot, file));
    }
    for (const LintFinding& finding : findings) std::cout << AnsiToUtf8(FindingLine(file, finding)) << "\n";
    found |= !findings.empty();
  }
  return found ? 1 : 0;
}
