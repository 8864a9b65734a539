#pragma once
// The criteria keys of the three scorers, read from the scorers' rule tables, and how names written in a
// criteria file are matched against them (see scorers/criteria_key.h for the patterns).
#include <string>
#include <string_view>
#include <vector>

#include "scorers/criteria_key.h"

// The entries of one question type ("word", "excel", "windows"); empty for any other type.
const std::vector<CriteriaKey>& CriteriaKeys(std::string_view type);

// Whether `name` matches the pattern `pattern` (placeholders as in scorers/criteria_key.h, letters without regard to case).
bool NameMatches(std::string_view pattern, std::string_view name);

// The entry for [section] key of `type`, or nullptr when the scorers of that type never read it.
const CriteriaKey* FindCriteriaKey(std::string_view type, std::string_view section, std::string_view key);

// Whether the scorers of `type` read any key of `section`.
bool IsKnownSection(std::string_view type, std::string_view section);

// The known name (section pattern, or key pattern of `section`) closest to a misspelt one; empty when
// nothing is close.
std::string NearestSection(std::string_view type, std::string_view section);
std::string NearestKey(std::string_view type, std::string_view section, std::string_view key);
