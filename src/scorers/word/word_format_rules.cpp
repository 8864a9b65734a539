/*
 * Applies the rows of the paragraph rule table to one matched paragraph. ApplyParagraphRules sends
 * a row by its check kind either to a SectionRules method, which compares a held value with the
 * criteria, or to one of the content rules. The SectionRules comparisons end in Judge, which gives
 * points or a feedback item and then reports the check.
 */
#include "scorers/word/word_format_rules.h"

#include "base/texts.h"
#include "scorers/word/word_content_rules.h"
#include "scorers/word/word_rule_table.h"

namespace {

// The rules of one section applied to one paragraph.
struct SectionRules {
  WordRuleRun& run;
  const std::string& section;
  const std::string& label;
  const ParagraphValues& values;

  // A text key applies when it is not empty and is compared byte for byte.
  void Text(const ParagraphRule& rule) const {
    // Numbers are compared as text here: a size of 12 is held as "12.000000", so an expected "12"
    // does not match.
    std::string expected = run.Read(section, rule.key);
    if (expected.empty()) return;
    const std::string& value = values.*rule.text;
    Judge(rule, expected == value, value, expected);
  }
  // An integer key applies when it is present.
  void Integer(const ParagraphRule& rule) const {
    int expected = run.ReadInt(section, rule.key);
    int value = values.*rule.integer;
    if (expected != INT_ABSENT) Judge(rule, expected == value, std::to_string(value), std::to_string(expected));
  }
  // Space after and space before pass together; space before alone has no rule.
  void Spaces(const ParagraphRule& rule) const {
    std::string after = run.Read(section, rule.key);
    if (after.empty()) return;
    // An absent spacebefore reads as an empty text, which cannot equal the "%f" form in values, so
    // the check then fails even when spaceafter matches.
    std::string before = run.Read(section, "spacebefore");
    bool equal = after == values.spaceAfter && before == values.spaceBefore;
    Judge(rule, equal, "after " + values.spaceAfter + ", before " + values.spaceBefore,
          "after " + after + ", before " + before);
  }
  void Judge(const ParagraphRule& rule, bool equal, const std::string& actual, const std::string& expected) const {
    // The mark has to precede AddScore and AddItem, because Explain reports only what was added
    // after it.
    WordRuleRun::Mark before = run.Before();
    if (equal) {
      run.AddScore(section, rule.score);
    } else {
      run.AddItem(label + AnsiText(rule.labelSuffix), rule.message);
    }
    run.Explain(before, "[" + section + "] " + std::string(rule.key), rule.reads, actual, expected, equal);
  }
};

}  // namespace

void ApplyParagraphRules(WordRuleRun& run, const std::string& section, const std::string& label,
                         const ParagraphValues& values, WordRange& range) {
  SectionRules rules{run, section, label, values};
  for (const ParagraphRule& rule : WordParagraphRules()) {
    switch (rule.check) {
      case ParagraphCheck::Text: rules.Text(rule); break;
      case ParagraphCheck::Integer: rules.Integer(rule); break;
      case ParagraphCheck::Spaces: rules.Spaces(rule); break;
      case ParagraphCheck::Length: ApplyLengthRule(run, section, values.text); break;
      case ParagraphCheck::Token: ApplyTokenRule(run, section, values.text); break;
      case ParagraphCheck::Picture: ApplyPictureRule(run, section, label, range); break;
      // Part rows are read by the rule they belong to: spacebefore by Spaces, token by
      // ApplyTokenRule, and itemindex, pwidth, pheight and pbrightless by ApplyPictureRule.
      case ParagraphCheck::Part: break;
    }
  }
}
