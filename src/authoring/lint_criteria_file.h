#pragma once
// A criteria file as the scorers see it, for the lint: the first section of a name and the first key of a
// name in it, with the lines they stand on.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/criteria_lint.h"
#include "base/ini_parser.h"

std::string Lower(std::string_view text);

// One key as written in the file.
struct LintValue {
  std::string name;
  std::string text;
  int line = 0;
};

struct LintSection {
  std::string name;
  int line = 0;
  std::map<std::string, LintValue> keys;  // by lower-case name; the first of a name wins
  std::vector<std::string> order;         // lower-case names in file order
};

class CriteriaFile {
 public:
  explicit CriteriaFile(const std::vector<IniEntry>& entries);

  // Lower-case section names in file order.
  const std::vector<std::string>& Sections() const { return order_; }
  // Lines the scorers never read: repeated sections and keys, keys before the first section.
  const std::vector<LintFinding>& Unread() const { return unread_; }

  const LintSection* Find(std::string_view section) const;
  const LintValue* Find(std::string_view section, std::string_view key) const;
  bool Has(std::string_view section, std::string_view key) const { return Find(section, key) != nullptr; }
  std::string Text(std::string_view section, std::string_view key) const;
  // An integer as the scorers read it; nullopt when absent or empty.
  std::optional<int> Int(std::string_view section, std::string_view key) const;
  int IntOr(std::string_view section, std::string_view key, int absent) const {
    return Int(section, key).value_or(absent);
  }
  // The line of the key, else of the section, else 0.
  int Line(std::string_view section, std::string_view key = {}) const;

 private:
  std::map<std::string, LintSection> sections_;
  std::vector<std::string> order_;
  std::vector<LintFinding> unread_;
};
