/*
 * Scans the text line by line and returns at the first Path= inside the group, ignoring that key
 * elsewhere.
 */
#include "platform/posix/trash_info.h"

#include "platform/posix/percent_decode.h"

std::string TrashInfoName(std::string_view content) {
  bool inSection = false;
  while (!content.empty()) {
    size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line[0] == '[') {
      inSection = line == "[Trash Info]";
    } else if (inSection && line.starts_with("Path=")) {
      std::string path = PercentDecoded(line.substr(5));
      while (path.size() > 1 && path.back() == '/') path.pop_back();
      // /home/a/notes/ has lost its last slash by now and gives notes; without a slash, npos + 1
      // is 0 and the whole path returns.
      return path.substr(path.find_last_of('/') + 1);
    }
  }
  return std::string();
}
