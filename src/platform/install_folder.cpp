#include "platform/files.h"

namespace {

// Set once at start-up, before any other thread runs.
std::string& InstanceFolder() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string GetInstallFolder() {
  const std::string& instance = InstanceFolder();
  return instance.empty() ? GetProgramFolder() : instance;
}

void SetInstallFolder(const std::string& folder) { InstanceFolder() = folder; }
