// A stand-in server for the Windows launch tests: writes how it was started (its arguments as the C
// runtime split them, its working folder and the variables the launchers set) to "<program name>.call" in
// its working folder, then waits to be found and killed.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  std::string program = argv[0];
  program = program.substr(program.find_last_of("\\/") + 1);
  if (program.size() > 4 && program.compare(program.size() - 4, 4, ".exe") != 0) program += ".exe";
  std::string record;
  for (int i = 1; i < argc; ++i) record += std::string("arg=") + argv[i] + "\n";
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  record += std::string("folder=") + folder + "\n";
  for (const char* name : {"PHP_FCGI_MAX_REQUESTS", "TMP"}) {
    const char* value = std::getenv(name);
    record += std::string(name) + "=" + (value ? value : "") + "\n";
  }
  std::string temp = program + ".call.tmp";
  if (FILE* file = std::fopen(temp.c_str(), "wb")) {
    std::fwrite(record.data(), 1, record.size(), file);
    std::fclose(file);
    MoveFileExA(temp.c_str(), (program + ".call").c_str(), MOVEFILE_REPLACE_EXISTING);
  }
  Sleep(60000);
  return 0;
}
