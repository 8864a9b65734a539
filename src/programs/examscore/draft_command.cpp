/*
 * Starts Word or Excel, has a criteria skeleton drafted from the model answer and prints it.
 * Messages go to standard error, so standard output carries only the draft.
 */
#include "draft_command.h"

#include <iostream>
#include <memory>

#include "authoring/criteria_draft.h"
#include "automation/automation_error.h"
#include "automation/office_backend.h"
#include "paths.h"
#include "platform/files.h"
#include "automation/excel_session.h"
#include "automation/word_session.h"

int RunDraft(const ScoreCommand& command) {
  const std::string& answer = command.documents.front();
  std::string path = InsideAbsolute(answer);
  // Checked first, so a mistyped path does not start Office.
  if (!PathExists(path)) {
    std::cerr << "examscore: " << answer << ": no such file\n";
    return 1;
  }
  try {
    std::string draft;
    if (command.type == "word") {
      // The first call returns the starter and the second runs it. A null session is turned into
      // an AutomationError, so it shares the handler below and its exit status 3.
      std::unique_ptr<WordSession> word = OfficeWordStarter()();
      if (!word) throw AutomationError("Word could not be started");
      draft = DraftWordCriteria(*word, path);
    } else {
      std::unique_ptr<ExcelSession> excel = OfficeExcelStarter()();
      if (!excel) throw AutomationError("Excel could not be started");
      draft = DraftExcelCriteria(*excel, path);
    }
    std::cout << draft;  // GBK, as criteria files are written
    return 0;
  } catch (const AutomationError& error) {
    std::cerr << "examscore: " << answer << ": " << error.what() << "\n";
    return 3;
  }
}
