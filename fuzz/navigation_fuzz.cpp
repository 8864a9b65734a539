// Feeds arbitrary URLs to the navigation handler, and each open-file argument it finds to the operation
// path check: a path it accepts must stay below <web root>operation\ (no empty, "." or ".." piece).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/mbcs.h"
#include "window/navigation.h"
#include "window/operation_file.h"

namespace {

const std::string kWebRoot = "C:\\exam\\html\\";

void CheckStaysInOperationFolder(const std::string& argument) {
  std::optional<std::string> path = OperationFilePath(kWebRoot, argument);
  if (!path) return;
  const std::string folder = kWebRoot + "operation\\";
  if (path->compare(0, folder.size(), folder) != 0) __builtin_trap();
  std::string_view rest = std::string_view(*path).substr(folder.size());
  while (!rest.empty()) {
    size_t cut = FindChar(rest, '\\');
    std::string_view piece = rest.substr(0, cut);
    if (piece == "." || piece == ".." || (piece.empty() && cut != std::string_view::npos)) __builtin_trap();
    if (piece.find('/') != std::string_view::npos && FindChar(piece, '/') != std::string_view::npos)
      __builtin_trap();
    rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
  }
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
