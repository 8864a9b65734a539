/*
 * Scans the numeric folders of /proc, one per process, and returns the ids whose command line
 * contains the text.
 */
#include "support/office_processes.h"

#include <filesystem>
#include <fstream>
#include <iterator>

std::vector<int> ProcessesMentioning(const std::string& text) {
  std::vector<int> found;
  // With an error code passed, a /proc that cannot be opened gives an empty list, not an
  // exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "cmdline", std::ios::binary);
    std::string cmdline;
    try {
      cmdline.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
      continue;  // the process ended while it was being read
    }
    // Arguments are separated by NUL bytes here, not spaces.
    if (cmdline.find(text) != std::string::npos) found.push_back(std::stoi(name));
  }
  return found;
}
