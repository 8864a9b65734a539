// The scorer tables' Office under Wine: the model the test built, written for the test automation server,
// reached through the COM sessions.
#include "automation/com/com_office.h"
#include "automation/excel_session.h"
#include "automation/model/model_file.h"
#include "automation/word_session.h"
#include "test_server.h"
#include "unit/scorers/office_under_test.h"

WordStarter WordUnderTest(WordModel& word) {
  return [&word] {
    WriteControlFile("word.model", ModelFile::SaveWord(word));
    return StartComWord({{"Word.Application"}, kTestCallTimeoutMs});
  };
}

ExcelStarter ExcelUnderTest(std::shared_ptr<ExcelModelOffice> office) {
  return [office] {
    WriteControlFile("excel.model", ModelFile::SaveExcel(*office));
    return StartComExcel({{"Excel.Application"}, kTestCallTimeoutMs});
  };
}
