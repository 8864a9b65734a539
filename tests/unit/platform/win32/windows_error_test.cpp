/*
 * Checks that Windows and Winsock error codes compare equal to the matching std::errc values, and
 * that a code without a match keeps its number in a category of its own. The include of winsock2.h
 * stands before windows.h, which would otherwise bring in the older, clashing Winsock
 * declarations.
 */
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/windows_error.h"

namespace {

TEST(TranslateWindowsError, GivesTheErrnoValueThatMeansTheSameOrKeepsTheWindowsCode) {
  struct Case {
    DWORD code;
    std::errc cause;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory},
      {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory},
      {ERROR_ACCESS_DENIED, std::errc::permission_denied},
      {ERROR_ALREADY_EXISTS, std::errc::file_exists},
      {ERROR_SHARING_VIOLATION, std::errc::device_or_resource_busy},
      {ERROR_DISK_FULL, std::errc::no_space_on_device},
      {ERROR_BAD_EXE_FORMAT, std::errc::executable_format_error},
      {WSAEADDRINUSE, std::errc::address_in_use},
      {WSAECONNREFUSED, std::errc::connection_refused},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateWindowsError(c.code), c.cause) << c.code;
  // Success must convert to false, as an empty error code does.
  EXPECT_FALSE(TranslateWindowsError(ERROR_SUCCESS));

  std::error_code unknown = TranslateWindowsError(ERROR_INVALID_PIXEL_FORMAT);
  EXPECT_STREQ(unknown.category().name(), "windows");
  EXPECT_EQ(unknown.value(), ERROR_INVALID_PIXEL_FORMAT);
  // The value of ERROR_INVALID_PIXEL_FORMAT is 2000, and only the start of the message is fixed.
  EXPECT_EQ(unknown.message().rfind("Windows error 2000", 0), 0u) << unknown.message();
}

}  // namespace
