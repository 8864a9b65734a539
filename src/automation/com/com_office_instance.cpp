/*
 * Starts an Office program, bounds the time of each call to it and makes sure it ends. Start
 * creates the instance, and Create tries to identify its process so that a watchdog thread can
 * kill it when a call overruns. Calls pass through Call, which arms the watchdog, runs the call,
 * disarms it and turns failures into AutomationError. Once ended_ is set, further calls are
 * refused. End quits, releases, waits and if necessary kills, in that order.
 */
#include "automation/com/com_office_instance.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "automation/automation_error.h"
#include "platform/win32/com_unknown.h"
#include "platform/codepage.h"
#include "platform/process.h"

namespace {

// How long a rejected call waits before it is retried.
constexpr DWORD kRetryDelayMs = 100;

// COM consults this filter on the thread that registered it, while that thread's outgoing calls
// are rejected or pending.
class BoundedMessageFilter : public ComUnknown<IMessageFilter> {
 public:
  explicit BoundedMessageFilter(DWORD timeoutMs) : ComUnknown(IID_IMessageFilter), timeoutMs_(timeoutMs) {}

  DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
    return SERVERCALL_ISHANDLED;
  }
  // Office answers "retry later" while it is busy; give up (-1 cancels the call) once the bound has passed.
  DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD elapsedMs, DWORD rejectType) override {
    // COM waits before retrying for values of 100 and above; smaller ones mean an immediate retry.
    // With a bound of 30000 ms, a rejection at 29900 is retried and one at 30000 cancels the call.
    if (rejectType == SERVERCALL_RETRYLATER && elapsedMs < timeoutMs_) return kRetryDelayMs;
    return static_cast<DWORD>(-1);
  }
  // Keeps waiting for the reply; a call that was accepted but hangs is bounded by the watchdog,
  // not by this filter.
  DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override { return PENDINGMSG_WAITDEFPROCESS; }

 private:
  DWORD timeoutMs_;
};

// The image name of the local server registered for `classId` ("WINWORD.EXE"), empty when there is none.
std::string LocalServerImage(const CLSID& classId) {
  wchar_t text[64];
  if (!StringFromGUID2(classId, text, 64)) return std::string();
  std::string key = "CLSID\\" + Utf16ToAnsi(reinterpret_cast<const char16_t*>(text)) + "\\LocalServer32";
  char command[1024] = {};
  DWORD size = sizeof command;
  if (RegGetValueA(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr,
                   command, &size) != ERROR_SUCCESS)
    return std::string();
  // The program is everything up to ".exe", quoted or not; arguments may follow.
  std::string line = command;
  line.erase(std::remove(line.begin(), line.end(), '"'), line.end());
  // Lowercasing keeps the length, so a position found in the copy also fits line.
  // "C:\Office\WINWORD.EXE" /x becomes WINWORD.EXE.
  std::string lower = line;
  CharLowerBuffA(lower.data(), static_cast<DWORD>(lower.size()));
  size_t end = lower.find(".exe");
  if (end == std::string::npos) return std::string();
  line.resize(end + 4);
  size_t slash = line.find_last_of("\\/");
  return slash == std::string::npos ? line : line.substr(slash + 1);
}

std::set<int> ProcessIds(const std::string& image) {
  std::set<int> ids;
  if (image.empty()) return ids;
  for (const ProcessEntry& entry : FindProcessesByImage(image)) ids.insert(entry.id);
  return ids;
}

}  // namespace

MessageFilterRegistration::MessageFilterRegistration(int timeoutMs)
    : filter_(new BoundedMessageFilter(static_cast<DWORD>(timeoutMs))) {
  if (FAILED(CoRegisterMessageFilter(filter_, &previous_))) previous_ = nullptr;
}

MessageFilterRegistration::~MessageFilterRegistration() {
  // The earlier filter goes back first, so COM no longer uses ours when it is released. This must
  // run on the registering thread, since filters belong to a thread.
  CoRegisterMessageFilter(previous_, nullptr);
  if (previous_) previous_->Release();
  filter_->Release();
}

// The thread starts inside this initializer list, so whatever Watch reads must be declared ahead
// of thread_.
CallWatchdog::CallWatchdog(HANDLE process, int timeoutMs)
    : process_(process), timeout_(timeoutMs), thread_([this] { Watch(); }) {}

CallWatchdog::~CallWatchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void CallWatchdog::Arm() {
  {
    std::lock_guard lock(mutex_);
    armed_ = true;
    // Clears the result of an earlier call, so that Disarm reports on this one alone.
    fired_ = false;
    deadline_ = std::chrono::steady_clock::now() + timeout_;
  }
  changed_.notify_all();
}

// Returns whether the process was killed since the last Arm. The thread is not woken: if it
// reaches the old deadline, it finds armed_ false and does nothing.
bool CallWatchdog::Disarm() {
  std::lock_guard lock(mutex_);
  armed_ = false;
  return fired_;
}

// Sleeps without limit while disarmed and until the deadline while armed. Both flags and the clock
// are tested again after a timeout, because the call may have finished, or a new one set a later
// deadline, before the lock was regained.
void CallWatchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!armed_) {
      changed_.wait(lock);
    } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ &&
               std::chrono::steady_clock::now() >= deadline_) {
      // Ending the process makes the pending call fail at once.
      TerminateProcess(process_, 1);
      fired_ = true;
      armed_ = false;
    }
  }
}

ComOfficeInstance::ComOfficeInstance(const ComOfficeOptions& options)
    : filter_(options.callTimeoutMs), timeoutMs_(options.callTimeoutMs) {}

std::shared_ptr<ComOfficeInstance> ComOfficeInstance::Start(const ComOfficeOptions& options) {
  for (const std::string& progId : options.progIds) {
    CLSID classId;
    std::u16string wide = AnsiToUtf16(progId);
    if (FAILED(CLSIDFromProgID(reinterpret_cast<const wchar_t*>(wide.c_str()), &classId))) continue;
    auto instance = std::make_shared<ComOfficeInstance>(options);
    // Only an unregistered ProgID leads to the next one; a registered program that cannot be
    // created ends the search.
    if (!instance->Create(progId, classId)) return nullptr;
    return instance;
  }
  return nullptr;
}

bool ComOfficeInstance::Create(const std::string& progId, const CLSID& classId) {
  std::string image = LocalServerImage(classId);
  // Process ids are taken before and after creation, and the difference shows what was started.
  // With no new process or several, none is picked, so there is no watchdog and End kills nothing.
  std::set<int> before = ProcessIds(image);
  if (!application_.CreateFromProgId(progId.c_str())) return false;
  std::set<int> started;
  for (int id : ProcessIds(image))
    if (!before.count(id)) started.insert(id);
  // Exactly one new process of the server's image is the one that serves this session.
  if (started.size() == 1) {
    // End needs SYNCHRONIZE to wait for the exit; killing the process needs PROCESS_TERMINATE.
    process_ = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, static_cast<DWORD>(*started.begin()));
  }
  if (process_) watchdog_ = std::make_unique<CallWatchdog>(process_, timeoutMs_);
  return true;
}

ComOfficeInstance::~ComOfficeInstance() {
  End(nullptr);
  if (process_) CloseHandle(process_);
}

void ComOfficeInstance::Call(const std::function<void()>& call) {
  if (ended_) throw AutomationError("the Office instance has ended");
  if (watchdog_) watchdog_->Arm();
  // The failure is held back until the watchdog is disarmed, since a kill makes the pending call
  // fail with an error that hides the timeout. If the call succeeded although the watchdog fired,
  // nothing is thrown, but the next call is refused.
  std::optional<std::string> failure;
  try {
    call();
  } catch (const DispatchError& error) {
    failure = error.what();
  } catch (const AutomationError& error) {
    failure = error.what();
  }
  if (watchdog_ && watchdog_->Disarm()) {
    ended_ = true;
    if (failure) failure = "Office did not answer within " + std::to_string(timeoutMs_) + " ms and was ended";
  }
  if (failure) throw AutomationError(*failure);
}

void ComOfficeInstance::Call(AutomationObject& object, const ComMember& member,
                             const std::function<void(DISPID)>& call) {
  Call([&] {
    auto named = idsByName_.find(&member);
    DISPID id = named == idsByName_.end() ? member.id : named->second;
    try {
      call(id);
    } catch (const DispatchError& error) {
      // Only an unknown member is looked up by name, and only while no looked-up number is in use.
      // The retry runs inside the same armed call, so both attempts share one time limit.
      if (error.Status() != DISP_E_MEMBERNOTFOUND || named != idsByName_.end()) throw;
      std::optional<DISPID> own = object.IdOfName(member.name);
      if (!own || *own == id) throw;
      // The key is the member's address, so callers must pass the lasting k<Member> constants, not
      // temporaries.
      idsByName_[&member] = *own;
      call(*own);
    }
  });
}

// Runs from destructors, so a failed or timed-out release is swallowed instead of thrown.
void ComOfficeInstance::ReleaseObject(AutomationObject& object) {
  if (!ended_) {
    try {
      Call([&] { object.Release(); });
    } catch (const AutomationError&) {
    }
  }
  object.Release();
}

// Can be called again: the quit and release steps are then skipped, and the wait returns at once
// for a process that has exited.
void ComOfficeInstance::End(const std::function<void(AutomationObject&)>& quit) {
  if (!ended_) {
    try {
      if (process_ && quit) quit(application_);
    } catch (const AutomationError&) {
      // A failing Quit still ends with the process killed below.
    }
    // Has to come before ended_ is set, because Call refuses to run afterwards and the release
    // would go unbounded.
    ReleaseObject(application_);
    ended_ = true;
  }
  application_.Release();
  // The process gets one full call timeout to exit by itself, and after a kill the wait is bounded
  // by the same time again.
  if (process_ && WaitForSingleObject(process_, static_cast<DWORD>(timeoutMs_)) != WAIT_OBJECT_0) {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, static_cast<DWORD>(timeoutMs_));
  }
  // The watchdog uses process_, so its thread must be gone before the destructor closes that
  // handle.
  watchdog_.reset();
}
