/*
 * Turns criteria texts into points and gathers what the Word rules award during one run. AddScore
 * converts a score key's text through LeadingNumber, AddItem appends to the run's feedback, and
 * Explain reports the difference since a Mark. A rule therefore takes its Mark before calling
 * either of the first two and calls Explain last.
 */
#include "scorers/word/word_criteria.h"

#include <cctype>
#include <cstdlib>

#include "base/message_file.h"
#include "scorers/check_observer.h"

namespace {

size_t SkipDigits(std::string_view text, size_t at) {
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  size_t at = start;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  size_t integerEnd = SkipDigits(text, at);
  size_t end = integerEnd;
  if (end < text.size() && text[end] == '.') end = SkipDigits(text, end + 1);
  // The second case is a lone point: in "-." end - at is 1 while integerEnd still equals at. "5."
  // and ".5" pass and give 5 and 0.5.
  if (end - at == 0 || (end - at == 1 && integerEnd == at)) return 0;  // no digit at all
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    size_t exponentEnd = SkipDigits(text, exponent);
    // An exponent counts only when it has digits: "2e1" gives 20, while "2e+" gives 2.
    if (exponentEnd > exponent) end = exponentEnd;
  }
  // Only the checked characters reach strtod, so it cannot take hexadecimal, "inf" or "nan" forms.
  return std::strtod(std::string(text.substr(start, end - start)).c_str(), nullptr);
}

void WordRuleRun::AddScore(std::string_view section, std::string_view key) {
  score += LeadingNumber(ReadIniString(criteriaPath, section, key, "", SCORE_SIZE));
}

void WordRuleRun::AddItem(const std::string& label, std::string_view messageKey) {
  feedback += label;
  feedback += MessageText(messages, messageKey);
  feedback += ITEM_END;
}

void WordRuleRun::Explain(const Mark& before, const std::string& rule, std::string_view reads, const std::string& actual,
                          const std::string& expected, bool held) const {
  if (!CheckObserverSet()) return;
  // The space goes in only when both place and reads have text.
  std::string source = place.empty() || reads.empty() ? place + std::string(reads) : place + " " + std::string(reads);
  ReportCheck({rule, source, actual, expected, held, score - before.score, feedback.substr(before.feedback)});
}
