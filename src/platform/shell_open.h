#pragma once
// Opening a document or folder with the program the system associates with it.
#include <string>

// Asks the system to open `path` (an inside path) with its default program. Waits at most about a second
// for the system's answer, never for the program it started. False when the system reported that it
// could not open the path (no program for it, no opener installed).
bool ShellOpen(const std::string& path);
