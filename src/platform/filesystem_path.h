#pragma once
// Inside paths as std::filesystem paths, for code that walks and moves trees of files with the standard
// library. On Windows a narrow std::filesystem path is read in the C runtime's locale, not in the ANSI code
// page, so inside paths holding Chinese names must go through these.
#include <filesystem>
#include <string>

std::filesystem::path FileSystemPath(const std::string& insidePath);
std::string InsidePathOf(const std::filesystem::path& path);

// A path's text in UTF-8, for libraries that take UTF-8 file names and for messages.
std::string Utf8PathText(const std::filesystem::path& path);
