#include "scoring/scoring_run.h"

#include "base/mbcs.h"
#include "scoring/http_client.h"
#include "scoring/prestarted_office.h"

namespace {

constexpr size_t kSettingBuffer = 260;
constexpr const char* kTypes[] = {"word", "excel", "windows"};

std::string Setting(const IniFile& config, const char* key) {
  std::string value;
  config.ReadString("server", key, value, kSettingBuffer);
  return value;
}

// The three questions in order; `scored` is told of each question once its scorer has returned.
void RunQuestions(const IniFile& config, int port, const std::string& webRoot, const ScorerCall& scorer,
                  const std::string& segment, const ScoringRunControl& control,
                  const std::function<void(const std::string& type)>& scored) {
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
    scored(type);
    if (stopped()) return;  // a question cut short by the end of the program is not reported as scored
    HttpPost(host, port, reportPath,
             HttpFields{{"bid", result.bid},
                        {"msg", result.msg},
                        {"rid", result.rid},
                        {"rs", result.rs},
                        {"score", std::to_string(score)},
                        {"type", type}},
             control.limits);
  }
}

}  // namespace

void RunScoring(const IniFile& config, int port, const ScorerContext& context, const std::string& segment,
                const ScoringRunControl& control) {
  if (!control.startOfficesAhead || !context.sessionsMoveBetweenThreads) {
    RunScoring(config, port, context.webRoot, ScorerEntry(context), segment, control);
    return;
  }
  // Both offices start together: the Excel one is up by the time its question comes, and on two or more
  // processors two starts side by side take little longer than one.
  PrestartedOffice<WordSession> word(context.startWord);
  // The Excel office has time before its question: it readies itself for opening a workbook meanwhile.
  PrestartedOffice<ExcelSession> excel(context.startExcel, [](ExcelSession& office) { office.Prepare(); });
  ScorerContext ahead = context;
  ahead.startWord = [&word] { return word.Borrow(); };
  ahead.startExcel = [&excel] { return excel.Borrow(); };
  // A question's office that its scorer did not take (no file, a missing file) is ended at once.
  RunQuestions(config, port, context.webRoot, ScorerEntry(ahead), segment, control, [&](const std::string& type) {
    if (type == "word") word.Release();
    if (type == "excel") excel.Release();
  });
}

void RunScoring(const IniFile& config, int port, const std::string& webRoot, const ScorerCall& scorer,
                const std::string& segment, const ScoringRunControl& control) {
  RunQuestions(config, port, webRoot, scorer, segment, control, [](const std::string&) {});
}
