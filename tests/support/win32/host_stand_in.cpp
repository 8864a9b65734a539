// A stand-in for the host in the updater's tests: writes the version noted at the end of its own program
// file ("\nversion=<text>", appended by the test) to "host-started" in its working folder, so the test
// sees which host the updater started.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main() {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::ifstream in(std::filesystem::path(self), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string note = "\nversion=";
  size_t at = bytes.rfind(note);
  std::string version = at == std::string::npos ? "no version noted\n" : bytes.substr(at + note.size());
  std::ofstream("host-started.tmp", std::ios::binary) << version;
  MoveFileExA("host-started.tmp", "host-started", MOVEFILE_REPLACE_EXISTING);
  return 0;
}
