/*
 * Both Diagnose forms build one complete line in WriteLine and flush it at once.
 */
#include "base/diagnostics.h"

#include <cstdio>
#include <string>

#include "platform/process.h"

namespace {

void WriteLine(std::string_view kind, std::string_view text) {
  // The name is looked up on the first call and kept for the whole run.
  static const std::string program = GetExeName();
  std::string line = program;
  if (!kind.empty()) line.append(" ").append(kind);
  line.append(": ").append(text).append("\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

void Diagnose(std::string_view text) { WriteLine({}, text); }

void Diagnose(std::string_view kind, std::string_view text) { WriteLine(kind, text); }
