/*
 * Builds job lists from a command or a question bank, scores single jobs and runs whole lists on
 * several threads. Both builders sort what they read from folders, and ScoreAll keeps the order of
 * its list, so reports come out in job order whichever worker finishes first. Workers share only
 * the job counter and the report slots; printing stays on the calling thread.
 */
#include "batch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "paths.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "scoring/question_dispatcher.h"

namespace fs = std::filesystem;

namespace {

// A folder that cannot be opened gives an empty list instead of an exception, so BankJobs can try
// every kind without checking that its folder exists. Sorting is needed because directory
// iteration has no fixed order.
std::vector<fs::path> SortedEntries(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end());
  return entries;
}

CheckRecord InUtf8(CheckRecord check) {
  check.rule = AnsiToUtf8(check.rule);
  check.source = AnsiToUtf8(check.source);
  check.actual = AnsiToUtf8(check.actual);
  check.expected = AnsiToUtf8(check.expected);
  check.item = AnsiToUtf8(check.item);
  return check;
}

}  // namespace

std::vector<ScoreJob> CommandJobs(const ScoreCommand& command) {
  std::string webRoot = WebRootFor(command.webRoot, command.criteria);
  if (command.type == "windows") return {{command.type, "", command.criteria, webRoot}};
  std::vector<ScoreJob> jobs;
  for (const std::string& given : command.documents) {
    std::error_code error;
    if (!fs::is_directory(given, error)) {
      // A path that does not exist also lands here, so it still gets a report, marked
      // documentMissing by ScoreOne.
      jobs.push_back({command.type, given, command.criteria, webRoot});
      continue;
    }
    for (const fs::path& entry : SortedEntries(given)) {
      if (fs::is_regular_file(entry, error)) jobs.push_back({command.type, entry.string(), command.criteria, webRoot});
    }
  }
  return jobs;
}

std::vector<ScoreJob> BankJobs(const std::string& webRoot, const std::string& type) {
  std::vector<ScoreJob> jobs;
  fs::path root(webRoot);
  // The made-up criteria path matters only when webRoot is empty: two levels above its folder is
  // then the root itself.
  std::string insideRoot = WebRootFor(webRoot, (root / "score" / "x" / "x.ini").string());
  std::error_code error;
  for (const fs::path& question : SortedEntries(root / "operation")) {
    for (const char* kind : {"word", "excel", "windows"}) {
      if (!type.empty() && type != kind) continue;
      for (const fs::path& entry : SortedEntries(question / kind)) {
        std::string name = entry.filename().string();
        // The stem ends at the first dot: 12.docx looks for 12.ini, and a.b.docx for a.ini.
        fs::path criteria = root / "score" / kind / (name.substr(0, name.find('.')) + ".ini");
        if (!fs::is_regular_file(criteria, error)) continue;
        // For windows the entry serves only to find the criteria file.
        jobs.push_back({kind, std::string(kind) == "windows" ? "" : entry.string(), criteria.string(), insideRoot});
      }
    }
  }
  return jobs;
}

ScoreReport ScoreOne(const ScoreJob& job, const ScorerContext& offices, bool explain) {
  ScorerContext context{job.webRoot, offices.startWord, offices.startExcel};
  std::vector<CheckRecord> checks;
  if (explain) SetCheckObserver([&checks](const CheckRecord& check) { checks.push_back(InUtf8(check)); });
  std::string document = job.document.empty() ? std::string() : InsideAbsolute(job.document);
  std::string feedback;
  ScorerOutcome outcome =
      CallScorer(ScorerEntry(context), job.type, document, InsideAbsolute(job.criteria), feedback);
  // The observer refers to the local `checks`, so it must be cleared before this function returns.
  SetCheckObserver(nullptr);
  ScoreReport report;
  report.type = job.type;
  report.result = outcome.result;
  report.maximum = outcome.maximum;
  report.achieved = outcome.achieved;
  report.rs = ResultStatus(outcome.maximum, outcome.achieved);
  report.msg = AnsiToUtf8(feedback);
  report.error = outcome.error;
  report.checks = std::move(checks);
  report.documentMissing = !document.empty() && !PathExists(document);
  return report;
}

void ScoreAll(const std::vector<ScoreJob>& jobs, int workers, const std::function<ScoreReport(const ScoreJob&)>& score,
              const std::function<void(const ScoreReport&)>& print, const std::function<void(size_t)>& progress) {
  std::vector<std::optional<ScoreReport>> reports(jobs.size());
  std::mutex mutex;
  std::condition_variable done;
  std::atomic<size_t> next{0};
  auto work = [&] {
    // Each increment hands an index to exactly one worker; an index past the end stops that
    // worker.
    for (size_t i = next++; i < jobs.size(); i = next++) {
      // Scoring runs outside the lock, otherwise the jobs would run one after another.
      ScoreReport report = score(jobs[i]);
      std::lock_guard<std::mutex> lock(mutex);
      reports[i] = std::move(report);
      done.notify_all();
    }
  };
  std::vector<std::thread> threads;
  // At least one worker is required when there are jobs, or the wait below would never end.
  for (int w = 0; w < std::min<int>(workers, static_cast<int>(jobs.size())); ++w) threads.emplace_back(work);
  for (size_t i = 0; i < jobs.size(); ++i) {
    std::unique_lock<std::mutex> lock(mutex);
    // If job 1 finishes before job 0, its report stays in its slot until job 0 has been printed.
    done.wait(lock, [&] { return reports[i].has_value(); });
    ScoreReport report = std::move(*reports[i]);
    // Unlocking first lets workers store reports while this one is being printed.
    lock.unlock();
    print(report);
    progress(i + 1);
  }
  for (std::thread& thread : threads) thread.join();
}
