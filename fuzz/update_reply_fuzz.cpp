// Feeds arbitrary update-check replies to the offer reader and arbitrary Content-Range headers to the
// resume rules: an accepted version names files inside the update folder only, and no answer makes the
// download append anywhere but at the end of the .tmp file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "update/resume_rules.h"
#include "update/update_files.h"
#include "update/update_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (std::optional<UpdateOffer> offer = ReadUpdateOffer(text, "1.0.0")) {
    const std::string& version = offer->version;
    if (version.empty() || version == "1.0.0" || version.find_first_of("\\/:") != std::string::npos ||
        version.find("..") != std::string::npos)
      __builtin_trap();
    std::string tmp = PackageTmpPath("C:\\app\\update", version);
    if (tmp.rfind("C:\\app\\update\\", 0) != 0) __builtin_trap();
  }
  long long tmpSize = static_cast<long long>(size) * 37;
  for (int status : {200, 206, 416, 500}) {
    DownloadHead head{status, text, static_cast<long long>(size)};
    BodyAction action = DecideBody(head, tmpSize);
    if (action == BodyAction::Append && status != 206) __builtin_trap();
    long long expected = ExpectedPackageSize(head, action);
    if (action == BodyAction::Append && expected >= 0 && expected < tmpSize) __builtin_trap();
  }
  return 0;
}
