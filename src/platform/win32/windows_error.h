#pragma once
// A Windows error code (GetLastError, WSAGetLastError) as a portable cause: the errno value that means
// the same (as std::errc), or the Windows code itself with the system's text when no errno value does.
#include <system_error>

std::error_code TranslateWindowsError(unsigned long code);
