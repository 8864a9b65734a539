// Feeds arbitrary lists to SplitString and SplitSet (first byte: the separator): the pieces joined by the
// separator give back the trimmed text, every piece but the last is non-empty, and the set holds exactly
// the distinct pieces.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "base/mbcs.h"
#include "base/split_set.h"
#include "base/split_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  char separator = static_cast<char>(data[0]);
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> pieces = SplitString(text, separator);
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].empty() && i + 1 < pieces.size()) __builtin_trap();
    if (i > 0) joined += separator;
    joined += pieces[i];
  }
  if (joined != TrimBlanks(text)) __builtin_trap();
  if (SplitSet(text, separator) != std::set<std::string>(pieces.begin(), pieces.end())) __builtin_trap();
  return 0;
}
