#include "automation/office_backend.h"

#include <cstdio>
#include <string>

#include "automation/excel_session.h"
#include "automation/office_module.h"
#include "automation/word_session.h"
#include "platform/files.h"
#include "platform/loadable_module.h"

namespace {

struct ModuleStarters {
  WordStarter word;
  ExcelStarter excel;
};

// Opens the module once, at the first start of Word or Excel. When it cannot be opened, one line on
// standard error says what is missing and every start fails, as when Office itself does not start.
const ModuleStarters& LoadedStarters() {
  static const ModuleStarters starters = [] {
    ModuleStarters loaded;
    std::string path = NativePath(GetProgramFolder()) + "/" + kOfficeModuleFile;
    std::string error;
    auto entry = reinterpret_cast<OfficeModuleEntry>(LoadModuleSymbol(path, kOfficeModuleEntry, error));
    if (entry)
      entry(&loaded.word, &loaded.excel);
    else
      std::fprintf(stderr, "examhost: Word and Excel questions cannot be scored: %s\n", error.c_str());
    return loaded;
  }();
  return starters;
}

}  // namespace

WordStarter OfficeWordStarter() {
  return []() -> std::unique_ptr<WordSession> {
    const ModuleStarters& module = LoadedStarters();
    return module.word ? module.word() : nullptr;
  };
}

ExcelStarter OfficeExcelStarter() {
  return []() -> std::unique_ptr<ExcelSession> {
    const ModuleStarters& module = LoadedStarters();
    return module.excel ? module.excel() : nullptr;
  };
}
