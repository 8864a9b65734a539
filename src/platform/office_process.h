#pragma once
// The office process behind the LibreOffice backend: started in a session of its own (on Windows a job
// object) so that it and every child it spawns end together, and tied to this program so that it dies with
// it. Paths and arguments are OS strings (UTF-8 on POSIX, the ANSI code page on Windows).
#include <string>
#include <vector>

#include "platform/os_result.h"

// Starts `program` with `arguments` and its temporary files in `tempFolder`; returns its process id, or
// why it could not be started.
OsResult<int> StartOfficeProcess(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::string& tempFolder);

// True while the process runs. Once it has ended (and has been reaped), `exitCode` holds its exit code,
// or 128 + the signal that ended it.
bool OfficeProcessRunning(int pid, int& exitCode);

// Waits up to `milliseconds` for the process to end; true when it has ended.
bool WaitForOfficeProcess(int pid, int milliseconds);

// Kills the process and its whole session at once and reaps it. Safe to call on an ended process.
void KillOfficeProcess(int pid);

// Kills every office process this program started that has not been reaped yet, for a program that must
// end now; whoever waits on one of them sees it ended and reaps it.
void EndOfficeProcesses();

// A new empty folder below the system's temporary folder, named after `prefix`, or why none could be
// made. RemoveFolderTree deletes a folder with everything in it.
OsResult<std::string> CreatePrivateFolder(const std::string& prefix);
void RemoveFolderTree(const std::string& folder);
