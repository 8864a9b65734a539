#include "scoring/scoring_run.h"

#include "base/mbcs.h"
#include "scoring/http_client.h"

namespace {

constexpr size_t kSettingBuffer = 260;
constexpr const char* kTypes[] = {"word", "excel", "windows"};

std::string Setting(const IniFile& config, const char* key) {
  std::string value;
  config.ReadString("server", key, value, kSettingBuffer);
  return value;
}

}  // namespace

void RunScoring(const IniFile& config, int port, const ScorerContext& context, const std::string& segment,
                const ScoringRunControl& control) {
  RunScoring(config, port, context.webRoot, ScorerEntry(context), segment, control);
}

void RunScoring(const IniFile& config, int port, const std::string& webRoot, const ScorerCall& scorer,
                const std::string& segment, const ScoringRunControl& control) {
  auto stopped = [&] { return control.stop && *control.stop; };
  std::string host = Setting(config, "interface_url");
  std::string listPath = Setting(config, "interface_type");
  std::string reportPath = Setting(config, "interface_score");
  std::string exam(TrimBlanks(segment));
  if (exam.empty()) exam = "exam";
  for (const char* type : kTypes) {
    if (stopped()) return;
    std::string record = HttpGet(host, port, listPath + exam + "/type/" + type, control.limits);
    ResultRecord result;
    int score = ScoreQuestion(result, webRoot, record, type, scorer);
    if (stopped()) return;  // a question cut short by the end of the program is not reported as scored
    HttpPost(host, port, reportPath,
             HttpFields{{"bid", result[RESULT_BID]},
                        {"msg", result[RESULT_MSG]},
                        {"rid", result[RESULT_RID]},
                        {"rs", result[RESULT_RS]},
                        {"score", std::to_string(score)},
                        {"type", type}},
             control.limits);
  }
}
