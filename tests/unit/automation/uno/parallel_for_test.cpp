#include "automation/uno/parallel_for.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Every index is called exactly once, whatever the number of threads, none included.
TEST(ParallelFor, CallsEachIndexOnce) {
  for (size_t count : {0, 1, 3, 100}) {
    for (size_t threads : {1, 4, 16}) {
      std::vector<std::atomic<int>> calls(count);
      ParallelFor(count, threads, [&](size_t i) { ++calls[i]; });
      for (size_t i = 0; i < count; ++i) EXPECT_EQ(calls[i], 1) << count << " " << threads << " " << i;
    }
  }
}

// A failing call's exception reaches the caller once all threads are done; on one thread the calls after
// it are skipped.
TEST(ParallelFor, RaisesTheFirstErrorAfterEveryThreadEnds) {
  for (size_t threads : {1, 4}) {
    std::atomic<int> running{0}, started{0};
    EXPECT_THROW(ParallelFor(1000, threads,
                             [&](size_t i) {
                               ++running;
                               ++started;
                               std::this_thread::yield();
                               --running;
                               if (i == 10) throw std::runtime_error("the office process ended");
                             }),
                 std::runtime_error);
    EXPECT_EQ(running, 0) << threads;
    if (threads == 1) {
      EXPECT_EQ(started, 11);
    }
  }
}

}  // namespace
