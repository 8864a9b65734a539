/*
 * Turns the flat list of parsed entries into sections and keys that can be looked up by name
 * without regard to case. The constructor fills the maps, keeps the file order beside them and
 * notes the lines that are ignored; after that the object is only read. Int and Text build on the
 * key lookup, and Line falls back from key to section.
 */
#include "authoring/lint_criteria_file.h"

#include <cctype>

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

CriteriaFile::CriteriaFile(const std::vector<IniEntry>& entries) {
  for (const IniEntry& entry : entries) {
    std::string section = Lower(entry.section);
    // An entry without a key stands for a section header.
    if (entry.key.empty()) {
      if (sections_.contains(section)) {
        unread_.push_back({entry.line, entry.section, "", "repeated section: only the first one is read"});
      } else {
        order_.push_back(section);
      }
      sections_.try_emplace(section, LintSection{entry.section, entry.line, {}, {}});
      continue;
    }
    if (entry.section.empty()) {
      unread_.push_back({entry.line, "", entry.key, "key before the first section: it is never read"});
      continue;
    }
    LintSection& target = sections_.try_emplace(section, LintSection{entry.section, 0, {}, {}}).first->second;
    std::string key = Lower(entry.key);
    // try_emplace leaves an existing key untouched, which makes the first value win; its bool
    // tells whether the key was new, so `order` never lists a name twice.
    if (target.keys.try_emplace(key, LintValue{entry.key, entry.value, entry.line}).second) {
      target.order.push_back(key);
    } else {
      unread_.push_back({entry.line, entry.section, entry.key, "repeated key: only the first one is read"});
    }
  }
}

const LintSection* CriteriaFile::Find(std::string_view section) const {
  auto found = sections_.find(Lower(section));
  // The pointer refers into the map and is valid only as long as this CriteriaFile lives.
  return found == sections_.end() ? nullptr : &found->second;
}

const LintValue* CriteriaFile::Find(std::string_view section, std::string_view key) const {
  const LintSection* s = Find(section);
  if (!s) return nullptr;
  auto found = s->keys.find(Lower(key));
  return found == s->keys.end() ? nullptr : &found->second;
}

std::string CriteriaFile::Text(std::string_view section, std::string_view key) const {
  const LintValue* value = Find(section, key);
  // An absent key and an empty value look the same here; callers that must tell them apart use Has
  // or Find.
  return value ? value->text : std::string();
}

std::optional<int> CriteriaFile::Int(std::string_view section, std::string_view key) const {
  const LintValue* value = Find(section, key);
  int number = 0;
  if (!value || !IniParseInt(value->text, number)) return std::nullopt;
  return number;
}

int CriteriaFile::Line(std::string_view section, std::string_view key) const {
  if (const LintValue* value = key.empty() ? nullptr : Find(section, key)) return value->line;
  const LintSection* s = Find(section);
  return s ? s->line : 0;
}
