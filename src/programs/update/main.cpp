// The updater program. The host starts it, without arguments, from the install folder when the candidate
// accepts an update, and then ends. The updater waits for the host to be gone, installs the package the
// version marker names, and starts the host again, whether the update was installed or not, so the
// candidate is never left without the program. A package that is damaged or unsafe is deleted, so the
// next start downloads it afresh instead of offering it again.
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/instance_tree.h"
#include "base/diagnostics.h"
#include "base/ini_file.h"
#include "platform/codepage.h"
#include "platform/file_moves.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/start_program.h"
#include "programs/update/install_package.h"
#include "update/package_signature.h"
#include "update/update_files.h"

namespace {

// The host of this install folder, while it is still shutting down (it stops its web server and pauses a
// second): its files cannot be replaced before it is gone, and its shutdown would stop the servers of the
// host started next.
void WaitForHostToEnd(const std::string& hostPath) {
  for (int attempt = 0; attempt < 300; ++attempt) {
    bool running = false;
    for (const ProcessEntry& process : FindProcessesByImage(std::string(HOST_IMAGE)))
      running = running || process.executable == hostPath;
    if (!running) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

// With the publisher's key in the install, the package waiting is checked against its signature once more
// before anything is unpacked. True when it may be installed; a refused package is deleted with its
// signature.
bool SignatureAllowsInstall(const std::string& installFolder, const std::string& updateFolder) {
  std::optional<std::string> key = ReadPublisherKey(installFolder);
  if (!key) return true;
  std::string version;
  ReadFileBytes(VersionMarkerPath(updateFolder), version);
  std::string package = PackageZipPath(updateFolder, version);
  if (IsAcceptableVersion(version) && PackageSignatureValid(package, *key)) return true;
  std::string keyFile = installFolder + "\\" + std::string(PUBLISHER_KEY_FILE);
  Diagnose("nothing was installed: the signature of " + NativePath(package) + " does not verify with " +
           NativePath(keyFile));
  if (IsAcceptableVersion(version)) {
    RemoveFile(package);
    RemoveFile(SignaturePath(package));
  }
  return false;
}

// Installs the package and says what happened.
bool Install(const std::string& installFolder, const std::string& updateFolder) {
  InstallOutcome outcome = InstallPackage(installFolder, updateFolder);
  if (outcome.installed) {
    RemoveFile(SignaturePath(PackageZipPath(updateFolder, outcome.version)));
    std::printf("update: version %s installed\n", AnsiToUtf8(outcome.version).c_str());
  } else {
    Diagnose("nothing was installed: " + outcome.reason);
    if (outcome.packageUseless && RemoveFile(PackageZipPath(updateFolder, outcome.version)))
      Diagnose("the package was deleted and will be downloaded again");
  }
  return outcome.installed;
}

}  // namespace

int main() {
  if (!UseInstanceTreeIfTemplate()) return 1;
  std::string installFolder = GetInstallFolder();
  std::string hostPath = installFolder + "\\" + std::string(HOST_IMAGE);
  std::string updateFolder = UpdateFolder(IniFile::Configuration(installFolder));
  // The running host is the program file itself, also when a user's instance tree links to it.
  WaitForHostToEnd(GetProgramFolder() + "\\" + std::string(HOST_IMAGE));

  bool installed = SignatureAllowsInstall(installFolder, updateFolder) && Install(installFolder, updateFolder);
  if (OsStatus started = StartProgram(hostPath, installFolder); !started)
    Diagnose("cannot start " + NativePath(hostPath) + ": " + started.error().message());
  return installed ? 0 : 1;
}
