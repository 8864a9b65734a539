/*
 * Loads a shared library and looks up one symbol, returning null with a reason in error on
 * failure.
 */
#include "platform/loadable_module.h"

#include <dlfcn.h>

void* LoadModuleSymbol(const std::string& nativePath, const char* symbol, std::string& error) {
  void* module = dlopen(nativePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* reason = dlerror();
    error = reason ? reason : nativePath + ": cannot be opened";
    return nullptr;
  }
  // The module is left open, which keeps the returned address valid.
  void* address = dlsym(module, symbol);
  if (!address) error = nativePath + ": no " + symbol;
  return address;
}
