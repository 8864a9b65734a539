#pragma once
// Word and Excel over COM: the sessions the Windows build's scorers use. Each start creates a new
// instance of the program behind the first registered ProgID on the calling thread (which becomes a
// single-threaded COM apartment for the session's life) and returns nullptr when it cannot be created.
#include <memory>
#include <string>
#include <vector>

class WordSession;
class ExcelSession;

struct ComOfficeOptions {
  // Tried in order; a ProgID that is not registered gives way to the next.
  std::vector<std::string> progIds;
  // How long one call may take before the instance is ended and the call fails.
  int callTimeoutMs = 30000;
};

std::unique_ptr<WordSession> StartComWord(const ComOfficeOptions& options);
std::unique_ptr<ExcelSession> StartComExcel(const ComOfficeOptions& options);
