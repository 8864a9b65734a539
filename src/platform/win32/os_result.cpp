/*
 * Turns Win32 and Winsock error numbers into std::error_code. LastOsError passes the thread's last
 * error to TranslateWindowsError, which maps the numbers it knows to std::errc values through
 * OsError, so callers can test a cause without Windows constants. Other numbers keep their value
 * under WindowsErrorCategory, which asks the system for the text. LastOsError belongs directly
 * after the failing call, since a later API call may replace the error.
 */
#include "platform/os_result.h"

#include <winsock2.h>
#include <windows.h>

#include <string>

#include "platform/win32/windows_error.h"

namespace {

// Windows errors that have no errno counterpart keep their number; the text is the system's own.
class WindowsErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "windows"; }
  std::string message(int code) const override {
    char* text = nullptr;
    // ALLOCATE_BUFFER makes the system allocate the text and store its address through the
    // pointer, hence the cast; LocalFree releases it. IGNORE_INSERTS leaves placeholders such as
    // %1 alone, as no arguments are passed. If the lookup fails, text stays null and the message
    // is only the number.
    DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message(text ? text : "", length);
    LocalFree(text);
    // System texts usually end in a full stop and a line break: "Not ready.\r\n" becomes "Not
    // ready".
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
      message.pop_back();
    return "Windows error " + std::to_string(code) + (message.empty() ? "" : ": " + message);
  }
};

}  // namespace

// Several numbers fold into one value, so the original is lost for those listed: 2 and 3 both
// become no_such_file_or_directory.
std::error_code TranslateWindowsError(unsigned long code) {
  using enum std::errc;
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    // LoadLibrary also reports this when the DLL exists but one it depends on is missing.
    case ERROR_MOD_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME: return OsError(no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    // Winsock errors are numbered from 10000 up, so they can share this switch with the Win32
    // ones.
    case WSAEACCES: return OsError(permission_denied);
    case ERROR_WRITE_PROTECT: return OsError(read_only_file_system);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return OsError(file_exists);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY: return OsError(device_or_resource_busy);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_COMMITMENT_LIMIT: return OsError(not_enough_memory);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return OsError(no_space_on_device);
    case ERROR_DIRECTORY: return OsError(not_a_directory);
    case ERROR_DIR_NOT_EMPTY: return OsError(directory_not_empty);
    case ERROR_FILENAME_EXCED_RANGE:
    // Despite its name, this error's system text says that the file name is too long.
    case ERROR_BUFFER_OVERFLOW: return OsError(filename_too_long);
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
    case ERROR_INVALID_FLAGS:
    case WSAEINVAL: return OsError(invalid_argument);
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH: return OsError(executable_format_error);
    case ERROR_TOO_MANY_OPEN_FILES:
    case WSAEMFILE: return OsError(too_many_files_open);
    case ERROR_NOT_SUPPORTED:
    case ERROR_CALL_NOT_IMPLEMENTED: return OsError(not_supported);
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: return OsError(broken_pipe);
    case ERROR_TIMEOUT:
    case WAIT_TIMEOUT:
    case WSAETIMEDOUT: return OsError(timed_out);
    case ERROR_OPERATION_ABORTED: return OsError(operation_canceled);
    case WSAEADDRINUSE: return OsError(address_in_use);
    case WSAEADDRNOTAVAIL: return OsError(address_not_available);
    case WSAECONNREFUSED:
    case ERROR_CONNECTION_REFUSED: return OsError(connection_refused);
    case WSAECONNRESET: return OsError(connection_reset);
    case WSAENETUNREACH:
    case ERROR_NETWORK_UNREACHABLE: return OsError(network_unreachable);
    case WSAEHOSTUNREACH:
    case ERROR_HOST_UNREACHABLE: return OsError(host_unreachable);
    // An empty error_code tests as false, so a last error of 0 reads as success to the caller.
    case ERROR_SUCCESS: return {};
  }
  // An error_code refers to its category and compares it by address, so there has to be a single
  // object that outlives the codes; the static provides it.
  static const WindowsErrorCategory windows;
  return std::error_code(static_cast<int>(code), windows);
}

std::error_code LastOsError() { return TranslateWindowsError(GetLastError()); }
