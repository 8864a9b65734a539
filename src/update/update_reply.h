#pragma once
// The update server's answer to the update check: its first line, "<version>|<package address>".
#include <optional>
#include <string>
#include <string_view>

struct UpdateOffer {
  std::string version;
  std::string packageAddress;  // empty when the line names none
};

// The offer of the reply's first `line` (cut as SplitString cuts it at '|'), when it names a version other
// than `currentVersion` that may name files in the update folder (IsAcceptableVersion); nothing otherwise.
std::optional<UpdateOffer> ReadUpdateOffer(std::string_view line, std::string_view currentVersion);
