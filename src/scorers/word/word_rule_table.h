#pragma once
// The Word scorer's rule table: every criteria key the Word rules read, what each compares with and how.
// The rules run from it, and so do examscore's lint, draft and --explain.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "automation/word_session.h"
#include "scorers/criteria_key.h"
#include "scorers/word/word_paragraph_values.h"

// How a rule of a criteria paragraph's section [p<n>] compares.
enum class ParagraphCheck {
  Text,     // the key, when not empty, against the value's text form, byte for byte
  Integer,  // the key, when present, against the value
  Spaces,   // spaceafter, when not empty, with spacebefore against both spaces
  Length,   // wcount against the byte length of the text
  Token,    // tokennumber against the count of token in the text
  Picture,  // picture 1: inline picture itemindex with its width, height and brightness
  Part,     // a key the rule before it reads as well (spacebefore, token, itemindex ...)
};

// One rule of [p<n>], in the order the rules run.
struct ParagraphRule {
  std::string_view key;
  KeyForm form;
  ParagraphCheck check;
  std::string_view reads;    // the Word value compared
  std::string_view message;  // the [msg] key of its item
  std::string_view score;    // its points key in the same section, empty when it has none
  std::string ParagraphValues::*text = nullptr;  // Text and Spaces rules
  int ParagraphValues::*integer = nullptr;       // Integer rules
  std::string_view labelSuffix = {};              // UTF-8 text between the label and the message
};
std::span<const ParagraphRule> WordParagraphRules();
// The rule of `key`, which must be one of the table.
const ParagraphRule& FindParagraphRule(std::string_view key);

// The objects a table cell's attributes are read from.
struct WordCellObjects {
  WordCell& cell;
  WordRange& range;
  WordFont& font;
  WordShading& shading;
};

// An attribute a table cell is compared on; rows, columns and cells name it in their keys, and it is its
// own [msg] key.
struct WordCellAttribute {
  std::string_view name;
  KeyForm form;
  std::string_view reads;
  std::string (*read)(WordCellObjects& cell);  // the text form the rules compare
};
// In the order a cell is checked (by name).
std::span<const WordCellAttribute> WordCellAttributes();
// The attribute `name`, which must be one of the table.
const WordCellAttribute& FindCellAttribute(std::string_view name);

// The objects the table measures are read from.
struct WordTableObjects {
  WordTable& table;
  WordRows& rows;
  WordBorder& border;  // the table's first border
};

// A measure of the first table compared with an integer key of [table].
struct WordTableMeasure {
  std::string_view key;
  std::string_view score;
  std::string_view reads;
  int (*read)(WordTableObjects& table);
};
std::span<const WordTableMeasure> WordTableMeasures();
const WordTableMeasure& FindTableMeasure(std::string_view key);

// Every key of a Word criteria file, in the order of the reference.
const std::vector<CriteriaKey>& WordCriteriaKeys();
