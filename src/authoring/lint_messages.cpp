// The message-text file of a criteria file: it can be read, is GBK, and holds every key the checks need.
#include "authoring/lint_run.h"
#include "base/ini_parser.h"
#include "platform/files.h"

void LintMessages(LintRun& run) {
  if (run.NeededMessages().empty()) return;
  std::string name = run.criteria.Text("msg", "path");
  if (name.empty()) {
    run.AddAt("msg", "path", "no message-text file: failed checks give feedback without their message");
    return;
  }
  std::string bytes;
  std::string path = run.webRoot + "score\\info\\" + name;
  if (!ReadFileBytes(path, bytes)) {
    run.AddAt("msg", "path", "the message-text file " + path + " cannot be read");
    return;
  }
  for (const LintFinding& finding : EncodingFindings(bytes))
    run.AddAt("msg", "path", "the message-text file " + name + ": " + finding.text);
  CriteriaFile messages(IniEntries(bytes));
  for (const auto& [key, user] : run.NeededMessages()) {
    if (messages.Text("msg", key).empty()) run.AddAt("msg", "path", name + " has no [msg] " + key + " (used by " + user + ")");
  }
}
