/*
 * Gives the program its file access on Windows: path checks, whole-file reads, replacement by
 * rename and folder creation. Paths are ANSI strings passed straight to the A functions, so the
 * two path conversions return their input unchanged. Failures of reads, writes and folder creation
 * come back as an OsStatus, mostly through LastOsError, which has to run before another API call
 * changes the thread's last error.
 */
#include "platform/files.h"

#include <windows.h>

namespace {

// MAX_PATH is 260 and counts the terminating null, which leaves 259 characters.
constexpr size_t kMaxPath = 259;

}  // namespace

std::string NativePath(const std::string& path) { return path; }
std::string InsidePath(const std::string& nativePath) { return nativePath; }

std::string GetProgramFolder() {
  char buffer[MAX_PATH + 1] = {};
  DWORD n = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  std::string exe(buffer, n);
  // The last backslash that is not the second byte of a double-byte character.
  size_t cut = std::string::npos;
  // The scan runs forward because the second byte of a double-byte character can equal a
  // backslash; a search from the end could cut such a character in half.
  for (size_t i = 0; i < exe.size(); ++i) {
    if (IsDBCSLeadByte(static_cast<BYTE>(exe[i])) && i + 1 < exe.size()) {
      ++i;
      continue;
    }
    if (exe[i] == '\\') cut = i;
  }
  // C:\App\prog.exe gives C:\App, without the trailing backslash.
  return cut == std::string::npos ? exe : exe.substr(0, cut);
}

bool PathExists(const std::string& path) {
  std::string trimmed = path;
  while (!trimmed.empty() && trimmed.back() == '\\') trimmed.pop_back();
  if (trimmed.empty() || trimmed.size() > kMaxPath) return false;
  return GetFileAttributesA(trimmed.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The caller's bytes change only after the whole file has been read; on an error they stay as they
// were.
OsStatus ReadFileBytes(const std::string& path, std::string& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastOsError();
  std::string data;
  char buffer[65536];
  DWORD n = 0;
  BOOL ok;
  while ((ok = ReadFile(file, buffer, sizeof buffer, &n, nullptr)) && n > 0) data.append(buffer, n);
  std::error_code cause = ok ? std::error_code() : LastOsError();
  CloseHandle(file);
  if (cause) return cause;
  bytes.swap(data);
  return {};
}

// Writes a temporary file beside the target, flushes it and renames it over the target, so the old
// contents stay in place until the new ones are complete. The shared folder matters: without
// MOVEFILE_COPY_ALLOWED the move cannot cross volumes.
OsStatus ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return OsError(std::errc::is_a_directory);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    return OsError(std::errc::permission_denied);
  // The replacement keeps the hidden and system marks of the file it replaces.
  DWORD kept = attributes == INVALID_FILE_ATTRIBUTES
                   ? FILE_ATTRIBUTE_NORMAL
                   : (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE));
  if (kept == 0) kept = FILE_ATTRIBUTE_NORMAL;
  // A new name of our own, created exclusively and without following a link placed beside the file.
  static LONG counter = 0;
  HANDLE file = INVALID_HANDLE_VALUE;
  std::string temp;
  for (int attempt = 0; attempt < 16 && file == INVALID_HANDLE_VALUE; ++attempt) {
    // For a.txt this gives a name like a.txt.new-1234-98765-1; the counter differs on each
    // attempt, even within one clock tick.
    temp = path + ".new-" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(GetTickCount64()) + "-" + std::to_string(InterlockedIncrement(&counter));
    file = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, kept | FILE_FLAG_OPEN_REPARSE_POINT,
                       nullptr);
    // Only a name that is already taken is worth another attempt.
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return LastOsError();
  }
  if (file == INVALID_HANDLE_VALUE) return OsError(std::errc::file_exists);
  DWORD written = 0;
  std::error_code cause;
  if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || !FlushFileBuffers(file))
    cause = LastOsError();
  else if (written != bytes.size())
    cause = OsError(std::errc::no_space_on_device);
  CloseHandle(file);
  if (!cause && MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return {};
  // With no cause yet, it was the rename that failed; its error is read before DeleteFileA can
  // replace it.
  if (!cause) cause = LastOsError();
  DeleteFileA(temp.c_str());
  return cause;
}

OsStatus CreateFolder(const std::string& path) {
  if (!CreateDirectoryA(path.c_str(), nullptr)) return LastOsError();
  return {};
}
