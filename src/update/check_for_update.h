#pragma once
// The update check: ask the update server which version it offers and, when that differs from the
// installed one, download its package into the update folder, continuing an earlier partial download.
// Runs once per program start on a thread of its own; it shows nothing and gives up quietly on any error.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ini_file.h"

class UpdateReadyRelay;

// Used when [download] url is empty. Only its path is fixed; the host is a placeholder to be configured.
inline constexpr const char* DEFAULT_CHECK_ADDRESS = "http://update.examhost.invalid/mkauth/checkupdate.php";

// Everything one pass needs, fixed before it starts.
struct UpdateCheck {
  std::string checkAddress;    // [download] url, or DEFAULT_CHECK_ADDRESS
  std::string province;        // [province] province, or "beijing"
  std::string osName;          // GetOsName
  std::string currentVersion;  // [version] version of the installed program
  std::string updateFolder;    // where the version marker and the packages are kept
  // A check the server could not answer (no answer, a broken one, status 5xx: at start-up the exam
  // site's servers may not accept requests yet) is asked again after each of these pauses in turn.
  std::vector<int> retryPausesMs = {1000, 2000, 3000, 4000};
  std::optional<std::string> publisherKey;  // ReadPublisherKey of the install
};

// The check's inputs from the configuration and the operating system.
UpdateCheck ReadUpdateCheck(const IniFile& config, const std::string& currentVersion,
                            const std::string& updateFolder);

// The check address followed by "?os=<os name>&ver=<current version>&prov=<province>", values as they are.
std::string CheckRequest(const UpdateCheck& check);

// One pass of the check. True when a complete package of a different version waits in the update folder:
// either one found from an earlier run or one this pass finished downloading. With a publisher's key the
// package also needs its signature (fetched from the package's address + ".sig" into the update folder)
// to verify; when it does not, or cannot be fetched, package and signature are deleted. A reply other than
// status 200 (once the retries are spent), the installed version, or a version that cannot name a file
// ends the pass with nothing written.
bool CheckForUpdatePass(const UpdateCheck& check);

// The update thread's body: reads the check's inputs, runs one pass and, when a package is ready, tells
// the exam window through `relay` (waiting until the window has answered).
void CheckForUpdate(const IniFile& config, const std::string& currentVersion, const std::string& updateFolder,
                    UpdateReadyRelay& relay);

// Starts CheckForUpdate on a thread of its own, which is never waited for. False when no thread could be
// started.
bool StartUpdateThread(const IniFile& config, const std::string& currentVersion, const std::string& updateFolder,
                       std::shared_ptr<UpdateReadyRelay> relay);
