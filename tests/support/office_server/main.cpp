// The test automation server: an out-of-process COM server that stands in for Word and Excel under the
// class identifiers of "Word.Application" and "Excel.Application", answering their dispatch identifiers
// from the in-memory Office model; or for a compatible office suite under its own ProgIDs.
//
//   office_test_server --register FOLDER [--compatible]
//                                           registers it for this user's Wine prefix (ProgID, CLSID,
//                                           LocalServer32 with --control FOLDER), under Office's ProgIDs or
//                                           under the compatible suite's
//   office_test_server --unregister        removes what --register wrote
//   office_test_server --control FOLDER -Embedding
//                                           what COM starts: serves one application object, then ends
//
// FOLDER holds what the test wrote: word.model and excel.model (automation/model/model_file.h); optionally
// misbehave, "crash N" or "stall N": crash or hang when member N is called; optionally renumber, "N": every
// member answers to its Office number plus N (and by name); optionally record, not empty: the server then
// appends every call it answers to the file calls.
#include <windows.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "automation/excel_session.h"
#include "automation/model/model_file.h"
#include "automation/word_session.h"
#include "office_objects.h"

namespace {

struct ServedClass {
  const char* progId;
  const char* classId;
  bool word;
};
constexpr ServedClass kOffice[] = {{"Word.Application", "{000209FF-0000-0000-C000-000000000046}", true},
                                   {"Excel.Application", "{00024500-0000-0000-C000-000000000046}", false}};
constexpr ServedClass kCompatible[] = {{"KWPS.Application", "{6D0CB2A1-3E5F-4B7C-9A21-5E0F4D3C2B10}", true},
                                       {"KET.Application", "{6D0CB2A2-3E5F-4B7C-9A21-5E0F4D3C2B10}", false}};

CLSID ClassIdOf(const ServedClass& served) {
  wchar_t text[64] = {};
  MultiByteToWideChar(CP_ACP, 0, served.classId, -1, text, 64);
  CLSID id{};
  CLSIDFromString(text, &id);
  return id;
}

// Ends the server when no application was asked for within this time.
constexpr UINT kIdleLimitMs = 60000;

std::string controlFolder;
bool applicationCreated = false;
DWORD registrations[4] = {};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void RevokeClasses() {
  for (DWORD& cookie : registrations) {
    if (cookie) CoRevokeClassObject(cookie);
    cookie = 0;
  }
}

IDispatch* CreateApplication(bool word) {
  if (word) {
    static WordModel model;
    ModelFile::LoadWord(ReadFile(controlFolder + "\\word.model"), model);
    return ServeWordApplication(std::shared_ptr<WordSession>(model.Starter()()));
  }
  auto office = std::make_shared<ExcelModelOffice>();
  ModelFile::LoadExcel(ReadFile(controlFolder + "\\excel.model"), *office);
  return ServeExcelApplication(std::shared_ptr<ExcelSession>(ModelExcelStarter(office)()));
}

// Serves one application object per process, as an Office started for automation does.
class ApplicationFactory : public IClassFactory {
 public:
  explicit ApplicationFactory(bool word) : word_(word) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (id == IID_IUnknown || id == IID_IClassFactory) {
      *object = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID id, void** object) override {
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    if (applicationCreated) return CO_E_SERVER_STOPPING;
    IDispatch* application = nullptr;
    try {
      application = CreateApplication(word_);
    } catch (const std::exception& error) {
      std::cerr << "office_test_server: " << error.what() << "\n";
      return E_FAIL;
    }
    applicationCreated = true;
    RevokeClasses();
    HRESULT status = application->QueryInterface(id, object);
    application->Release();
    return status;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  bool word_;
};

bool SetKey(const std::string& key, const std::string& value) {
  return RegSetKeyValueA(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(),
                         static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

int Register(const std::string& folder, bool compatible) {
  char exe[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string command;
  command.append("\"").append(exe).append("\" --control \"").append(folder).append("\"");
  const ServedClass* classes = compatible ? kCompatible : kOffice;
  for (int i = 0; i < 2; ++i) {
    const ServedClass& served = classes[i];
    std::string classKey = std::string("CLSID\\") + served.classId;
    if (!SetKey(std::string(served.progId) + "\\CLSID", served.classId) || !SetKey(classKey, served.progId) ||
        !SetKey(classKey + "\\LocalServer32", command))
      return 1;
  }
  return 0;
}

int Unregister() {
  for (const auto& classes : {kOffice, kCompatible}) {
    for (int i = 0; i < 2; ++i) {
      RegDeleteTreeA(HKEY_CLASSES_ROOT, classes[i].progId);
      RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + classes[i].classId).c_str());
    }
  }
  return 0;
}

void ReadMisbehaviour() {
  std::istringstream in(ReadFile(controlFolder + "\\misbehave"));
  std::string kind;
  long member = 0;
  if (!(in >> kind >> member)) return;
  SetMisbehaviour({kind == "crash" ? Misbehaviour::kCrash : Misbehaviour::kStall, static_cast<DISPID>(member)});
}

void StartRecordingWhenAsked() {
  if (!ReadFile(controlFolder + "\\record").empty()) RecordCallsIn(controlFolder + "\\calls");
}

void ReadRenumbering() {
  std::istringstream in(ReadFile(controlFolder + "\\renumber"));
  long offset = 0;
  if (in >> offset) SetRenumbering(static_cast<DISPID>(offset));
}

void CALLBACK EndWhenIdle(HWND, UINT, UINT_PTR, DWORD) {
  if (!applicationCreated) PostQuitMessage(0);
}

int Serve() {
  ReadMisbehaviour();
  ReadRenumbering();
  StartRecordingWhenAsked();
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  static ApplicationFactory wordFactory(true);
  static ApplicationFactory excelFactory(false);
  DWORD* registration = registrations;
  for (const auto& classes : {kOffice, kCompatible}) {
    for (int i = 0; i < 2; ++i) {
      CoRegisterClassObject(ClassIdOf(classes[i]), classes[i].word ? &wordFactory : &excelFactory,
                            CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, registration++);
    }
  }
  SetTimer(nullptr, 0, kIdleLimitMs, EndWhenIdle);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  RevokeClasses();
  CoUninitialize();
  return 0;
}

}  // namespace

void ApplicationQuit() { PostQuitMessage(0); }

int main(int argc, char** argv) {
  std::string option = argc > 1 ? argv[1] : "";
  if (option == "--register" && argc > 2) return Register(argv[2], argc > 3 && std::string(argv[3]) == "--compatible");
  if (option == "--unregister") return Unregister();
  if (option == "--control" && argc > 2) {
    controlFolder = argv[2];
    return Serve();
  }
  std::cerr << "usage: office_test_server --register FOLDER [--compatible] | --unregister | --control FOLDER -Embedding\n";
  return 2;
}
