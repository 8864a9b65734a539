#include "platform/win32/command_line.h"

#include <windows.h>

#include <cstring>
#include <map>

namespace {

// Backslashes are plain characters except before a quote, where each one must be doubled (and the quote
// escaped), including the closing quote the argument gets here.
std::string Quote(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) return argument;
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  return quoted + "\"";
}

std::string UpperName(const std::string& entry) {
  std::string name = entry.substr(0, entry.find('=', 1));  // "=C:=C:\..." entries start with '='
  CharUpperBuffA(name.data(), static_cast<DWORD>(name.size()));
  return name;
}

}  // namespace

std::string CommandLine(const std::string& program, const std::vector<std::string>& arguments) {
  std::string line = Quote(program);
  for (const std::string& argument : arguments) line += ' ' + Quote(argument);
  return line;
}

std::string EnvironmentBlock(const std::vector<std::string>& overrides) {
  std::map<std::string, std::string> entries;  // sorted by name, as Windows expects the block
  if (LPCH strings = GetEnvironmentStringsA()) {
    for (LPCH entry = strings; *entry; entry += std::strlen(entry) + 1) entries[UpperName(entry)] = entry;
    FreeEnvironmentStringsA(strings);
  }
  for (const std::string& entry : overrides) entries[UpperName(entry)] = entry;
  std::string block;
  for (const auto& [name, entry] : entries) block.append(entry.c_str(), entry.size() + 1);
  block.push_back('\0');
  return block;
}
