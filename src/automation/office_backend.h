#pragma once
// The Office backend of this build: LibreOffice on Linux, Word and Excel on Windows. The programs link
// `examhost_office`, which is that backend, or one that reports Office as not startable when none is built.
#include "automation/office_starters.h"

WordStarter OfficeWordStarter();
ExcelStarter OfficeExcelStarter();

// Whether this backend's sessions may be used and ended on another thread than the one that started them.
bool OfficeSessionsMoveBetweenThreads();

// Ends at once every Office instance this backend started that is still running, for a program that must
// end now (asked to by the system during a hand-in); a scorer waiting on one sees it ended.
void EndOfficeInstances();
