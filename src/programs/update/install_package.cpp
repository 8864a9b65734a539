#include "programs/update/install_package.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <vector>

#include "base/ini_file.h"
#include "platform/codepage.h"
#include "platform/filesystem_path.h"
#include "platform/files.h"
#include "update/update_files.h"

namespace fs = std::filesystem;

namespace {

// What a package may unpack to, so that a small package cannot fill the disk: at most 100 times its own
// size (executables and texts shrink to a half or a tenth; a file of zeros to a thousandth), at least
// 16 MiB for the smallest packages, and never more than 2 GiB.
constexpr zip_uint64_t kMaxExpansion = 100;
constexpr zip_uint64_t kMinUnpackLimit = zip_uint64_t{16} << 20;
constexpr zip_uint64_t kMaxUnpackLimit = zip_uint64_t{2} << 30;

zip_uint64_t UnpackLimit(zip_uint64_t packageBytes) {
  return std::min(kMaxUnpackLimit, std::max(kMinUnpackLimit, packageBytes * kMaxExpansion));
}

struct Entry {
  zip_uint64_t index;
  fs::path relative;
  bool folder;
  bool executable;
  zip_uint64_t size;  // the unpacked size its header announces
};

bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    i += length;
  }
  return true;
}

// The entry's name as a path below the install folder, or nothing when it could reach outside it: an
// absolute name, a drive letter, a backslash, an empty, "." or ".." component. Names that are not UTF-8
// were written in the ANSI code page, as Windows archivers do.
std::optional<fs::path> RelativePath(std::string name, bool& folder) {
  if (!IsUtf8(name)) name = AnsiToUtf8(name);
  folder = !name.empty() && name.back() == '/';
  if (folder) name.pop_back();
  if (name.empty() || name.find_first_of("\\:") != std::string::npos) return std::nullopt;
  fs::path relative;
  size_t start = 0;
  for (;;) {
    size_t slash = name.find('/', start);
    std::string part = name.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    relative /= std::u8string(part.begin(), part.end());
    if (slash == std::string::npos) return relative;
    start = slash + 1;
  }
}

// Every entry of the archive, or the reason it cannot be installed.
std::optional<std::vector<Entry>> ListEntries(zip_t* archive, zip_uint64_t unpackLimit, std::string& reason) {
  std::vector<Entry> entries;
  std::set<fs::path> seen;
  zip_uint64_t total = 0;
  zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_uint64_t index = static_cast<zip_uint64_t>(i);
    const char* name = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
      reason = "the package is damaged: an entry has no size";
      return std::nullopt;
    }
    total += std::min(stat.size, unpackLimit + 1);
    if (total > unpackLimit) {
      reason = "the package unpacks to more than " + std::to_string(unpackLimit) + " bytes";
      return std::nullopt;
    }
    Entry entry{index, {}, false, false, stat.size};
    std::optional<fs::path> relative = name ? RelativePath(name, entry.folder) : std::nullopt;
    if (!relative) {
      reason = "the package holds an entry whose name leads outside the install folder: " +
               std::string(name ? name : "?");
      return std::nullopt;
    }
    entry.relative = *relative;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    unsigned mode = system == ZIP_OPSYS_UNIX ? attributes >> 16 : 0;
    if ((mode & 0170000) == 0120000) {
      reason = "the package holds a symbolic link: " + std::string(name);
      return std::nullopt;
    }
    entry.executable = (mode & 0111) != 0;
    if (!seen.insert(entry.relative).second) {
      reason = "the package holds " + std::string(name) + " twice";
      return std::nullopt;
    }
    entries.push_back(entry);
  }
  return entries;
}

// Writes one entry's bytes below `staging`; libzip checks each file's checksum as its end is read, and
// an entry that unpacks to more than its header announced (which the package's limit was checked against)
// is stopped as soon as it does. The reason when it cannot be written.
std::optional<std::string> Extract(zip_t* archive, const Entry& entry, const fs::path& staging) {
  fs::path target = staging / entry.relative;
  std::string unreadable = "the package is damaged: " + Utf8PathText(entry.relative) + " cannot be read";
  std::error_code error;
  if (entry.folder)
    return fs::create_directories(target, error) || fs::is_directory(target) ? std::nullopt
                                                                              : std::optional(unreadable);
  fs::create_directories(target.parent_path(), error);
  zip_file_t* file = zip_fopen_index(archive, entry.index, 0);
  if (!file) return unreadable;
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  char buffer[65536];
  zip_int64_t n;
  zip_uint64_t written = 0;
  while ((n = zip_fread(file, buffer, sizeof buffer)) > 0) {
    written += static_cast<zip_uint64_t>(n);
    if (written > entry.size) {
      zip_fclose(file);
      return "the package is damaged: " + Utf8PathText(entry.relative) + " is larger than its header says";
    }
    out.write(buffer, n);
  }
  // Closed in every case: an entry left open keeps the package open, and Windows cannot delete an open file.
  bool closed = zip_fclose(file) == 0;
  bool ok = n == 0 && closed;
  out.close();
  if (!ok || !out) return unreadable;
  fs::permissions(target, entry.executable ? fs::perms(0755) : fs::perms(0644), error);
  return error ? std::optional(unreadable) : std::nullopt;
}

// Moves the staged files into the install folder, keeping what they replace, so that Undo can put the
// install folder back as it was.
class Placement {
 public:
  Placement(fs::path install, fs::path staging, fs::path backup)
      : install_(std::move(install)), staging_(std::move(staging)), backup_(std::move(backup)) {}

  bool Place(const Entry& entry) {
    fs::path target = install_ / entry.relative;
    if (!MakeFolders(entry.folder ? target : target.parent_path())) return false;
    if (entry.folder) return true;
    std::error_code error;
    fs::file_status status = fs::symlink_status(target, error);
    bool hadOld = fs::exists(status);
    if (fs::is_directory(status)) return false;
    if (hadOld) {
      fs::create_directories((backup_ / entry.relative).parent_path(), error);
      fs::rename(target, backup_ / entry.relative, error);
      if (error) return false;
    }
    placed_.push_back({entry.relative, hadOld});
    fs::rename(staging_ / entry.relative, target, error);
    return !error;
  }

  void Undo() {
    std::error_code error;
    for (auto it = placed_.rbegin(); it != placed_.rend(); ++it) {
      fs::remove(install_ / it->relative, error);
      if (it->hadOld) fs::rename(backup_ / it->relative, install_ / it->relative, error);
    }
    for (auto it = createdFolders_.rbegin(); it != createdFolders_.rend(); ++it) fs::remove(*it, error);
  }

 private:
  struct Placed {
    fs::path relative;
    bool hadOld;
  };

  bool MakeFolders(const fs::path& folder) {
    if (folder == install_ || fs::is_directory(folder)) return true;
    if (!MakeFolders(folder.parent_path())) return false;
    std::error_code error;
    if (!fs::create_directory(folder, error)) return false;
    createdFolders_.push_back(folder);
    return true;
  }

  fs::path install_, staging_, backup_;
  std::vector<Placed> placed_;
  std::vector<fs::path> createdFolders_;
};

InstallOutcome Failed(InstallOutcome outcome, std::string reason, bool packageUseless = false) {
  outcome.reason = std::move(reason);
  outcome.packageUseless = packageUseless;
  return outcome;
}

InstallOutcome Unpack(zip_t* archive, zip_uint64_t unpackLimit, InstallOutcome outcome, const fs::path& install,
                      const fs::path& staging, const fs::path& backup, IniFile& configuration) {
  std::string reason;
  std::optional<std::vector<Entry>> entries = ListEntries(archive, unpackLimit, reason);
  if (!entries) return Failed(outcome, reason, true);
  for (const Entry& entry : *entries)
    if (std::optional<std::string> failure = Extract(archive, entry, staging)) return Failed(outcome, *failure, true);

  Placement placement(install, staging, backup);
  for (const Entry& entry : *entries) {
    if (!placement.Place(entry)) {
      placement.Undo();
      return Failed(outcome, "cannot put " + Utf8PathText(entry.relative) + " into the install folder");
    }
  }
  if (!configuration.WriteString("version", "version", outcome.version)) {
    placement.Undo();
    return Failed(outcome, "cannot write the new version into " + NativePath(configuration.Path()));
  }
  outcome.installed = true;
  return outcome;
}

}  // namespace

InstallOutcome InstallPackage(const std::string& installFolder, const std::string& updateFolder) {
  InstallOutcome outcome;
  std::string marker;
  if (!ReadFileBytes(VersionMarkerPath(updateFolder), marker) || !IsAcceptableVersion(marker))
    return Failed(outcome, "no version to install in " + NativePath(VersionMarkerPath(updateFolder)));
  outcome.version = marker;
  IniFile configuration = IniFile::Configuration(installFolder);
  if (!configuration.Exists()) return Failed(outcome, "no configuration file in " + NativePath(installFolder));

  std::string package = PackageZipPath(updateFolder, marker);
  int error = 0;
  fs::path packagePath = FileSystemPath(package);
  // libzip takes UTF-8 file names on every system.
  zip_t* archive = zip_open(Utf8PathText(packagePath).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) {
    zip_error_t detail;
    zip_error_init_with_code(&detail, error);
    outcome = Failed(outcome, "cannot open " + NativePath(package) + ": " + zip_error_strerror(&detail), error != ZIP_ER_NOENT);
    zip_error_fini(&detail);
    return outcome;
  }
  fs::path update = FileSystemPath(updateFolder);
  fs::path staging = update / "staging";
  fs::path backup = update / "backup";
  std::error_code ignored;
  fs::remove_all(staging, ignored);
  fs::remove_all(backup, ignored);
  std::error_code sizeError;
  zip_uint64_t packageBytes = fs::file_size(packagePath, sizeError);
  outcome = Unpack(archive, UnpackLimit(sizeError ? 0 : packageBytes), outcome, FileSystemPath(installFolder), staging,
                   backup, configuration);
  zip_discard(archive);
  fs::remove_all(staging, ignored);
  fs::remove_all(backup, ignored);
  if (outcome.installed) fs::remove(packagePath, ignored);
  return outcome;
}
