#pragma once
// The hand-in: for the types word, excel and windows in turn, ask the exam site for the candidate's
// question, score it and post one score report. Exactly three list requests and three reports, in the
// order list word, report word, list excel, report excel, list windows, report windows.
#include <atomic>
#include <string>

#include "base/ini_file.h"
#include "scoring/http_client.h"
#include "scoring/question_dispatcher.h"

// `config` is the exam window's accessor on global.ini ([server] interface_url, interface_type,
// interface_score), `port` the local web port, `segment` the hand-in segment of the URL (trimmed; "exam"
// when empty). A question whose scorer fails is reported as not scored and the run goes on.
// When the context's sessions may move between threads, the Word and the Excel question's offices start
// as the run begins, each on a thread of its own (prestarted_office.h), so that office starts overlap the
// requests and the scoring before them; each question still gets a fresh office of its own, and every
// office has ended when the run returns. `startOfficesAhead` false starts each office in turn, when its
// scorer asks for it.
struct ScoringRunControl {
  const std::atomic<bool>* stop = nullptr;  // once set, no further question is scored or reported
  HttpLimits limits;                        // bound every request, so a broken site cannot hold the run
  bool startOfficesAhead = true;
};
void RunScoring(const IniFile& config, int port, const ScorerContext& context, const std::string& segment,
                const ScoringRunControl& control = {});

// The same with the scorer entry given, for callers that score through another entry.
void RunScoring(const IniFile& config, int port, const std::string& webRoot, const ScorerCall& scorer,
                const std::string& segment, const ScoringRunControl& control = {});
