/*
 * Decides how a server's answer may change a partly downloaded file. DecideBody picks the action
 * from the status and Content-Range, ExpectedPackageSize derives the final size for that action,
 * and PackageComplete compares it with what was written. The functions keep no state, and a
 * Content-Range that does not parse counts as absent.
 */
#include "update/resume_rules.h"

#include <charconv>
#include <optional>

namespace {

struct ContentRange {
  std::optional<long long> start;  // absent for "bytes */total"
  std::optional<long long> total;  // absent for ".../*"
};

std::optional<long long> Number(std::string_view text) {
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requiring the whole text to be consumed rejects "12x" and an empty part; from_chars accepts a
  // minus sign, hence the test for negative values. Overflow arrives as an error.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// "bytes <start>-<last>/<total>" or "bytes */<total>", where total may be "*".
std::optional<ContentRange> ParseContentRange(std::string_view value) {
  constexpr std::string_view kUnit = "bytes ";
  if (value.substr(0, kUnit.size()) != kUnit) return std::nullopt;
  value.remove_prefix(kUnit.size());
  size_t slash = value.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::string_view range = value.substr(0, slash);
  std::string_view total = value.substr(slash + 1);
  ContentRange parsed;
  // Assigns and tests at once: "*" leaves the total absent, while anything else must be a number.
  if (total != "*" && !(parsed.total = Number(total))) return std::nullopt;
  if (range == "*") return parsed;
  size_t dash = range.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  std::optional<long long> last = Number(range.substr(dash + 1));
  parsed.start = Number(range.substr(0, dash));
  // The range must lie inside the package, so that it never announces a package ending before it starts.
  if (!parsed.start || !last || *last < *parsed.start || (parsed.total && *last >= *parsed.total))
    return std::nullopt;
  return parsed;
}

}  // namespace

BodyAction DecideBody(const DownloadHead& head, long long tmpSize) {
  std::optional<ContentRange> range = ParseContentRange(head.contentRange);
  switch (head.status) {
    case 200:
      return BodyAction::Restart;
    case 206:
      // An absent start never equals tmpSize. With 500 bytes held, only a range starting at 500
      // fits; another start would leave a gap or repeat bytes.
      return range && range->start == tmpSize ? BodyAction::Append : BodyAction::Refuse;
    case 416:
      if (!range || range->start || !range->total || tmpSize <= 0) return BodyAction::Refuse;
      if (*range->total == tmpSize) return BodyAction::AlreadyComplete;
      // For a total of 1000, a file of 1000 bytes is complete, one of 1200 starts again, and one
      // of 400 is refused and kept.
      return *range->total < tmpSize ? BodyAction::StartAgain : BodyAction::Refuse;
    default:
      return BodyAction::Refuse;
  }
}

long long ExpectedPackageSize(const DownloadHead& head, BodyAction action) {
  std::optional<ContentRange> range = ParseContentRange(head.contentRange);
  switch (action) {
    case BodyAction::Restart:
      return head.contentLength;
    case BodyAction::Append:
    case BodyAction::AlreadyComplete:
      if (range && range->total) return *range->total;
      if (range && range->start && head.contentLength >= 0) return *range->start + head.contentLength;
      return -1;
    case BodyAction::StartAgain:
    case BodyAction::Refuse:
      break;
  }
  return -1;
}

bool PackageComplete(bool transferOk, long long expectedSize, long long tmpSize) {
  // A negative expected size means none was announced, so the transfer's own result has to
  // suffice.
  return transferOk && tmpSize > 0 && (expectedSize < 0 || tmpSize == expectedSize);
}
