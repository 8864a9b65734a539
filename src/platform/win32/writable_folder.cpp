/*
 * Accepts only folders that pass the runtime's write check, mode 2.
 */
#include <io.h>

#include "platform/files.h"
#include "platform/folder_tree.h"

bool IsWritableFolder(const std::string& folder) {
  return IsFolder(folder) && _access(folder.c_str(), 2) == 0;
}
