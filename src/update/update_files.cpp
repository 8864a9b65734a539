/*
 * Builds the paths shared by the update check and the updater's replacement, and decides which
 * version texts may become part of them. The path functions insert the version unchecked, so a
 * version from the server has to pass IsAcceptableVersion first, as ReadUpdateOffer ensures.
 */
#include "update/update_files.h"

namespace {

// Converts ASCII letters only, so the result does not depend on the locale.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Windows opens a device instead of a file for these names, whatever extension follows them and with
// blanks or dots before it: NUL, CON, PRN, AUX, COM1-COM9, LPT1-LPT9.
bool IsDeviceName(std::string_view name) {
  // Cutting at the first dot and then dropping trailing blanks turns "nul .1.zip" into "NUL".
  std::string base;
  for (char c : name.substr(0, name.find('.'))) base.push_back(Upper(c));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  if (base == "NUL" || base == "CON" || base == "PRN" || base == "AUX") return true;
  // The length test keeps names such as "COM10" or "COMX1" out of the match and makes base[3]
  // valid to read.
  return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
         base[3] >= '1' && base[3] <= '9';
}

}  // namespace

bool IsAcceptableVersion(std::string_view version) {
  if (version.empty() || version.find("..") != std::string_view::npos || IsDeviceName(version)) return false;
  for (char c : version) {
    // Without the cast, bytes of 0x80 and above would be negative where char is signed, and would
    // be refused as control characters.
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) return false;
  }
  return true;
}

std::string UpdateFolder(const IniFile& configuration) {
  std::string folder;
  configuration.ReadString("download", "path", folder, 260);
  return configuration.InstallFolder() + "\\" + (folder.empty() ? std::string(DEFAULT_UPDATE_FOLDER) : folder);
}

std::string VersionMarkerPath(const std::string& updateFolder) { return updateFolder + "\\version"; }

std::string PackageTmpPath(const std::string& updateFolder, const std::string& version) {
  return updateFolder + "\\" + version + ".tmp";
}

std::string PackageZipPath(const std::string& updateFolder, const std::string& version) {
  return updateFolder + "\\" + version + ".zip";
}

std::string UpdaterPath(const std::string& installFolder) { return installFolder + "\\" + std::string(UPDATER_IMAGE); }

std::string NewUpdaterPath(const std::string& installFolder, const std::string& version) {
  // The version follows the whole image name, extension included: version 2.1 gives
  // "update.exe_2.1" on Windows.
  return UpdaterPath(installFolder) + "_" + version;
}

std::string OldUpdaterPath(const std::string& installFolder) { return UpdaterPath(installFolder) + ".bak"; }
