#pragma once
// Opening a shared library at run time, for parts whose libraries may be missing on a machine.
#include <string>

// Opens the library at `nativePath` (kept open for the rest of the process) and returns the address of
// `symbol` in it. nullptr when either fails; `error` then says what is missing.
void* LoadModuleSymbol(const std::string& nativePath, const char* symbol, std::string& error);
