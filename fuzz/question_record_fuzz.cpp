// Feeds arbitrary question records ("rid|file name|bid", first byte: the question type) to ScoreQuestion:
// the files it hands the scorer lie below operation\ and score\ of the web root, or are not given at all.
#include <cstddef>
#include <cstdint>
#include <string>

#include "path_check.h"
#include "scoring/question_dispatcher.h"

namespace {

const std::string kWebRoot = "C:\\exam\\html\\";

bool Below(const std::string& path, const std::string& folder) { return path.empty() || StaysBelow(path, folder); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* types[] = {"word", "excel", "windows"};
  std::string type = types[data[0] % 3];
  std::string record(reinterpret_cast<const char*>(data) + 1, size - 1);
  ScorerCall scorer = [&](const std::string& calledType, const std::string& documentPath,
                          const std::string& criteriaPath, int& maximum, int& achieved, std::string& feedback) {
    if (calledType != type || !Below(documentPath, kWebRoot + "operation\\") ||
        !Below(criteriaPath, kWebRoot + "score\\" + type + "\\"))
      __builtin_trap();
    maximum = 10;
    achieved = static_cast<int>(record.size() % 11);
    feedback += "item<br>";
    return 0;
  };
  ResultRecord result;
  ScoreQuestion(result, kWebRoot, record, type, scorer);
  if (result.rs != "1" && result.rs != "2") __builtin_trap();
  return 0;
}
