/*
 * Runs the server program with command-line switches to register and unregister it, and passes
 * text to and from the servers through files in one control folder. RegisterTestServer sets the
 * folder's path, which the reading and writing functions share, so it has to run before them.
 * UnregisterTestServer deletes the folder with its contents, so files written earlier have to be
 * written again after a new registration. The folder's name carries this process's id, which keeps
 * test programs running at the same time apart.
 */
#include "test_server.h"

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/process.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kServerImage = "office_test_server.exe";

fs::path controlFolder;

// Runs the server program (beside this test program) with `arguments` and waits for it.
int RunServer(const std::string& arguments) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string command;
  command.append("\"").append((fs::path(self).parent_path() / kServerImage).string()).append("\" ").append(arguments);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return -1;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

}  // namespace

bool RegisterTestServer(bool compatible) {
  controlFolder = fs::temp_directory_path() / ("examhost-com-" + std::to_string(GetCurrentProcessId()));
  fs::create_directories(controlFolder);
  std::string arguments = "--register \"";
  arguments.append(controlFolder.string()).append("\"");
  if (compatible) arguments.append(" --compatible");
  return RunServer(arguments) == 0;
}

void UnregisterTestServer() {
  RunServer("--unregister");
  std::error_code ignored;
  fs::remove_all(controlFolder, ignored);
}

void WriteControlFile(const std::string& name, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // caller goes on to start a server.
  std::ofstream(controlFolder / name, std::ios::binary) << text;
}

std::string ReadControlFile(const std::string& name) {
  std::ifstream in(controlFolder / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Misbehave(const std::string& what) { WriteControlFile("misbehave", what); }

int ServerProcesses() { return static_cast<int>(FindProcessesByImage(kServerImage).size()); }

bool NoServerLeft() {
  for (int i = 0; i < 50 && ServerProcesses() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Counted afresh, so a server that ended during the last sleep still counts as gone.
  return ServerProcesses() == 0;
}
