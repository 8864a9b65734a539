/*
 * Collects what the checks find and compares the points a file can give with its all_score.
 * AddScoreKey feeds the sum and notes the points that count without being written in the file;
 * CheckTotal names these notes when sum and all_score differ.
 */
#include "authoring/lint_run.h"

#include <algorithm>
#include <cstdio>

void AttainablePoints::AddScoreKey(const CriteriaFile& criteria, std::string_view key, int absent) {
  std::optional<int> value = criteria.Int("score", key);
  if (!value && absent > 0) implicit.push_back(std::string(key) + " " + std::to_string(absent) + " when absent");
  Add(value.value_or(absent));
}

void LintRun::Add(int line, std::string_view section, std::string_view key, std::string text) {
  findings_.push_back({line, std::string(section), std::string(key), std::move(text)});
}

void LintRun::AddAt(std::string_view section, std::string_view key, std::string text) {
  // The finding stands on the key's line, or on the section's when the key is absent.
  Add(criteria.Line(section, key), section, key, std::move(text));
}

void LintRun::CheckTotal(const AttainablePoints& attainable, int allScoreAbsent) {
  std::optional<int> allScore = criteria.Int("score", "all_score");
  int full = allScore.value_or(allScoreAbsent);
  // Both directions are reported, as only an exact match is right: 9 points against an all_score
  // of 10 is a finding, and so is 11.
  if (attainable.points == full) return;
  std::string notes;
  for (const std::string& note : attainable.implicit) notes += (notes.empty() ? " (including " : ", ") + note;
  if (!notes.empty()) notes += ")";
  char points[32];
  std::snprintf(points, sizeof points, "%g", attainable.points);
  std::string text = attainable.points > full ? "the points can add up to " + std::string(points) + notes +
                                                    ", more than all_score " + std::to_string(full)
                                              : "the points add up to " + std::string(points) + notes +
                                                    " at most, so all_score " + std::to_string(full) +
                                                    " cannot be reached";
  if (!allScore) text += " (all_score is absent)";
  // Without an all_score key the finding goes to the [score] section itself.
  AddAt("score", allScore ? "all_score" : "", text);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool IsIntegerText(std::string_view text) {
  // Only a minus sign is accepted, not a plus, and a lone "-" fails because nothing is left. The
  // length is not limited, so passing says nothing about fitting an int.
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
