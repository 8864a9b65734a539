// Feeds arbitrary bytes to the .trashinfo reader: the name it returns is one part of a path.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/posix/trash_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string name = TrashInfoName(std::string_view(reinterpret_cast<const char*>(data), size));
  if (name.find('/') != std::string::npos) __builtin_trap();
  return 0;
}
