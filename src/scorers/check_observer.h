#pragma once
// A check as a scorer made it, for authors who want to see why a question scored as it did (examscore
// --explain). Scorers report each check; nothing is reported unless an observer is set on the thread.
#include <functional>
#include <string>

struct CheckRecord {
  std::string rule;      // what was checked, e.g. "[p1] size" or "[title] font"
  std::string source;    // where the value was read and which value: "paragraph 3 Font.Size", "B5 Range.Text"
  std::string actual;    // the value read from the answer, in the form the rule compares (ANSI)
  std::string expected;  // the criteria's value (ANSI)
  bool held = false;
  double points = 0;   // the points the check gave
  std::string item;    // the feedback item it appended, empty when none (ANSI)
};

using CheckObserver = std::function<void(const CheckRecord&)>;

// The observer of the calling thread; empty when none is set. A function's thread_local rather than an
// inline one: MinGW's GCC 12 defines an inline thread_local's initialiser in every object file.
inline CheckObserver& CurrentCheckObserver() {
  thread_local CheckObserver observer;
  return observer;
}

// Sets (or with an empty function, clears) the observer of the calling thread.
inline void SetCheckObserver(CheckObserver observer) { CurrentCheckObserver() = std::move(observer); }
inline bool CheckObserverSet() { return static_cast<bool>(CurrentCheckObserver()); }
inline void ReportCheck(const CheckRecord& record) {
  if (CurrentCheckObserver()) CurrentCheckObserver()(record);
}
