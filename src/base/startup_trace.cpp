#include "base/startup_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program is loaded, before main runs.
const Clock::time_point kLoaded = Clock::now();

bool TraceWanted() {
  const char* value = std::getenv("EXAMHOST_TRACE");
  return value && *value;
}

}  // namespace

void TraceStep(const char* step) {
  static const bool wanted = TraceWanted();
  if (!wanted) return;
  double ms = std::chrono::duration<double, std::milli>(Clock::now() - kLoaded).count();
  std::fprintf(stderr, "examhost trace: %8.1f %s\n", ms, step);
}
