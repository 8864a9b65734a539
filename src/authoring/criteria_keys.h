#pragma once
// Every section and key the three scorers read from a criteria file, with the form its value must have,
// its value when absent and the message-text key of the feedback it produces. docs/criteria.md documents
// exactly these entries (a unit test compares both, and the keys the scorers read while scoring).
//
// Names are patterns: <n> stands for a decimal number, <cell> for a cell address such as B5 (a letter A to
// Z, then the row number), <letter> for a column letter A to Z, <attribute> for one of the Word table cell
// attributes. Names match without regard to case, as the
// scorers read them.
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class KeyForm {
  Integer,      // a whole number, read from its leading digits
  Points,       // a whole number of points in [score]
  Number,       // a decimal number of points written as text (Word)
  Text,         // compared byte for byte
  Decimal,      // a measure in points as printf "%f" writes it: 12.000000
  Colour,       // a colour as printf "%06x" writes it: lower-case hexadecimal, at least six digits
  IntegerText,  // a whole number written as text and compared as text: -1, 11
  List,         // a comma-separated list
  Address,      // a cell address such as A2
  CellValue,    // a Word table cell attribute: the form of that attribute (WordCellAttributes)
};

struct CriteriaKey {
  std::string_view section;
  std::string_view key;
  KeyForm form;
  std::string_view absent;   // what the scorer uses when the key is absent
  std::string_view message;  // the [msg] key of the feedback item it produces, empty when none
};

struct WordCellAttribute {
  std::string_view name;
  KeyForm form;
};
// The attributes a Word table cell is compared on, in the order they are checked.
std::span<const WordCellAttribute> WordCellAttributes();

// The entries of one question type ("word", "excel", "windows"); empty for any other type.
const std::vector<CriteriaKey>& CriteriaKeys(std::string_view type);

// Whether `name` matches the pattern `pattern` (placeholders as above, letters without regard to case).
bool NameMatches(std::string_view pattern, std::string_view name);

// The entry for [section] key of `type`, or nullptr when the scorers of that type never read it.
const CriteriaKey* FindCriteriaKey(std::string_view type, std::string_view section, std::string_view key);

// Whether the scorers of `type` read any key of `section`.
bool IsKnownSection(std::string_view type, std::string_view section);

// The known name (section pattern, or key pattern of `section`) closest to a misspelt one; empty when
// nothing is close.
std::string NearestSection(std::string_view type, std::string_view section);
std::string NearestKey(std::string_view type, std::string_view section, std::string_view key);

// The form's name as the reference and the lint write it.
std::string_view FormName(KeyForm form);
