#pragma once
// Paths of examscore's arguments in the program's inside form (see platform/files.h).
#include <string>
#include <vector>

// The path made absolute and normal, in the inside form.
std::string InsideAbsolute(const std::string& path);

// The web root as the scorers expect it, ending in a backslash: `webRoot` when given, else the folder
// two levels above the criteria file's folder (the web root of <webroot>/score/<type>/<name>.ini).
std::string WebRootFor(const std::string& webRoot, const std::string& criteria);

// Whether one of the paths names a folder.
bool AnyFolder(const std::vector<std::string>& paths);
