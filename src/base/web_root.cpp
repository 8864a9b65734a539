/*
 * Builds the site's root path from three settings in the install folder's configuration.
 */
#include "base/web_root.h"

#include "base/ini_file.h"
#include "platform/files.h"

namespace {

std::string Setting(const IniFile& config, const char* key) {
  std::string value;
  config.ReadString("webserver", key, value, 260);
  return value;
}

}  // namespace

std::string WebRoot() { return WebRoot(GetInstallFolder()); }

std::string WebRoot(const std::string& installFolder) {
  IniFile config = IniFile::Configuration(installFolder);
  // The separators stay when values are empty: with all three absent, the folder is followed by
  // four backslashes.
  return installFolder + "\\" + Setting(config, "path") + "\\" + Setting(config, "webserver") + "\\" +
         Setting(config, "webroot") + "\\";
}
