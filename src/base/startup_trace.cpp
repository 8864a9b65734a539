/*
 * Reports start-up steps through Diagnose, each with the milliseconds since this file's clock
 * value was set at load time.
 */
#include "base/startup_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/diagnostics.h"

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
  // The environment is read at the first call only, so setting the variable later changes nothing.
  static const bool wanted = TraceWanted();
  if (!wanted) return;
  double ms = std::chrono::duration<double, std::milli>(Clock::now() - kLoaded).count();
  char elapsed[32];
  std::snprintf(elapsed, sizeof elapsed, "%8.1f ", ms);
  Diagnose("trace", std::string(elapsed) + step);
}
