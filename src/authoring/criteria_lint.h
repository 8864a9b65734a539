#pragma once
// Checks a criteria file the way the scorers will read it, without starting Office: encoding, unknown
// sections and keys, values not in the form their rule compares, missing numbered items, points that
// cannot add up to all_score, the message-text file and the rules' traps.
#include <string>
#include <vector>

struct LintFinding {
  int line = 0;  // 1-based; 0 for the file as a whole
  std::string section;
  std::string key;
  std::string text;
};

// `type` is "word", "excel" or "windows"; `criteriaPath` and `webRoot` (ending in a backslash) are inside
// paths. A file that cannot be read is one finding.
std::vector<LintFinding> LintCriteria(const std::string& type, const std::string& criteriaPath,
                                      const std::string& webRoot);

// The same for a criteria file's bytes.
std::vector<LintFinding> LintCriteriaBytes(const std::string& type, const std::string& bytes,
                                           const std::string& webRoot);

// "file:line: [section] key: text" (parts that are empty left out).
std::string FindingLine(const std::string& file, const LintFinding& finding);

// The encoding findings of a file's bytes: none for ASCII, GBK or a file with a byte-order mark.
std::vector<LintFinding> EncodingFindings(const std::string& bytes);
