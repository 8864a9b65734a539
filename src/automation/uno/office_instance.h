#pragma once
// One private headless office for one scorer call: its own profile in a temporary folder, its own pipe,
// no window, no recovery. Every path ends it: the destructor closes the documents, asks the office to
// quit, kills it when it does not, and removes the profile. A watchdog bounds every wait on the office,
// its start and handshake included: an office that does not answer in time is killed, and the pending
// call fails with AutomationError, as does a call into an office process that has crashed.
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XLoadable.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "automation/automation_error.h"

namespace office = ::com::sun::star;

struct OfficeOptions {
  int startMilliseconds = 60000;  // spawn to connected, a loaded machine included
  int callMilliseconds = 30000;   // one call into the office, loading a document included
};

// The import filter the office opened `document` with ("MS Excel 97", "MS Word 97"...); empty when unknown.
std::string FilterOf(const office::uno::Reference<office::lang::XComponent>& document);

class OfficeInstance {
 public:
  // Nullptr when the office is not installed; AutomationError when it was started but did not come up
  // within startMilliseconds (its handshake included). Nothing is left running either way.
  static std::unique_ptr<OfficeInstance> Start(const OfficeOptions& options = {});
  ~OfficeInstance();
  OfficeInstance(const OfficeInstance&) = delete;
  OfficeInstance& operator=(const OfficeInstance&) = delete;

  // Loads a copy of the file (an inside path) read-only, without macros, so that the file itself is never
  // opened, locked or written. `acceptedFilters` are the prefixes of the import filter names that make the
  // file a document of the expected kind; any other file raises AutomationError. The document is loaded as
  // a model only: it has no window, no view and no page layout, whose making costs more than reading a
  // small document, and for a long text more than reading all of it.
  office::uno::Reference<office::lang::XComponent> Load(const std::string& path,
                                                        const std::vector<std::string_view>& acceptedFilters);

  // Closes one loaded document, or all of them, without saving.
  void Close(const office::uno::Reference<office::lang::XComponent>& document);
  void CloseDocuments();

  // Runs one call into the office under the watchdog; office exceptions become AutomationError.
  template <typename Call>
  auto Guarded(Call call) -> decltype(call()) {
    Arm();
    try {
      if constexpr (std::is_void_v<decltype(call())>) {
        call();
        Disarm();
      } else {
        auto result = call();
        Disarm();
        return result;
      }
    } catch (const office::lang::DisposedException& error) {
      Disarm();
      throw Failure(error.Message, true);
    } catch (const office::uno::Exception& error) {
      Disarm();
      throw Failure(error.Message, false);
    } catch (...) {
      Disarm();
      throw;
    }
  }

  // An instance of one of the office's services, made inside the office with `arguments`; call it inside
  // Guarded.
  office::uno::Reference<office::uno::XInterface> Create(const char* service,
                                                         const office::uno::Sequence<office::uno::Any>& arguments);

  // Readies the office for the first document of a kind it loads while nothing waits for it: `document`
  // (the bytes of an empty one of that kind, `extension` names its file) loaded and closed brings in what
  // a first load would otherwise wait for. AutomationError when the office fails meanwhile or cannot load
  // the document.
  void WarmUp(std::string_view document, const char* extension);

  int Pid() const { return pid_; }

 private:
  OfficeInstance(const OfficeOptions& options, std::string profile);
  bool Launch();
  rtl::OUString DetectFilter(const rtl::OUString& url, bool empty);
  office::uno::Reference<office::frame::XLoadable> ModelFor(const rtl::OUString& filter);
  office::uno::Reference<office::lang::XComponent> LoadModel(
      const rtl::OUString& url, bool empty, const office::uno::Sequence<office::beans::PropertyValue>& args);
  bool Connect();
  void Shutdown();
  void Arm();
  void ArmUntil(std::chrono::steady_clock::time_point deadline);
  void Disarm();
  void Watch();
  AutomationError Failure(const rtl::OUString& message, bool connectionLost);

  OfficeOptions options_;
  std::string profile_;
  std::string pipe_;
  int pid_ = -1;
  office::uno::Reference<office::uno::XComponentContext> context_;
  office::uno::Reference<office::frame::XDesktop2> desktop_;
  std::vector<office::uno::Reference<office::lang::XComponent>> documents_;
  int copies_ = 0;

  std::mutex mutex_;
  std::condition_variable wake_;
  bool armed_ = false;
  bool stopping_ = false;
  bool hung_ = false;
  std::chrono::steady_clock::time_point deadline_;
  std::thread watchdog_;
};
