// Feeds arbitrary bytes to the criteria lint as a criteria file of each type: findings, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "authoring/criteria_lint.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const char* type : {"word", "excel", "windows"}) {
    for (const LintFinding& finding : LintCriteriaBytes(type, bytes, "C:\\no-such-web-root\\")) FindingLine("f", finding);
  }
  return 0;
}
