// The test automation server: an out-of-process COM server that stands in for Word and Excel under the
// class identifiers of "Word.Application" and "Excel.Application", answering their dispatch identifiers
// from the in-memory Office model.
//
//   office_test_server --register FOLDER   registers it for this user's Wine prefix (ProgID, CLSID,
//                                           LocalServer32 with --control FOLDER)
//   office_test_server --unregister        removes what --register wrote
//   office_test_server --control FOLDER -Embedding
//                                           what COM starts: serves one application object, then ends
//
// FOLDER holds what the test wrote: word.model and excel.model (automation/model/model_file.h) and
// optionally misbehave, "crash N" or "stall N": crash or hang when member N is called.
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
};
constexpr ServedClass kWord{"Word.Application", "{000209FF-0000-0000-C000-000000000046}"};
constexpr ServedClass kExcel{"Excel.Application", "{00024500-0000-0000-C000-000000000046}"};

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
DWORD registrations[2] = {};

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

int Register(const std::string& folder) {
  char exe[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string command;
  command.append("\"").append(exe).append("\" --control \"").append(folder).append("\"");
  for (const ServedClass& served : {kWord, kExcel}) {
    std::string classKey = std::string("CLSID\\") + served.classId;
    if (!SetKey(std::string(served.progId) + "\\CLSID", served.classId) || !SetKey(classKey, served.progId) ||
        !SetKey(classKey + "\\LocalServer32", command))
      return 1;
  }
  return 0;
}

int Unregister() {
  for (const ServedClass& served : {kWord, kExcel}) {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, served.progId);
    RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + served.classId).c_str());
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

void CALLBACK EndWhenIdle(HWND, UINT, UINT_PTR, DWORD) {
  if (!applicationCreated) PostQuitMessage(0);
}

int Serve() {
  ReadMisbehaviour();
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  static ApplicationFactory wordFactory(true);
  static ApplicationFactory excelFactory(false);
  CoRegisterClassObject(ClassIdOf(kWord), &wordFactory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &registrations[0]);
  CoRegisterClassObject(ClassIdOf(kExcel), &excelFactory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE,
                        &registrations[1]);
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
  if (option == "--register" && argc > 2) return Register(argv[2]);
  if (option == "--unregister") return Unregister();
  if (option == "--control" && argc > 2) {
    controlFolder = argv[2];
    return Serve();
  }
  std::cerr << "usage: office_test_server --register FOLDER | --unregister | --control FOLDER -Embedding\n";
  return 2;
}
