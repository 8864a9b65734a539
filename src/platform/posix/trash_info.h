#pragma once
// Reading a freedesktop.org .trashinfo file: the file name a trashed item had, as the Recycle Bin shows it.
#include <string>
#include <string_view>

// The last part of the Path= key of the [Trash Info] group, percent-decoded (UTF-8); empty when the text is
// not a valid .trashinfo file.
std::string TrashInfoName(std::string_view content);
