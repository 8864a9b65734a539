/*
 * Runs all checks on one criteria file and gathers their findings in one list, encoding findings
 * first. The bytes are parsed once into a CriteriaFile, and a LintRun carries it through the
 * checks, which add findings and the message keys they need.
 */
#include "authoring/criteria_lint.h"

#include "authoring/lint_run.h"
#include "base/ini_parser.h"
#include "platform/files.h"

std::vector<LintFinding> LintCriteria(const std::string& type, const std::string& criteriaPath,
                                      const std::string& webRoot) {
  std::string bytes;
  if (!ReadFileBytes(criteriaPath, bytes)) return {{0, "", "", "cannot be read"}};
  return LintCriteriaBytes(type, bytes, webRoot);
}

std::vector<LintFinding> LintCriteriaBytes(const std::string& type, const std::string& bytes,
                                           const std::string& webRoot) {
  std::vector<LintFinding> findings = EncodingFindings(bytes);
  CriteriaFile criteria(IniEntries(bytes));
  LintRun run(type, criteria, webRoot);
  LintNamesAndForms(run);
  if (type == "word") LintWord(run);
  if (type == "excel") LintExcel(run);
  if (type == "windows") LintWindows(run);
  // Has to follow the other checks: it looks up the message keys they have recorded and returns at
  // once when there are none.
  LintMessages(run);
  std::vector<LintFinding> rules = run.TakeFindings();
  findings.insert(findings.end(), rules.begin(), rules.end());
  return findings;
}

std::string FindingLine(const std::string& file, const LintFinding& finding) {
  std::string line = file + (finding.line ? ":" + std::to_string(finding.line) : "") + ":";
  if (!finding.section.empty()) line += " [" + finding.section + "]";
  if (!finding.key.empty()) line += " " + finding.key;
  if (!finding.section.empty() || !finding.key.empty()) line += ":";
  return line + " " + finding.text;
}
