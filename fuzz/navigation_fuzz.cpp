// Feeds arbitrary URLs to the navigation handler, and each open-file argument it finds to the operation
// path check: a path it accepts must stay below <web root>operation\.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "path_check.h"
#include "window/navigation.h"
#include "window/operation_file.h"

namespace {

const std::string kWebRoot = "C:\\exam\\html\\";

void CheckStaysInOperationFolder(const std::string& argument) {
  std::optional<std::string> path = OperationFilePath(kWebRoot, argument);
  if (path && !StaysBelow(*path, kWebRoot + "operation\\")) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string url(reinterpret_cast<const char*>(data), size);
  NavigationCommands commands;
  commands.openOperationFile = CheckStaysInOperationFolder;
  commands.runScoring = [](const std::string& segment) {
    if (segment.find('/') != std::string::npos) __builtin_trap();
  };
  HandleNavigation(url, "http://127.0.0.1:10000/", "index.php/exam/handin", commands);
  CheckStaysInOperationFolder(url);
  return 0;
}
