#pragma once
// How a scorer's rule table describes one criteria key: its section and name, the form its value must
// have, what the scorer does when it is absent, the message-text key of the feedback it produces and the
// Office value it is compared with. Each scorer keeps its table beside its rules (scorers/<type>/); the
// authors' tools (lint, draft, the key reference of docs/criteria.md) read the same tables.
//
// Names are patterns: <n> stands for a decimal number, <cell> for a cell address such as B5 (a letter A to
// Z, then the row number), <letter> for a column letter A to Z, <attribute> for one of the Word table cell
// attributes. Names match without regard to case, as the scorers read them.
#include <string_view>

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
  CellValue,    // a Word table cell attribute: the form of that attribute
};

struct CriteriaKey {
  std::string_view section;
  std::string_view key;
  KeyForm form;
  std::string_view absent;   // what the scorer uses when the key is absent
  std::string_view message;  // the [msg] key of the feedback item it produces, empty when none
  std::string_view reads;    // the Office value (or file state) it is compared with, empty for settings
};

// The form's name as the reference and the lint write it.
constexpr std::string_view FormName(KeyForm form) {
  switch (form) {
    case KeyForm::Integer: return "integer";
    case KeyForm::Points: return "points (integer)";
    case KeyForm::Number: return "points (number as text)";
    case KeyForm::Text: return "text";
    case KeyForm::Decimal: return "measure \"%f\"";
    case KeyForm::Colour: return "colour \"%06x\"";
    case KeyForm::IntegerText: return "integer as text";
    case KeyForm::List: return "comma list";
    case KeyForm::CellValue: return "by attribute";
    default: return "cell address";
  }
}

// What the tables write for keys whose absence switches their check off.
inline constexpr std::string_view KEY_OFF = "no check";
