#include "automation/office_backend.h"

#include "automation/com/com_office.h"
#include "automation/excel_session.h"
#include "automation/word_session.h"

WordStarter OfficeWordStarter() {
  return [] { return StartComWord({"Word.Application"}); };
}

ExcelStarter OfficeExcelStarter() {
  return [] { return StartComExcel({"Excel.Application"}); };
}

// A COM object belongs to the apartment of the thread that created it.
bool OfficeSessionsMoveBetweenThreads() { return false; }

// Each COM session ends the Office it started through its own watchdog; no Windows shell asks for an
// immediate end yet.
void EndOfficeInstances() {}
