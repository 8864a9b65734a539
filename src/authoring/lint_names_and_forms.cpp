// Unknown sections and keys, and values not in the form their rule compares; collects the message-text
// keys the present keys need.
#include <algorithm>
#include <cctype>
#include <functional>

#include "authoring/criteria_keys.h"
#include "authoring/lint_run.h"
#include "scorers/word/word_criteria.h"
#include "scorers/word/word_rule_table.h"

namespace {

// all_of is true for an empty range, so the emptiness test is what keeps "" from passing as a
// number.
bool AllOf(std::string_view text, const std::function<bool(char)>& test) {
  return !text.empty() && std::all_of(text.begin(), text.end(), test);
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Accepts one sign and digits on at least one side of the point: "5.", ".5" and "-1.5" pass, "."
// does not. A second point ends up in the fraction and fails there as a non-digit.
bool IsNumberText(std::string_view text) {
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  size_t dot = text.find('.');
  if (dot == std::string_view::npos) return AllOf(text, IsDigit);
  std::string_view whole = text.substr(0, dot), fraction = text.substr(dot + 1);
  return (whole.empty() || AllOf(whole, IsDigit)) && (fraction.empty() || AllOf(fraction, IsDigit)) &&
         !(whole.empty() && fraction.empty());
}
// A number with exactly six digits after the point, as "%f" writes it: in "12.000000" the point is
// at 2 and the size is 9, so 9 - 2 - 1 = 6.
bool IsMeasureText(std::string_view text) {
  size_t dot = text.find('.');
  return IsNumberText(text) && dot != std::string_view::npos && text.size() - dot - 1 == 6;
}
// Upper-case digits fail on purpose, which lets FormProblem tell a colour in the wrong spelling
// from text that is no colour. Longer strings of such digits pass as well.
bool IsColourText(std::string_view text) {
  return text.size() >= 6 && AllOf(text, [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); });
}
// A single letter followed by digits only, so AA1 is refused, in line with the <cell> placeholder
// in key names.
bool IsAddressText(std::string_view text) {
  return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && AllOf(text.substr(1), IsDigit);
}

// What is wrong with a value of this form, empty when nothing.
std::string FormProblem(KeyForm form, const std::string& text) {
  switch (form) {
    case KeyForm::Integer:
    case KeyForm::Points:
    case KeyForm::IntegerText:
      return IsIntegerText(text) ? "" : Quoted(text) + " is not a whole number";
    case KeyForm::Number:
      return IsNumberText(text) ? "" : Quoted(text) + " is not a number: it adds 0 points";
    case KeyForm::Decimal: {
      if (IsMeasureText(text)) return "";
      if (!IsNumberText(text)) return Quoted(text) + " is not a measure";
      // A plain number with the wrong count of decimals gets its correct spelling in the message:
      // 12.5 leads to 12.500000.
      return Quoted(text) + " never matches: the rule compares the \"%f\" form " + Format("%f", LeadingNumber(text));
    }
    case KeyForm::Colour: {
      if (IsColourText(text)) return "";
      // Tries the value again without a leading # and in lower case: "#0000FF" becomes "0000ff",
      // which is then offered as the right spelling.
      std::string lower = Lower(text.starts_with('#') ? text.substr(1) : text);
      if (IsColourText(lower)) return Quoted(text) + " never matches: colours are written " + Quoted(lower);
      return Quoted(text) + " is not a colour: six lower-case hexadecimal digits, blue-green-red (red is 0000ff)";
    }
    case KeyForm::Address:
      return IsAddressText(text) ? "" : Quoted(text) + " is not a cell address such as A2";
    case KeyForm::List:
      return text.find(", ") == std::string::npos
                 ? ""
                 : "blank after a comma in " + Quoted(text) + ": the pieces are not trimmed and match nothing";
    // Forms without a case of their own are accepted with any text, among them CellValue when no
    // attribute name fits the key.
    default:
      return "";
  }
}

class NamesAndForms {
 public:
  explicit NamesAndForms(LintRun& run) : run_(run) {}

  void Check() {
    for (const std::string& lower : run_.criteria.Sections()) {
      // Safe to dereference, as CriteriaFile stores a section for every name it puts in its order.
      const LintSection& section = *run_.criteria.Find(lower);
      if (!IsKnownSection(run_.type, section.name)) {
        std::string nearest = NearestSection(run_.type, section.name);
        run_.Add(section.line, section.name, "",
                 "unknown section for a " + run_.type + " question" +
                     (nearest.empty() ? "" : " (did you mean [" + nearest + "]?)") + "; its keys are never read");
        // Skips the section's keys, so an unknown section gives one finding and not one more for
        // each key in it.
        continue;
      }
      for (const std::string& key : section.order) CheckKey(section, section.keys.at(key));
    }
  }

 private:
  void CheckKey(const LintSection& section, const LintValue& value) {
    const CriteriaKey* known = FindCriteriaKey(run_.type, section.name, value.name);
    if (!known) {
      std::string nearest = NearestKeyOnce(section.name, value.name);
      run_.Add(value.line, section.name, value.name,
               "unknown key" + (nearest.empty() ? std::string() : " (did you mean " + nearest + "?)") + "; it is never read");
      return;
    }
    KeyForm form = known->form;
    std::string message(known->message);
    if (form == KeyForm::CellValue) {
      // A Word cell attribute key ends with the attribute's name, which is also its message key.
      for (const WordCellAttribute& attribute : WordCellAttributes()) {
        std::string name(attribute.name);
        // The underscore keeps an attribute name from matching as the mere tail of a longer word.
        // The loop runs on after a match, so if several names fit, the last one in the table sets
        // form and message.
        if (Lower(value.name) == name || Lower(value.name).ends_with("_" + name)) {
          form = attribute.form;
          message = name;
        }
      }
    }
    // An empty value needs no message text. The need is recorded even when the form turns out
    // wrong below, so both problems show in one run.
    if (!message.empty() && !value.text.empty()) run_.NeedMessage(message, "[" + section.name + "] " + value.name);
    if (value.text.empty()) return;
    if (std::string problem = FormProblem(form, value.text); !problem.empty())
      run_.Add(value.line, section.name, value.name, problem);
  }

  // The nearest known key, computed once per shape of name (digits aside), and for the first 100 shapes
  // only: a file of thousands of unknown names is not a criteria file of this type, and each search costs.
  std::string NearestKeyOnce(const std::string& section, const std::string& key) {
    constexpr size_t kMostSuggestions = 100;
    // Each digit becomes 0, one for one: "1_blod" and "2_blod" share the shape "0_blod", while
    // "10_blod" has its own, "00_blod". All names of a shape get the suggestion found for the
    // first of them.
    auto shape = [](std::string name) {
      for (char& c : name) c = IsDigit(c) ? '0' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return name;
    };
    std::string shaped = shape(section) + "]" + shape(key);
    auto known = nearestKeys_.find(shaped);
    // The lookup stands before the limit, so shapes already searched keep their suggestion after
    // the limit is reached.
    if (known != nearestKeys_.end()) return known->second;
    if (nearestKeys_.size() >= kMostSuggestions) return std::string();
    // An empty result is stored too, which spares a repeated search for names with nothing close
    // and counts towards the limit.
    return nearestKeys_[shaped] = NearestKey(run_.type, section, key);
  }

  LintRun& run_;
  std::map<std::string, std::string> nearestKeys_;
};

}  // namespace

void LintNamesAndForms(LintRun& run) { NamesAndForms(run).Check(); }
