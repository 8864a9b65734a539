/*
 * Hands the in-memory Word and Excel models to the scorers as ordinary starters.
 */
#include "office_under_test.h"

WordStarter WordUnderTest(WordModel& word) { return word.Starter(); }

ExcelStarter ExcelUnderTest(std::shared_ptr<ExcelModelOffice> office) { return ModelExcelStarter(std::move(office)); }
