#include "platform/files.h"

namespace {

// Set once at start-up, before any other thread runs.
std::string& InstanceFolder() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string GetExeFolder() {
  const std::string& instance = InstanceFolder();
  return instance.empty() ? GetProgramFolder() : instance;
}

void SetExeFolder(const std::string& folder) { InstanceFolder() = folder; }
