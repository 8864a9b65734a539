// A stand-in server for the launch tests: writes how it was started (its arguments as the C runtime split
// them, its working folder and the variables the launchers set) to "<program name>.call" in its working
// folder (".exe" added to a name without it, so the record has one name on both systems), then waits to be
// found and killed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// The working folder as the launcher gave it: in the ANSI code page on Windows.
std::string WorkingFolder() {
#ifdef _WIN32
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  return folder;
#else
  return std::filesystem::current_path().string();
#endif
}

}  // namespace

int main(int argc, char** argv) {
  std::string program = argv[0];
  program = program.substr(program.find_last_of("\\/") + 1);
  if (program.size() <= 4 || program.compare(program.size() - 4, 4, ".exe") != 0) program += ".exe";
  std::string record;
  for (int i = 1; i < argc; ++i) record += std::string("arg=") + argv[i] + "\n";
  record += "folder=" + WorkingFolder() + "\n";
  for (const char* name : {"PHP_FCGI_MAX_REQUESTS", "TMP"}) {
    const char* value = std::getenv(name);
    record += std::string(name) + "=" + (value ? value : "") + "\n";
  }
  // Written beside and renamed, so a reader never sees half a record.
  std::string temp = program + ".call.tmp";
  if (FILE* file = std::fopen(temp.c_str(), "wb")) {
    std::fwrite(record.data(), 1, record.size(), file);
    std::fclose(file);
    std::rename(temp.c_str(), (program + ".call").c_str());
  }
  std::this_thread::sleep_for(std::chrono::seconds(60));
  return 0;
}
