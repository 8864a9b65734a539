/*
 * Supplies the backend's starters on top of the office sessions; a session starts when the
 * returned function is called, not when it is fetched.
 */
#include "automation/office_backend.h"

#include "automation/uno/uno_excel_session.h"
#include "automation/uno/uno_word_session.h"
#include "platform/office_process.h"

WordStarter OfficeWordStarter() {
  return [] { return StartUnoWord(); };
}

ExcelStarter OfficeExcelStarter() {
  return [] { return StartUnoExcel(); };
}

bool OfficeSessionsMoveBetweenThreads() { return true; }

void EndOfficeInstances() { EndOfficeProcesses(); }
