#include "automation/uno/office_instance.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/document/XTypeDetection.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XLoadable.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/io/IOException.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <filesystem>
#include <fstream>
#include <random>
#include <rtl/bootstrap.hxx>
#include <sstream>

#include "automation/uno/uno_text.h"
#include "base/diagnostics.h"
#include "platform/broken_pipe.h"
#include "platform/files.h"
#include "platform/office_process.h"
#include "platform/process.h"

using office::uno::Reference;
using office::uno::UNO_QUERY;
using office::uno::UNO_QUERY_THROW;

namespace {

const std::string kProgramFolder = LIBREOFFICE_PROGRAM;
constexpr int kNewProfileExit = 81;  // the office made its profile and wants to be started again
constexpr int kEndMilliseconds = 1500;  // the longest a crashing office may take to be gone
// An office ends some 80 ms after terminate, unless its shutdown waits out an idle worker thread of its
// own (up to 2 s, a race inside the office) or it dropped the connection and never ends.
constexpr int kQuitMilliseconds = 300;

// The client's own component context, made once per program and never destroyed: the UNO runtime cannot
// be torn down safely while a program ends. It must know the office's types, or the first remote call
// crashes in the bridge.
Reference<office::uno::XComponentContext> ClientContext() {
  static auto* context = [] {
    rtl::Bootstrap::set("URE_BOOTSTRAP", Utf8ToOUString("vnd.sun.star.pathname:" + kProgramFolder + "/fundamentalrc"));
    return new Reference<office::uno::XComponentContext>(cppu::defaultBootstrap_InitialComponentContext());
  }();
  return *context;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text between `before` (searched from `after`) and `end`, or empty.
std::string Between(const std::string& text, const std::string& after, const std::string& before,
                    const std::string& end) {
  size_t start = text.find(before, text.find(after) == std::string::npos ? text.size() : text.find(after));
  if (start == std::string::npos) return std::string();
  start += before.size();
  size_t stop = text.find(end, start);
  return stop == std::string::npos ? std::string() : text.substr(start, stop - start);
}

// A private profile made ready for a quick start. The office runs its graphics self-tests on the first
// start of every version, and restarts itself once after creating a new profile; a profile that already
// names the installed version (in the configuration) and build (beside the extensions) does neither: a
// cold start drops from seconds to a fraction of one. Documents are read in the locale of Chinese Word
// and Excel whatever the locale the program runs in: the built-in date and number formats of a workbook
// and the default language of text follow it.
void SeedProfile(const std::string& profile) {
  std::filesystem::create_directories(profile + "/user/extensions");
  std::filesystem::create_directories(profile + "/tmp");  // the office's own temporary files
  std::string version = Between(FileText(kProgramFolder + "/../share/registry/main.xcd"),
                                "<prop oor:name=\"ooSetupVersion\">", "<value>", "</value>");
  std::string build = Between(FileText(kProgramFolder + "/versionrc"), "[Version]", "buildid=", "\n");
  std::ofstream(profile + "/user/extensions/buildid") << build;
  std::ofstream(profile + "/user/registrymodifications.xcu")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
         "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
         "<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" oor:op=\"fuse\">"
         "<value>"
      << version
      << "</value></prop></item>\n"
         "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop oor:name=\"ooSetupSystemLocale\" oor:op=\"fuse\">"
         "<value>zh-CN</value></prop></item>\n"
         "<item oor:path=\"/org.openoffice.Office.Linguistic/General\"><prop oor:name=\"DefaultLocale\" "
         "oor:op=\"fuse\"><value>zh-CN</value></prop></item>\n"
         "<item oor:path=\"/org.openoffice.Office.Linguistic/General\"><prop oor:name=\"DefaultLocale_CJK\" "
         "oor:op=\"fuse\"><value>zh-CN</value></prop></item>\n"
         "<item oor:path=\"/org.openoffice.Office.Recovery/AutoSave\"><prop oor:name=\"Enabled\" oor:op=\"fuse\">"
         "<value>false</value></prop></item>\n"
         "</oor:items>\n";
}

std::string UniquePipeName() {
  static std::atomic<int> counter{0};
  std::random_device random;
  return "examhost_" + std::to_string(random()) + "_" + std::to_string(counter++);
}

// An office killed while it listens on pipe `name` leaves the pipe's socket file behind in /tmp, named
// after the user and the pipe.
void RemoveLeftoverPipe(const std::string& name) {
  std::error_code ignored;
  std::filesystem::remove("/tmp/OSL_PIPE_" + CurrentUserId() + "_" + name, ignored);
}

void ReportStartFailure(const std::string& why) { Diagnose("the office could not be started: " + why); }

office::beans::PropertyValue Property(const char* name, const office::uno::Any& value) {
  office::beans::PropertyValue property;
  property.Name = rtl::OUString::createFromAscii(name);
  property.Value = value;
  return property;
}

using PropertyValues = office::uno::Sequence<office::beans::PropertyValue>;

// `args` with `more` after them.
PropertyValues With(PropertyValues args, std::initializer_list<office::beans::PropertyValue> more) {
  sal_Int32 size = args.getLength();
  args.realloc(size + static_cast<sal_Int32>(more.size()));
  std::copy(more.begin(), more.end(), args.getArray() + size);
  return args;
}

PropertyValues PropertyList(std::initializer_list<office::beans::PropertyValue> list) { return With({}, list); }

// The value of `name` among `properties`, or an empty text.
rtl::OUString TextOf(const PropertyValues& properties, const char* name) {
  rtl::OUString value;
  for (const office::beans::PropertyValue& property : properties)
    if (property.Name.equalsAscii(name)) property.Value >>= value;
  return value;
}

void CloseDocument(const Reference<office::lang::XComponent>& document) {
  Reference<office::util::XCloseable> closeable(document, UNO_QUERY);
  if (closeable.is())
    closeable->close(true);
  else
    document->dispose();
}

}  // namespace

std::unique_ptr<OfficeInstance> OfficeInstance::Start(const OfficeOptions& options) {
  // The connection to an office that has ended or is ending (a release of a reference sent while it
  // quits) must fail as a write, not end the program that uses this backend.
  IgnoreBrokenPipes();
  OsResult<std::string> profile = CreatePrivateFolder("examhost-office");
  if (!profile) {
    ReportStartFailure("no folder for its profile: " + profile.error().message());
    return nullptr;
  }
  std::unique_ptr<OfficeInstance> instance(new OfficeInstance(options, *profile));
  if (!instance->Launch()) return nullptr;  // the destructor cleans up
  // An office that was started but stalls or fails on its way up fails the scorer call that needs it.
  if (!instance->Connect()) throw AutomationError("the office did not start in time and was ended");
  return instance;
}

OfficeInstance::OfficeInstance(const OfficeOptions& options, std::string profile)
    : options_(options), profile_(std::move(profile)), pipe_(UniquePipeName()) {
  SeedProfile(profile_);
  watchdog_ = std::thread([this] { Watch(); });
}

OfficeInstance::~OfficeInstance() {
  Shutdown();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  watchdog_.join();
  RemoveFolderTree(profile_);
}

bool OfficeInstance::Launch() {
  std::vector<std::string> arguments{
      "-env:UserInstallation=" + Utf8FileUrl(profile_),
      "--headless", "--invisible", "--nocrashreport", "--nodefault", "--nofirststartwizard", "--nologo",
      "--norestore", "--nolockcheck", "--accept=pipe,name=" + pipe_ + ";urp;StarOffice.ComponentContext"};
  std::string program = kProgramFolder + "/soffice.bin";
  OsResult<int> started = StartOfficeProcess(program, arguments, profile_ + "/tmp");
  if (!started) ReportStartFailure(program + ": " + started.error().message());
  std::lock_guard<std::mutex> lock(mutex_);
  pid_ = started ? *started : -1;
  return pid_ >= 0;
}

bool OfficeInstance::Connect() {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.startMilliseconds);
  rtl::OUString url = Utf8ToOUString("uno:pipe,name=" + pipe_ + ";urp;StarOffice.ComponentContext");
  // The handshake with a fresh office can hang as any call can: the watchdog ends the office at the
  // start's deadline, which makes a pending handshake fail.
  ArmUntil(deadline);
  try {
    Reference<office::bridge::XUnoUrlResolver> resolver = office::bridge::UnoUrlResolver::create(ClientContext());
    bool restarted = false;
    while (std::chrono::steady_clock::now() < deadline) {
      int exitCode = 0;
      if (!OfficeProcessRunning(pid_, exitCode)) {
        // A brand-new profile makes the office exit once after creating it; the second start serves.
        if (exitCode != kNewProfileExit || restarted || !Launch()) return false;
        restarted = true;
        continue;
      }
      try {
        context_.set(resolver->resolve(url), UNO_QUERY_THROW);
        desktop_ = office::frame::Desktop::create(context_);
        Disarm();
        return true;
      } catch (const office::connection::NoConnectException&) {
        // A refused connection costs next to nothing: trying often finds the office up sooner.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
  } catch (const office::uno::Exception&) {
  }
  Disarm();
  return false;
}

void OfficeInstance::Shutdown() {
  if (pid_ < 0) return;
  try {
    CloseDocuments();
    Guarded([&] {
      if (desktop_.is()) desktop_->terminate();
    });
  } catch (const AutomationError&) {
    // the office is gone or broken, or it dropped the connection while ending: it is killed below
  }
  documents_.clear();
  desktop_.clear();
  context_.clear();
  // Nothing of the office is needed any more and its profile is removed next: one slow to end is killed.
  if (!WaitForOfficeProcess(pid_, kQuitMilliseconds)) KillOfficeProcess(pid_);
  RemoveLeftoverPipe(pipe_);
  std::lock_guard<std::mutex> lock(mutex_);
  pid_ = -1;
}

std::string FilterOf(const Reference<office::lang::XComponent>& document) {
  Reference<office::frame::XModel> model(document, UNO_QUERY);
  if (!model.is()) return std::string();
  return OUStringToUtf8(TextOf(model->getArgs(), "FilterName"));
}

// The import filter opening the file in a window would choose: the office detects its type the same way.
// An empty file has nothing to detect: it is an empty document of the type its name gives.
rtl::OUString OfficeInstance::DetectFilter(const rtl::OUString& url, bool empty) {
  Reference<office::document::XTypeDetection> detection(Create("com.sun.star.document.TypeDetection", {}),
                                                        UNO_QUERY_THROW);
  PropertyValues descriptor = PropertyList({Property("URL", office::uno::Any(url))});
  rtl::OUString type = empty ? detection->queryTypeByURL(url) : detection->queryTypeByDescriptor(descriptor, true);
  rtl::OUString filter = TextOf(descriptor, "FilterName");
  if (!filter.isEmpty() || type.isEmpty()) return filter;
  PropertyValues typeProperties;
  Reference<office::container::XNameAccess>(detection, UNO_QUERY_THROW)->getByName(type) >>= typeProperties;
  return TextOf(typeProperties, "PreferredFilter");
}

// An empty model of the document service that `filter` loads into; nullptr for no such filter.
Reference<office::frame::XLoadable> OfficeInstance::ModelFor(const rtl::OUString& filter) {
  Reference<office::container::XNameAccess> filters(Create("com.sun.star.document.FilterFactory", {}),
                                                    UNO_QUERY_THROW);
  PropertyValues filterProperties;
  if (filter.isEmpty() || !filters->hasByName(filter) || !(filters->getByName(filter) >>= filterProperties))
    return nullptr;
  std::string service = OUStringToUtf8(TextOf(filterProperties, "DocumentService"));
  return Reference<office::frame::XLoadable>(Create(service.c_str(), {}), UNO_QUERY);
}

// Loads a document into a model only, as opening it in a window would but without the window.
Reference<office::lang::XComponent> OfficeInstance::LoadModel(const rtl::OUString& url, bool empty,
                                                             const PropertyValues& args) {
  rtl::OUString filter = DetectFilter(url, empty);
  Reference<office::frame::XLoadable> model = ModelFor(filter);
  if (!model.is()) return nullptr;
  Reference<office::lang::XComponent> document(model, UNO_QUERY_THROW);
  try {
    model->load(With(args, {Property("URL", office::uno::Any(url)), Property("FilterName", office::uno::Any(filter))}));
  } catch (const office::io::IOException&) {
    CloseDocument(document);
    return nullptr;  // the filter cannot read the file
  }
  return document;
}

void OfficeInstance::WarmUp(std::string_view document, const char* extension) {
  std::string path = profile_ + "/warm-up" + extension;
  if (!(std::ofstream(path, std::ios::binary) << document)) throw AutomationError("cannot write " + path);
  Guarded([&] {
    Reference<office::lang::XComponent> loaded = LoadModel(Utf8ToOUString(Utf8FileUrl(path)), false, {});
    if (!loaded.is()) throw AutomationError("the office cannot open the document " + path);
    CloseDocument(loaded);
  });
}

Reference<office::lang::XComponent> OfficeInstance::Load(const std::string& path,
                                                         const std::vector<std::string_view>& acceptedFilters) {
  std::string native = NativePath(path);
  std::string extension = std::filesystem::path(native).extension().string();
  std::string copy = profile_ + "/document" + std::to_string(++copies_) + extension;
  std::error_code error;
  if (std::filesystem::is_directory(native, error) ||
      !std::filesystem::copy_file(native, copy, std::filesystem::copy_options::overwrite_existing, error))
    throw AutomationError("cannot read the document " + path);
  std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, error);

  Reference<office::lang::XComponent> document = Guarded([&] {
    PropertyValues args = PropertyList(
        {Property("ReadOnly", office::uno::Any(true)),
         Property("MacroExecutionMode", office::uno::Any(office::document::MacroExecMode::NEVER_EXECUTE)),
         Property("UpdateDocMode", office::uno::Any(office::document::UpdateDocMode::NO_UPDATE))});
    return LoadModel(Utf8ToOUString(Utf8FileUrl(copy)), std::filesystem::file_size(copy, error) == 0, args);
  });
  if (!document.is()) throw AutomationError("the office cannot open the document " + path);
  documents_.push_back(document);
  std::string filter = Guarded([&] { return FilterOf(document); });
  for (std::string_view accepted : acceptedFilters)
    if (filter.rfind(accepted, 0) == 0) return document;
  throw AutomationError("not a document of the expected kind (" + filter + "): " + path);
}

Reference<office::uno::XInterface> OfficeInstance::Create(const char* service,
                                                         const office::uno::Sequence<office::uno::Any>& arguments) {
  return context_->getServiceManager()->createInstanceWithArgumentsAndContext(rtl::OUString::createFromAscii(service),
                                                                              arguments, context_);
}

void OfficeInstance::Close(const Reference<office::lang::XComponent>& closing) {
  Reference<office::lang::XComponent> document = closing;  // `closing` may be an element of documents_
  auto found = std::find(documents_.begin(), documents_.end(), document);
  if (found == documents_.end()) return;
  documents_.erase(found);
  Guarded([&] { CloseDocument(document); });
}

void OfficeInstance::CloseDocuments() {
  while (!documents_.empty()) Close(documents_.back());
}

void OfficeInstance::Arm() {
  ArmUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.callMilliseconds));
}

void OfficeInstance::ArmUntil(std::chrono::steady_clock::time_point deadline) {
  std::lock_guard<std::mutex> lock(mutex_);
  armed_ = true;
  deadline_ = deadline;
  wake_.notify_all();
}

void OfficeInstance::Disarm() {
  std::lock_guard<std::mutex> lock(mutex_);
  armed_ = false;
}

// A call that outlives its deadline means a hung office: killing it makes the pending call fail at once.
void OfficeInstance::Watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    if (!armed_) {
      wake_.wait(lock);
      continue;
    }
    if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ &&
        std::chrono::steady_clock::now() >= deadline_ && pid_ >= 0) {
      hung_ = true;
      armed_ = false;
      KillOfficeProcess(pid_);
    }
  }
}

AutomationError OfficeInstance::Failure(const rtl::OUString& message, bool connectionLost) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (hung_) return AutomationError("the office did not answer in time and was ended");
  // A crashed office drops the connection a moment before the process is gone.
  if (pid_ >= 0 && connectionLost && WaitForOfficeProcess(pid_, kEndMilliseconds))
    return AutomationError("the office process ended");
  return AutomationError("office call failed: " + OUStringToUtf8(message));
}
