#pragma once
// Copying a tree of files and linking to files elsewhere, for laying out a user's own copy of a read-only
// install. Paths are inside paths, as everywhere in the program.
#include <string>
#include <vector>

#include "platform/os_result.h"

// The path of every file and folder below `folder` (searched through all subfolders) relative to it, with
// '\' between its parts and at the end of a folder's; empty when the folder cannot be read.
std::vector<std::string> ListFilesBelow(const std::string& folder);

// Every entry directly in `folder`: names only.
std::vector<std::string> ListFolder(const std::string& folder);

// Copies a file over `to` (replacing it, creating its missing folders). False when it could not.
bool CopyFileReplacing(const std::string& from, const std::string& to);

// Makes `link` a symbolic link to `target`, replacing a file or link already there (never a folder
// holding files). False when it could not.
bool LinkTo(const std::string& link, const std::string& target);

// Creates a folder and its missing parents; succeeds when it exists afterwards.
OsStatus CreateFolders(const std::string& folder);

// True when the user may create files in the folder.
bool IsWritableFolder(const std::string& folder);
