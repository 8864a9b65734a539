#pragma once
// File-system services. Every path given to or returned by these functions is an inside path: a Windows
// path in the ANSI code page with backslashes. The POSIX layer maps it at the OS call (see NativePath).
#include <string>

#include "platform/os_result.h"

// The install folder, where the configuration, the servers and the update folder live, without a trailing
// backslash: the running executable's folder, unless a per-user instance tree was set to stand in for it.
std::string GetInstallFolder();
void SetInstallFolder(const std::string& folder);

// The folder of the running executable file itself (where the program's own modules are), always.
std::string GetProgramFolder();

// True when a file or folder of that name exists. Trailing backslashes are ignored; a path longer than
// 259 characters names nothing.
bool PathExists(const std::string& path);

bool IsFolder(const std::string& path);

// Reads a whole regular file. Fails (and leaves `bytes` untouched) for a folder or a file that cannot be
// read.
OsStatus ReadFileBytes(const std::string& path, std::string& bytes);

// Replaces a file's contents by writing beside it and renaming over it, so that readers see either the
// old or the new contents. Fails when the file could not be written (a read-only file among the causes);
// the old file then stays as it was.
OsStatus ReplaceFileAtomically(const std::string& path, const std::string& bytes);

// Creates one folder whose parent exists.
OsStatus CreateFolder(const std::string& path);

// The OS form of an inside path (UTF-8 with '/' on POSIX, where "C:" is the user's home folder), and the
// inside form of an OS path.
std::string NativePath(const std::string& path);
std::string InsidePath(const std::string& nativePath);
