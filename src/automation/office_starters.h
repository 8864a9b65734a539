#pragma once
// How a scorer gets its Office: each backend (in-memory model, LibreOffice, Word and Excel over COM) hands
// out starters of these shapes, and the scorers know nothing else of it.
#include <functional>
#include <memory>

class WordSession;
class ExcelSession;

// Starts a new Office instance for one scorer call; nullptr when it could not be started. The scorer owns
// the instance and ends it before it returns, also when an AutomationError leaves it.
using WordStarter = std::function<std::unique_ptr<WordSession>()>;
using ExcelStarter = std::function<std::unique_ptr<ExcelSession>()>;
