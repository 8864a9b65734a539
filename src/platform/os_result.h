#pragma once
// The outcome of an OS service that can fail: its value, or why it failed as a portable std::error_code
// (an errno value in std::generic_category; on Windows GetLastError is translated to one, see LastOsError).
// Like std::expected it is true on success, so `if (!CreateFolder(path))` reads as it always did, and
// error() carries the cause up to the line the user sees (error().message()).
#include <system_error>
#include <utility>

template <typename T>
class OsResult {
 public:
  OsResult(T value) : value_(std::move(value)) {}
  OsResult(std::error_code error) : error_(error) {}

  explicit operator bool() const { return !error_; }
  const T& operator*() const { return value_; }
  const T* operator->() const { return &value_; }
  std::error_code error() const { return error_; }

 private:
  T value_{};
  std::error_code error_;
};

template <>
class OsResult<void> {
 public:
  OsResult() = default;
  OsResult(std::error_code error) : error_(error) {}

  explicit operator bool() const { return !error_; }
  std::error_code error() const { return error_; }

 private:
  std::error_code error_;
};

using OsStatus = OsResult<void>;

// The cause of the OS call that failed last on this thread: errno on POSIX; on Windows GetLastError
// translated to the errno value that means the same, or kept as a Windows error when none does.
std::error_code LastOsError();

// An errno value as a cause.
inline std::error_code OsError(std::errc cause) { return std::make_error_code(cause); }
