#include "scorers/word/word_content_rules.h"

#include <algorithm>
#include <cstdint>

#include "base/mbcs.h"
#include "scorers/word/word_rule_table.h"

namespace {

// The first occurrence of `token` at or after `from` that starts on a character of its own: the trail
// byte of a double-byte character is never taken for an ASCII letter.
size_t FindToken(std::string_view text, std::string_view token, size_t from) {
  for (size_t at = from; at + token.size() <= text.size(); ++at) {
    if (text.compare(at, token.size(), token) == 0) return at;
    if (IsLeadByte(text[at])) ++at;
  }
  return std::string_view::npos;
}

std::string Points(float value) { return Format("%f", static_cast<double>(value)); }

std::string_view Reads(std::string_view key) { return FindParagraphRule(key).reads; }

}  // namespace

int CountTokens(std::string_view text, std::string_view token, int64_t limit) {
  int count = 0;
  size_t at = 0;
  while (count < limit && at <= text.size()) {
    size_t found = FindToken(text, token, at);
    if (found == std::string_view::npos) break;
    ++count;
    at = found + token.size();
  }
  return count;
}

void ApplyLengthRule(WordRuleRun& run, const std::string& section, const std::string& text) {
  int expected = run.ReadInt(section, "wcount");
  WordRuleRun::Mark before = run.Before();
  bool held = static_cast<int64_t>(text.size()) == expected;
  if (held) run.AddScore(section, "score_wcount");
  if (expected != INT_ABSENT)
    run.Explain(before, "[" + section + "] wcount", Reads("wcount"), std::to_string(text.size()), std::to_string(expected), held);
}

void ApplyTokenRule(WordRuleRun& run, const std::string& section, const std::string& text) {
  int expected = run.ReadInt(section, "tokennumber");
  // Counting one past the expected number tells an exact count from a larger one; a text holds no more
  // tokens than it has bytes (and one more, for an empty token), so the count ends there.
  int64_t limit = std::min(int64_t{expected} + 1, static_cast<int64_t>(text.size()) + 2);
  int count = expected >= 0 ? CountTokens(text, run.Read(section, "token"), limit) : 0;
  WordRuleRun::Mark before = run.Before();
  if (count == expected) run.AddScore(section, "score_tokennumber");
  if (expected != INT_ABSENT)
    run.Explain(before, "[" + section + "] tokennumber", Reads("tokennumber"), std::to_string(count),
                std::to_string(expected), count == expected);
}

void ApplyPictureRule(WordRuleRun& run, const std::string& section, const std::string& label, WordRange& range) {
  if (run.ReadInt(section, "picture") != 1) return;
  int index = run.ReadInt(section, "itemindex");
  std::unique_ptr<WordInlineShapes> shapes = range.InlineShapes();
  WordRuleRun::Mark before = run.Before();
  std::string pictures = std::to_string(shapes->Count()) + " pictures";
  // A negative (or absent) index and index 0 name no picture; Word would reject index 0.
  if (index < 1 || index > shapes->Count()) {
    run.AddItem(label, "picture");
    run.Explain(before, "[" + section + "] itemindex", Reads("itemindex"), pictures, std::to_string(index), false);
    return;
  }
  run.AddScore(section, "score_itenindex");
  run.Explain(before, "[" + section + "] itemindex", Reads("itemindex"), pictures, std::to_string(index), true);
  before = run.Before();
  std::unique_ptr<WordInlineShape> shape = shapes->Item(index);
  std::string height = Points(shape->Height());
  std::string width = Points(shape->Width());
  std::string brightness = Points(shape->PictureFormat()->Brightness());
  std::string expectedWidth = run.Read(section, "pwidth"), expectedHeight = run.Read(section, "pheight");
  std::string expectedBrightness = run.Read(section, "pbrightless");
  bool held = height == expectedHeight && width == expectedWidth && brightness == expectedBrightness;
  std::string expected = expectedWidth + " x " + expectedHeight + ", " + expectedBrightness;
  if (held) {
    run.AddScore(section, "score_pheight");
  } else {
    run.AddItem(label, "picture");
  }
  run.Explain(before, "[" + section + "] pwidth x pheight, pbrightless", "picture " + std::to_string(index),
              width + " x " + height + ", " + brightness,
              expected, held);
}
