#pragma once
// Calls into the office in parallel. A remote call costs a round trip between two processes (about
// 0.2 ms on two cores) of which the office's own work is a small part, so reading many objects from a
// few threads at once takes a fraction of reading them one after the other.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

// Calls `each(i)` for every i below `count`, on up to `threads` threads (the calling one among them). The
// first exception a call raises is raised again here once every thread has finished; the calls not yet
// begun by then are skipped.
template <typename Each>
void ParallelFor(size_t count, size_t threads, Each each) {
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr error;
  std::mutex errorMutex;
  auto work = [&] {
    for (size_t i = next++; i < count && !failed; i = next++) {
      try {
        each(i);
      } catch (...) {
        std::lock_guard<std::mutex> lock(errorMutex);
        if (!error) error = std::current_exception();
        failed = true;
      }
    }
  };
  std::vector<std::thread> helpers;
  for (size_t t = 1; t < std::min(threads, count); ++t) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  if (error) std::rethrow_exception(error);
}
