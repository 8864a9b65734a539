#pragma once
// The check the path fuzzers share: a composed inside path lies below `folder`, every piece after it being
// one name (no empty piece but the last, no "." or "..", no '/'), double-byte characters stepped over.
#include <string>
#include <string_view>

#include "base/mbcs.h"

inline bool StaysBelow(std::string_view path, std::string_view folder) {
  if (path.substr(0, folder.size()) != folder) return false;
  std::string_view rest = path.substr(folder.size());
  while (!rest.empty()) {
    size_t cut = FindChar(rest, '\\');
    std::string_view piece = rest.substr(0, cut);
    if (piece == "." || piece == ".." || FindChar(piece, '/') != std::string_view::npos) return false;
    if (piece.empty() && cut != std::string_view::npos) return false;
    rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
  }
  return true;
}
