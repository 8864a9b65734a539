// Opening a path with the system's program for it, on both systems: what the system cannot open is
// reported, and the call never waits long for the answer. Which opener runs and what it is handed differs
// by system (xdg-open on Linux, tested in posix/).
#include <gtest/gtest.h>

#include <chrono>

#include "platform/shell_open.h"
#include "support/temp_folder.h"

namespace {

TEST(ShellOpenContract, AMissingPathIsReportedWithoutWaiting) {
  TempFolder folder;
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(ShellOpen(folder.Inside() + "\\missing\\1001.doc"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
