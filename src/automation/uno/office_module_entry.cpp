#include "automation/office_backend.h"
#include "automation/office_module.h"

#include <type_traits>

// The one symbol the module exports (its version script hides everything else).
extern "C" void examhost_office_functions(OfficeModuleFunctions* functions) {
  functions->word = OfficeWordStarter();
  functions->excel = OfficeExcelStarter();
  functions->endInstances = EndOfficeInstances;
}

static_assert(std::is_same_v<decltype(&examhost_office_functions), OfficeModuleEntry>);
