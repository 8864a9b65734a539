/*
 * Creates a uniquely named folder under the system's temporary directory and throws when it
 * cannot, so a constructed object owns a folder until its destructor deletes it. Writing and
 * reading join their relative names to that one path and move bytes in binary mode, so line ends
 * stay as given.
 */
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/files.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
#ifdef _WIN32
  // No mkdtemp: a random name, taken only when create_directory made it anew.
  std::random_device random;
  for (int attempt = 0; attempt < 100 && native_.empty(); ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("examhost-test-" + std::to_string(random()));
    if (fs::create_directory(candidate)) native_ = candidate.string();
  }
  if (native_.empty()) throw std::runtime_error("cannot create a temporary folder");
#else
  std::string pattern = (fs::temp_directory_path() / "examhost-test-XXXXXX").string();
  // mkdtemp fills in the X's within this buffer, which therefore holds the real name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  native_ = pattern;
#endif
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Without owner rights on the folder, remove_all could not list or delete its entries. Errors go
  // to a code because a throwing destructor would end the program.
  fs::permissions(native_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(native_, ignored);
}

std::string TempFolder::Inside() const { return InsidePath(native_); }

std::string TempFolder::Write(const std::string& relative, const std::string& bytes) const {
  fs::path path = fs::path(native_) / relative;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

// A file that cannot be opened reads as an empty string.
std::string TempFolder::Read(const std::string& relative) const {
  std::ifstream in(fs::path(native_) / relative, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
