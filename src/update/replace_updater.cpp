#include "update/replace_updater.h"

#include "platform/file_moves.h"
#include "platform/files.h"
#include "update/check_for_update.h"
#include "update/update_files.h"

void PutNewUpdaterInService(const std::string& installFolder, const std::string& currentVersion) {
  std::string candidate = NewUpdaterPath(installFolder, currentVersion);
  if (!PathExists(candidate)) return;
  // The old backup is replaced, so every update puts its updater into service, not only the first. When
  // the updater in service cannot be moved aside, the second rename refuses to replace it.
  RenameFile(UpdaterPath(installFolder), OldUpdaterPath(installFolder), true);
  RenameFile(candidate, UpdaterPath(installFolder), false);
}

bool ReplaceUpdater(const IniFile& config, const std::string& currentVersion, const std::string& updateFolder,
                    std::shared_ptr<UpdateReadyRelay> relay) {
  PutNewUpdaterInService(config.InstallFolder(), currentVersion);
  return StartUpdateThread(config, currentVersion, updateFolder, std::move(relay));
}
