#pragma once
// Paths of the build on the Linux side as a Windows program under Wine sees them: drive Z: is the root.
#include <string>

inline std::string FromLinuxSide(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return "Z:" + path;
}
