#pragma once
// The Office backend as a module opened when a scorer first needs it, so that the programs start and
// score the Windows question on a machine without the Office libraries.
#include "automation/office_starters.h"

// The module's file, in the folder of the program that loads it, and the one function it exports.
inline constexpr const char* kOfficeModuleFile = "libexamhost_office_uno.so";
inline constexpr const char* kOfficeModuleEntry = "examhost_office_functions";

// What the module serves. The module keeps its own record of the offices it started, so ending them
// must go through it too.
struct OfficeModuleFunctions {
  WordStarter word;
  ExcelStarter excel;
  void (*endInstances)() = nullptr;
};

// The exported function fills in the module's functions.
using OfficeModuleEntry = void (*)(OfficeModuleFunctions* functions);
