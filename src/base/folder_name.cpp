/*
 * Scans a name byte by byte, stepping over double-byte characters.
 */
#include "base/folder_name.h"

#include "base/mbcs.h"

bool IsFolderName(std::string_view name) {
  // An empty name also ends here, as the search finds nothing.
  if (name.find_first_not_of(". ") == std::string_view::npos) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (DoubleByteAt(name, i)) {
      ++i;
      continue;
    }
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == '\\' || c == '/' || c == ':') return false;
  }
  return true;
}
