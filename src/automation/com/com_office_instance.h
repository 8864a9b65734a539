#pragma once
// One Word or Excel instance started by a session, and what keeps it from hanging or outliving the
// session: the thread's COM apartment, a message filter that gives up on an Office that keeps rejecting
// calls, and a watchdog that ends the Office process when one call takes longer than the bound.
//
// Only a process that appeared when the session created its object counts as the session's own: an Office
// the user already had running (one that served the request itself) is neither quit nor ended.
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "automation/com/com_office.h"
#include "platform/win32/automation_object.h"

// A member of an Office object: the dispatch identifier the application answers to, and the object's and
// the member's names, by which a compatible office that numbers its members otherwise is asked.
struct ComMember {
  DISPID id;
  const char* object;
  const char* name;
};

// Initialises COM (single-threaded apartment) on the constructing thread and uninitialises it when done.
class ComApartment {
 public:
  ComApartment() : status_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComApartment() {
    if (SUCCEEDED(status_)) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  HRESULT status_;
};

// Ends a process when a call has been running longer than the bound.
class CallWatchdog {
 public:
  CallWatchdog(HANDLE process, int timeoutMs);
  ~CallWatchdog();
  void Arm();
  // True when the watchdog ended the process during the call just finished.
  bool Disarm();

 private:
  void Watch();

  HANDLE process_;
  std::chrono::milliseconds timeout_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool armed_ = false;
  bool fired_ = false;
  bool stopping_ = false;
  std::chrono::steady_clock::time_point deadline_;
  std::thread thread_;
};

// Installs, for its lifetime, a message filter on the thread: a call that Office rejects because it is
// busy (a modal dialog, for instance) is retried until the bound has passed, then abandoned.
class MessageFilterRegistration {
 public:
  explicit MessageFilterRegistration(int timeoutMs);
  ~MessageFilterRegistration();
  MessageFilterRegistration(const MessageFilterRegistration&) = delete;
  MessageFilterRegistration& operator=(const MessageFilterRegistration&) = delete;

 private:
  IMessageFilter* filter_ = nullptr;
  IMessageFilter* previous_ = nullptr;
};

class ComOfficeInstance {
 public:
  // An instance of the program behind the first of the options' ProgIDs that is registered; nullptr when
  // none is, or when that program cannot be created.
  static std::shared_ptr<ComOfficeInstance> Start(const ComOfficeOptions& options);
  explicit ComOfficeInstance(const ComOfficeOptions& options);
  ~ComOfficeInstance();
  ComOfficeInstance(const ComOfficeInstance&) = delete;
  ComOfficeInstance& operator=(const ComOfficeInstance&) = delete;

  AutomationObject& Application() { return application_; }

  // Runs one call into this instance within the bound; a failing call raises AutomationError with the
  // office's reason. Once the instance has ended (quit, or ended by the watchdog) it raises AutomationError
  // without calling.
  void Call(const std::function<void()>& call);
  // Runs `call` on `object` with the identifier of `member`, as above. When the office does not know that
  // identifier, `object` is asked for the member by name once, and the office's own identifier serves
  // this and every later call of the member.
  void Call(AutomationObject& object, const ComMember& member, const std::function<void(DISPID)>& call);

  // Drops `object` within the bound (releasing a reference calls into Office); never throws.
  void ReleaseObject(AutomationObject& object);

  // Ends the instance: runs `quit` (which calls the program's own Quit through Call) when the instance is
  // the session's own, drops
  // the application object, then waits for the process to end and kills it if it does not. Later calls
  // raise AutomationError. Safe to repeat; never throws.
  void End(const std::function<void(AutomationObject&)>& quit);

 private:
  bool Create(const std::string& progId, const CLSID& classId);

  ComApartment apartment_;
  MessageFilterRegistration filter_;
  int timeoutMs_;
  AutomationObject application_;
  HANDLE process_ = nullptr;  // the session's own Office process, or null
  std::unique_ptr<CallWatchdog> watchdog_;
  bool ended_ = false;
  std::unordered_map<const ComMember*, DISPID> idsByName_;
};
