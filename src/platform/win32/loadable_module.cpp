/*
 * Loads a DLL and looks up one symbol in it; on failure the result is null and error names the
 * step that failed. The module stays loaded, which keeps the returned address valid.
 */
#include "platform/loadable_module.h"

#include <windows.h>

void* LoadModuleSymbol(const std::string& nativePath, const char* symbol, std::string& error) {
  HMODULE module = LoadLibraryA(nativePath.c_str());
  if (!module) {
    error = nativePath + ": cannot be loaded (error " + std::to_string(GetLastError()) + ")";
    return nullptr;
  }
  void* address = reinterpret_cast<void*>(GetProcAddress(module, symbol));
  if (!address) error = nativePath + ": no " + symbol;
  return address;
}
