/*
 * Resolves which INI file to use and reads or edits single keys in it. IniFile's reads check that
 * the file exists and then use ReadIniString and ReadIniInt, which share Lookup. Lookup parses the
 * file anew for each key unless an IniReadCache is alive on the thread, in which case it answers
 * from the parsed copy. Writes edit the file's text and replace the file as a whole.
 */
#include "base/ini_file.h"

#include <map>
#include <optional>

#include "base/ini_parser.h"
#include "platform/files.h"

// Nothing for a file that could not be read.
struct ParsedIniFiles : std::map<std::string, std::optional<IniIndex>> {};

namespace {

// The files parsed under the outermost IniReadCache of this thread.
thread_local ParsedIniFiles* parsedFiles = nullptr;
thread_local IniReadObserver readObserver;

std::optional<std::string> Lookup(const std::string& path, std::string_view section, std::string_view key) {
  // The observer is told before the lookup, so it also sees keys that turn out to be absent.
  if (readObserver) readObserver(section, key);
  std::string content;
  if (!parsedFiles) {
    if (!ReadFileBytes(path, content)) return std::nullopt;
    return IniFindValue(content, section, key);
  }
  auto [file, added] = parsedFiles->try_emplace(path);
  // A file that cannot be read keeps its empty entry, so it is not tried again while the cache
  // lives. Entries go by the path as spelled.
  if (added && ReadFileBytes(path, content)) file->second.emplace(content);
  if (!file->second) return std::nullopt;
  return file->second->Find(section, key);
}

std::string Cut(std::string value, size_t size) {
  if (size == 0) return std::string();
  // The size counts a terminating zero as a C buffer would: size 10 keeps at most 9 bytes, and
  // size 0 gives an empty string.
  if (value.size() > size - 1) value.resize(size - 1);
  return value;
}

}  // namespace

IniReadCache::IniReadCache() {
  // An inner cache leaves files_ null and uses the outer one's entries, so its destructor must not
  // clear the pointer.
  if (parsedFiles) return;
  files_ = std::make_unique<ParsedIniFiles>();
  parsedFiles = files_.get();
}

IniReadCache::~IniReadCache() {
  if (files_) parsedFiles = nullptr;
}

IniFile::IniFile() : IniFile(GetInstallFolder(), true) {}

IniFile::IniFile(const std::string& path) : path_(path), installFolder_(GetInstallFolder()) {
  // An explicit path keeps the state INI_FOUND whether or not the file exists; callers find that
  // out through Exists.
  if (path_.empty()) ChooseConfiguration();
}

// The unnamed bool only tells this constructor apart from the one that takes a file path.
IniFile::IniFile(const std::string& installFolder, bool) : installFolder_(installFolder) { ChooseConfiguration(); }

IniFile IniFile::Configuration(const std::string& installFolder) { return IniFile(installFolder, true); }

void IniFile::ChooseConfiguration() {
  path_ = installFolder_ + "\\conf\\global.ini";
  state_ = INI_FOUND;
  // global.ini wins whenever it exists. If neither file does, path_ still names global.ini-dist.
  if (PathExists(path_)) return;
  path_ = installFolder_ + "\\conf\\global.ini-dist";
  state_ = PathExists(path_) ? INI_DIST : INI_MISSING;
}

bool IniFile::Exists() const { return PathExists(path_); }

size_t IniFile::ReadString(std::string_view section, std::string_view key, std::string& buffer,
                           size_t size) const {
  if (!Exists()) return 0;
  buffer = ReadIniString(path_, section, key, "", size);
  return buffer.size();
}

bool IniFile::ReadInt(std::string_view section, std::string_view key, int& out) const {
  if (!Exists()) return false;
  out = ReadIniInt(path_, section, key, INI_ABSENT);
  return true;
}

bool IniFile::WriteInt(std::string_view section, std::string_view key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  if (!Exists()) return false;
  std::string content;
  if (!ReadFileBytes(path_, content)) return false;
  std::optional<std::string> edited = IniSetValue(content, section, key, value);
  // Dropped before the replacement and even if that fails, so the next cached read takes the file
  // as it then is.
  if (parsedFiles) parsedFiles->erase(path_);
  return edited && ReplaceFileAtomically(path_, *edited);
}

std::string ReadIniString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view defaultValue, size_t size) {
  std::optional<std::string> value = Lookup(path, section, key);
  return Cut(value ? *value : std::string(defaultValue), size);
}

int ReadIniInt(const std::string& path, std::string_view section, std::string_view key, int defaultValue) {
  std::optional<std::string> value = Lookup(path, section, key);
  int number = defaultValue;
  // Parsing fails only for an empty value, which gives the default. Otherwise leading digits
  // count: "12abc" reads as 12 and "abc" as 0, not as the default.
  if (value && !IniParseInt(*value, number)) number = defaultValue;
  return number;
}

void SetIniReadObserver(IniReadObserver observer) { readObserver = std::move(observer); }
