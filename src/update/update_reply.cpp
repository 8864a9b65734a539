/*
 * Turns the reply line into an offer; when splitting yields no version, the field stays empty and
 * IsAcceptableVersion refuses it, so no separate check is needed.
 */
#include "update/update_reply.h"

#include <vector>

#include "base/split_string.h"
#include "update/update_files.h"

std::optional<UpdateOffer> ReadUpdateOffer(std::string_view line, std::string_view currentVersion) {
  std::vector<std::string> pieces = SplitString(line, '|');
  UpdateOffer offer;
  if (!pieces.empty()) offer.version = pieces[0];
  if (pieces.size() > 1) offer.packageAddress = pieces[1];
  if (offer.version == currentVersion || !IsAcceptableVersion(offer.version)) return std::nullopt;
  return offer;
}
