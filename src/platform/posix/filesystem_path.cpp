/*
 * Converts between the program's inside path strings and std::filesystem::path, leaving the
 * mapping itself to NativePath and InsidePath.
 */
#include "platform/filesystem_path.h"

#include "platform/files.h"

std::filesystem::path FileSystemPath(const std::string& insidePath) { return NativePath(insidePath); }

std::string InsidePathOf(const std::filesystem::path& path) { return InsidePath(path.string()); }

std::string Utf8PathText(const std::filesystem::path& path) { return path.string(); }
