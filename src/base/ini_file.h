#pragma once
// Accessor on one INI file: the configuration file global.ini or a question's criteria file. Every read
// goes to the file, so several accessors on the same file always agree.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// An integer key that is absent reads as this value.
inline constexpr int INI_ABSENT = -999998;
// The Word table keys and the Excel criteria keys mark an absent integer with this value instead.
inline constexpr int SCORE_ABSENT = -999999;

enum IniState {
  INI_FOUND = 0,    // the file was found, or an explicit path was given
  INI_DIST = 1,     // global.ini is missing and global.ini-dist is used instead
  INI_MISSING = 2,  // neither file exists
};

class IniFile {
 public:
  // The configuration file of the running program: <install folder>\conf\global.ini, or global.ini-dist.
  IniFile();
  // A given file; an empty path means the configuration file.
  explicit IniFile(const std::string& path);
  // The configuration file of the install tree in `installFolder`.
  static IniFile Configuration(const std::string& installFolder);

  const std::string& Path() const { return path_; }
  const std::string& InstallFolder() const { return installFolder_; }
  IniState State() const { return state_; }

  bool Exists() const;
  // Reads the value (empty when absent) cut to size - 1 characters into `buffer` and returns its length;
  // returns 0 and leaves `buffer` untouched when the file does not exist.
  size_t ReadString(std::string_view section, std::string_view key, std::string& buffer, size_t size) const;
  // Stores the value, or INI_ABSENT, into `out`; false (and `out` untouched) when the file does not exist.
  bool ReadInt(std::string_view section, std::string_view key, int& out) const;
  // Writes the value as decimal text; never creates the file. False when it does not exist or cannot be
  // written.
  bool WriteInt(std::string_view section, std::string_view key, int value);
  // Writes a text value the same way (every other byte of the file stays as it was).
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);

 private:
  IniFile(const std::string& installFolder, bool);
  void ChooseConfiguration();

  std::string path_;
  std::string installFolder_;
  IniState state_ = INI_FOUND;
};

// While one is alive on a thread, the direct reads below on that thread read and parse each file once and
// answer from what they parsed (a write through IniFile drops what was parsed of its file). A scorer reads
// hundreds or thousands of keys from one criteria file that does not change while it runs.
struct ParsedIniFiles;
class IniReadCache {
 public:
  IniReadCache();
  ~IniReadCache();
  IniReadCache(const IniReadCache&) = delete;
  IniReadCache& operator=(const IniReadCache&) = delete;

 private:
  std::unique_ptr<ParsedIniFiles> files_;  // null inside another cache of the same thread, which serves
};

// A count read from a criteria file (items, paragraphs, series, merged cells) is capped, so that a wrong
// file cannot keep a hand-in busy for hours.
inline constexpr int MAX_CRITERIA_COUNT = 1000;
inline int CappedCount(int count) { return count < MAX_CRITERIA_COUNT ? count : MAX_CRITERIA_COUNT; }

// Direct reads of an INI file with the caller's default, as the scorers read their criteria files. A
// missing or unreadable file gives the default. Strings are cut to size - 1 characters.
std::string ReadIniString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view defaultValue, size_t size);
int ReadIniInt(const std::string& path, std::string_view section, std::string_view key, int defaultValue);

// While set, sees every key read on this thread through the reads above (and so through IniFile); the
// key reference test uses it to collect the criteria keys the scorers read. An empty function stops it.
using IniReadObserver = std::function<void(std::string_view section, std::string_view key)>;
void SetIniReadObserver(IniReadObserver observer);
