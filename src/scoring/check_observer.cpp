/*
 * Keeps one observer per thread; a record goes to the reporting thread's own observer or is
 * dropped.
 */
#include "scoring/check_observer.h"

namespace {
thread_local CheckObserver observer;
}

void SetCheckObserver(CheckObserver newObserver) { observer = std::move(newObserver); }

bool CheckObserverSet() { return static_cast<bool>(observer); }

void ReportCheck(const CheckRecord& record) {
  if (observer) observer(record);
}
