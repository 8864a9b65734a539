/*
 * Turns one question record into a document path and a criteria path, runs the scorer for its type
 * and fills the result to be reported. ScoreQuestion drives the steps: it splits the record,
 * builds the paths, and calls the scorer through CallScorer, which turns an exception into an
 * outcome. Problems go to the diagnostics, while the candidate's feedback collects in the result's
 * message.
 */
#include "scoring/question_dispatcher.h"

#include <exception>

#include "base/diagnostics.h"
#include "base/folder_name.h"
#include "base/ini_file.h"
#include "base/split_string.h"
#include "base/texts.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace {

// A missing piece reads as empty, so an empty or short record ends as a question without a file
// name.
std::string Piece(const std::vector<std::string>& pieces, size_t index) {
  return index < pieces.size() ? pieces[index] : std::string();
}

// One line on standard error for a question the scorer could not score properly.
void ReportScoringProblem(const std::string& type, const std::string& rid, const ScorerOutcome& outcome,
                          const std::string& documentPath, const std::string& criteriaPath) {
  std::string problem;
  // Tested first because result keeps its initial 0 when the scorer throws and would look like a
  // normal return.
  if (outcome.error) {
    problem = "error: " + *outcome.error;
  } else if (outcome.result == -1) {
    problem = "Office did not start";
  } else if (outcome.result == -2) {
    problem = "a file is missing: " + NativePath(criteriaPath);
    if (!documentPath.empty()) problem += " or " + NativePath(documentPath);
  } else {
    return;
  }
  Diagnose(type + " question " + AnsiToUtf8(rid) + ": " + problem);
}

}  // namespace

ScorerCall ScorerEntry(const ScorerContext& context) {
  // The context is copied into the closure, so the returned call does not depend on the caller's
  // object staying alive.
  return [context](const std::string& type, const std::string& documentPath, const std::string& criteriaPath,
                   int& maximum, int& achieved, std::string& feedback) {
    if (type == "word") return ScoreWord(context, documentPath, criteriaPath, maximum, achieved, feedback);
    if (type == "excel") return ScoreExcel(context, documentPath, criteriaPath, maximum, achieved, feedback);
    if (type == "windows") return ScoreWindows(context, criteriaPath, maximum, achieved, feedback);
    return NO_SCORER;
  };
}

ScorerOutcome CallScorer(const ScorerCall& scorer, const std::string& type, const std::string& documentPath,
                         const std::string& criteriaPath, std::string& feedback) {
  ScorerOutcome outcome;
  IniReadCache criteriaReadOnce;
  try {
    // The scorer writes the scores and feedback through references, so they may be partly filled
    // when it throws; achieved is then reset, while maximum and the feedback stay.
    outcome.result = scorer(type, documentPath, criteriaPath, outcome.maximum, outcome.achieved, feedback);
  } catch (const std::exception& error) {
    // The Office instance the scorer started has been ended by its owner while the error passed.
    outcome.achieved = 0;
    outcome.error = error.what();
    feedback += AnsiText(SCORING_FAILED);
    feedback += FEEDBACK_ITEM_END;
  }
  return outcome;
}

std::string ResultStatus(int maximum, int achieved) { return maximum != 0 && achieved == maximum ? "1" : "2"; }

int ScoreQuestion(ResultRecord& result, const std::string& webRoot, const std::string& record,
                  const std::string& type, const ScorerCall& scorer) {
  std::vector<std::string> pieces = SplitString(record, '|');
  std::string rid = Piece(pieces, 0);
  std::string fileName = Piece(pieces, 1);
  // Set before the early return, so a question without a file is still reported with status "2".
  result = {rid, Piece(pieces, 2), "2", ""};
  if (fileName.empty()) return 0;
  // Only the part before the first dot counts: "a.b.doc" leads to "a.ini".
  std::string criteriaName = Piece(SplitString(fileName, '.'), 0) + ".ini";
  std::string documentPath, criteriaPath;
  // A rejected name leaves the path empty, and the scorer is still called.
  if (IsFolderName(rid) && IsFolderName(fileName))
    documentPath = webRoot + "operation\\" + rid + "\\" + type + "\\" + fileName;
  if (IsFolderName(fileName) && IsFolderName(criteriaName))
    criteriaPath = webRoot + "score\\" + type + "\\" + criteriaName;
  ScorerOutcome outcome = CallScorer(scorer, type, documentPath, criteriaPath, result.msg);
  ReportScoringProblem(type, rid, outcome, documentPath, criteriaPath);
  result.rs = ResultStatus(outcome.maximum, outcome.achieved);
  return outcome.achieved;
}
