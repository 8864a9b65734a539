#pragma once
// The Office the scorer tables run against: the in-memory model itself in the unit tests, and under Wine
// the same model served over COM by the test automation server (tests/com/), so one table checks both.
#include <memory>

#include "automation/model/excel_model_session.h"
#include "automation/model/word_model.h"

WordStarter WordUnderTest(WordModel& word);
ExcelStarter ExcelUnderTest(std::shared_ptr<ExcelModelOffice> office);
