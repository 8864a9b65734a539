/*
 * Looks names from a criteria file up in the key tables of the scorers and suggests the closest
 * known name for a misspelt one. CriteriaKeys picks the table by question type, and the lookups
 * run over that table, with NameMatches deciding whether an entry fits both section and key. The
 * suggestions go through Nearest, which ranks candidates by edit distance and gives an empty
 * string when none is close enough. Letter case is ignored in matching and in distance, but the
 * type name must be lower case.
 */
#include "authoring/criteria_keys.h"

#include <algorithm>
#include <cctype>

#include "scorers/excel/excel_rule_table.h"
#include "scorers/windows/windows_rule_table.h"
#include "scorers/word/word_rule_table.h"

namespace {

char Fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Edit distance (insert, delete, replace, each costing 1) kept in a single row of the table.
// Before row i is filled, row[j] still holds the value of row i - 1, so the old value has to be
// saved in `above` before it is overwritten, to serve as the diagonal of the next column.
size_t Distance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (Fold(a[i - 1]) != Fold(b[j - 1]))});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The name with its digit runs written as <n>, so "1_blod" is compared with "<n>_bold".
std::string WithNumberPlaceholders(std::string_view name) {
  std::string out;
  for (size_t i = 0; i < name.size();) {
    if (!IsDigit(name[i])) {
      out += name[i++];
      continue;
    }
    while (i < name.size() && IsDigit(name[i])) ++i;
    out += "<n>";
  }
  return out;
}

std::string Nearest(std::string_view name, const std::vector<std::string_view>& candidates) {
  std::string shaped = WithNumberPlaceholders(name);
  std::string best;
  // The largest accepted distance is a third of the name's length but at least 2; the + 1 goes
  // with the strict comparison below. "1_blod" has 6 characters, so the limit is 2, and its shaped
  // form "<n>_blod" is exactly 2 replacements away from "<n>_bold". On a tie the earlier candidate
  // stays.
  size_t bestDistance = std::max<size_t>(2, name.size() / 3) + 1;
  for (std::string_view candidate : candidates) {
    size_t distance = std::min(Distance(name, candidate), Distance(shaped, candidate));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

// The attribute name at the start of `text` that leaves the rest of the text to match (the longest, so
// texture_bgp is not read as texture).
const WordCellAttribute* MatchAttribute(std::string_view text) {
  const WordCellAttribute* best = nullptr;
  for (const WordCellAttribute& attribute : WordCellAttributes()) {
    bool prefix = text.size() >= attribute.name.size() &&
                  std::equal(attribute.name.begin(), attribute.name.end(), text.begin(),
                             [](char a, char b) { return Fold(a) == Fold(b); });
    if (prefix && (!best || attribute.name.size() > best->name.size())) best = &attribute;
  }
  return best;
}

}  // namespace

const std::vector<CriteriaKey>& CriteriaKeys(std::string_view type) {
  // Static because a reference is returned, which must outlive the call for an unknown type too.
  static const std::vector<CriteriaKey> none;
  if (type == "word") return WordCriteriaKeys();
  if (type == "excel") return ExcelCriteriaKeys();
  if (type == "windows") return WindowsCriteriaKeys();
  return none;
}

bool NameMatches(std::string_view pattern, std::string_view name) {
  // `at` walks through the name while p walks through the pattern. Nothing is ever taken back: a
  // placeholder consumes all it can and the rest of the pattern must fit what is left.
  size_t at = 0;
  for (size_t p = 0; p < pattern.size();) {
    auto placeholder = [&](std::string_view text) { return pattern.substr(p, text.size()) == text; };
    auto digits = [&] {
      size_t start = at;
      while (at < name.size() && IsDigit(name[at])) ++at;
      return at > start;
    };
    if (placeholder("<n>")) {
      if (!digits()) return false;
      p += 3;
    } else if (placeholder("<cell>")) {
      // One letter and then at least one digit, so A12 fits but AA1 does not. The index is
      // advanced inside the test, after the bounds check that guards it.
      if (at >= name.size() || !IsLetter(name[at++]) || !digits()) return false;
      p += 6;
    } else if (placeholder("<attribute>")) {
      const WordCellAttribute* attribute = MatchAttribute(name.substr(at));
      if (!attribute) return false;
      at += attribute->name.size();
      p += 11;
    } else if (placeholder("<letter>")) {
      if (at >= name.size() || !IsLetter(name[at++])) return false;
      p += 8;
    } else {
      if (at >= name.size() || Fold(name[at]) != Fold(pattern[p])) return false;
      ++at;
      ++p;
    }
  }
  // Leftover characters mean no match; otherwise a pattern would also accept every longer name
  // that begins with it.
  return at == name.size();
}

const CriteriaKey* FindCriteriaKey(std::string_view type, std::string_view section, std::string_view key) {
  // A literal name wins over a pattern ([content] width is not the column width <letter>_width).
  const CriteriaKey* patterned = nullptr;
  for (const CriteriaKey& entry : CriteriaKeys(type)) {
    if (!NameMatches(entry.section, section) || !NameMatches(entry.key, key)) continue;
    if (entry.key.find('<') == std::string_view::npos) return &entry;
    // Among entries with placeholders the first in table order wins, so the order of the table
    // matters where two patterns fit the same key.
    if (!patterned) patterned = &entry;
  }
  return patterned;
}

bool IsKnownSection(std::string_view type, std::string_view section) {
  const auto& keys = CriteriaKeys(type);
  return std::any_of(keys.begin(), keys.end(), [&](const CriteriaKey& k) { return NameMatches(k.section, section); });
}

std::string NearestSection(std::string_view type, std::string_view section) {
  std::vector<std::string_view> sections;
  for (const CriteriaKey& entry : CriteriaKeys(type)) sections.push_back(entry.section);
  return Nearest(section, sections);
}

std::string NearestKey(std::string_view type, std::string_view section, std::string_view key) {
  std::vector<std::string_view> keys;
  for (const CriteriaKey& entry : CriteriaKeys(type))
    if (NameMatches(entry.section, section)) keys.push_back(entry.key);
  return Nearest(key, keys);
}
