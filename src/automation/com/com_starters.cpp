#include "automation/office_backend.h"

#include "automation/com/com_office.h"
#include "automation/excel_session.h"
#include "automation/word_session.h"

// Microsoft's Word and Excel, else the compatible office suite that registers its own ProgIDs beside (or
// instead of) theirs.
WordStarter OfficeWordStarter() {
  return [] { return StartComWord({{"Word.Application", "KWPS.Application"}}); };
}

ExcelStarter OfficeExcelStarter() {
  return [] { return StartComExcel({{"Excel.Application", "KET.Application"}}); };
}

// A COM object belongs to the apartment of the thread that created it.
bool OfficeSessionsMoveBetweenThreads() { return false; }

// Each COM session ends the Office it started through its own watchdog; no Windows shell asks for an
// immediate end yet.
void EndOfficeInstances() {}
