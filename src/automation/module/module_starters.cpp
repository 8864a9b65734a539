#include "automation/office_backend.h"

#include <atomic>
#include <string>

#include "automation/excel_session.h"
#include "automation/office_module.h"
#include "automation/word_session.h"
#include "base/diagnostics.h"
#include "platform/files.h"
#include "platform/loadable_module.h"

namespace {

std::atomic<bool> moduleLoaded{false};

// Opens the module once, at the first start of Word or Excel. When it cannot be opened, one line on
// standard error says what is missing and every start fails, as when Office itself does not start.
const OfficeModuleFunctions& LoadedModule() {
  static const OfficeModuleFunctions functions = [] {
    OfficeModuleFunctions loaded;
    std::string path = NativePath(GetProgramFolder()) + "/" + kOfficeModuleFile;
    std::string error;
    auto entry = reinterpret_cast<OfficeModuleEntry>(LoadModuleSymbol(path, kOfficeModuleEntry, error));
    if (entry)
      entry(&loaded);
    else
      Diagnose("Word and Excel questions cannot be scored: " + error);
    moduleLoaded = true;
    return loaded;
  }();
  return functions;
}

}  // namespace

WordStarter OfficeWordStarter() {
  return []() -> std::unique_ptr<WordSession> {
    const OfficeModuleFunctions& module = LoadedModule();
    return module.word ? module.word() : nullptr;
  };
}

ExcelStarter OfficeExcelStarter() {
  return []() -> std::unique_ptr<ExcelSession> {
    const OfficeModuleFunctions& module = LoadedModule();
    return module.excel ? module.excel() : nullptr;
  };
}

bool OfficeSessionsMoveBetweenThreads() { return true; }

// A module never opened has started nothing, and is not opened for this.
void EndOfficeInstances() {
  if (!moduleLoaded) return;
  if (auto end = LoadedModule().endInstances) end();
}
