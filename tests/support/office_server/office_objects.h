#pragma once
// The application objects of the test automation server over sessions of the in-memory Office model.
#include <memory>

#include "model_dispatch.h"

class WordSession;
class ExcelSession;

IDispatch* ServeWordApplication(std::shared_ptr<WordSession> word);
IDispatch* ServeExcelApplication(std::shared_ptr<ExcelSession> excel);

// Application.Quit: the server ends once the call has been answered.
void ApplicationQuit();
