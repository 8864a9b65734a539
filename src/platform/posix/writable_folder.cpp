/*
 * Tests for a folder first, since access() alone accepts writable plain files.
 */
#include <unistd.h>

#include "platform/files.h"
#include "platform/folder_tree.h"

bool IsWritableFolder(const std::string& folder) {
  return IsFolder(folder) && access(NativePath(folder).c_str(), W_OK) == 0;
}
