// WordSession over Word's automation interface: every member is reached by its dispatch identifier.
#include <memory>

#include "automation/com/com_members.h"
#include "automation/com/com_office.h"
#include "automation/com/office_safety.h"
#include "automation/word_session.h"

namespace {

WORD_CHILD_OBJECTS(COM_CLASS)

// The variants of one call that takes its arguments by reference, cleared after the call.
struct ReferenceArguments {
  ~ReferenceArguments() {
    for (VARIANT& value : values) VariantClear(&value);
  }
  VARIANT values[4] = {};
};

void ComWordSelection::WholeStory() { object_.Call(kWholeStory, INVOKE_METHOD, VT_EMPTY, nullptr, ""); }

// Add(Template = path, NewTemplate = false, DocumentType = 0, Visible = empty).
std::unique_ptr<WordDocument> ComWordDocuments::Add(const std::string& path) {
  ReferenceArguments arguments;
  VARIANT* v = arguments.values;
  MakeTextVariant(v[0], path.c_str());
  v[1].vt = VT_BOOL;
  v[1].boolVal = VARIANT_FALSE;
  v[2].vt = VT_I4;
  v[2].lVal = 0;
  return std::make_unique<ComWordDocument>(
      object_.CallForObject(kAdd, INVOKE_METHOD, "LLLL", &v[0], &v[1], &v[2], &v[3]));
}

class ComWordSession : public WordSession {
 public:
  COM_MEMBER_CONSTANTS(WordApplication)
  // No macro runs and no alert shows in this instance.
  explicit ComWordSession(std::shared_ptr<ComOfficeInstance> instance) : instance_(std::move(instance)) {
    PutSetting(*instance_, kAutomationSecurity, ARG_INT_TEXT, MSO_AUTOMATION_SECURITY_FORCE_DISABLE);
    PutSetting(*instance_, kDisplayAlerts, ARG_INT_TEXT, 0);
  }
  // Quit(SaveChanges = false, OriginalFormat = empty, RouteDocument = empty): Word ends without saving.
  ~ComWordSession() override {
    instance_->End([this](AutomationObject& application) {
      ReferenceArguments arguments;
      VARIANT* v = arguments.values;
      v[0].vt = VT_BOOL;
      v[0].boolVal = VARIANT_FALSE;
      instance_->Call(application, kQuit, [&](DISPID id) {
        application.Invoke(id, INVOKE_METHOD, VT_EMPTY, nullptr, "LLL", &v[0], &v[1], &v[2]);
      });
    });
  }
  std::unique_ptr<WordDocuments> Documents() override {
    return std::make_unique<ComWordDocuments>(Application().ReadObject(kDocuments));
  }
  std::unique_ptr<WordSelection> Selection() override {
    return std::make_unique<ComWordSelection>(Application().ReadObject(kSelection));
  }

 private:
  // The session keeps no reference of its own, so ending the instance drops the last one.
  ComObject Application() { return ComObject(instance_, instance_->Application()); }

  std::shared_ptr<ComOfficeInstance> instance_;
};

}  // namespace

std::unique_ptr<WordSession> StartComWord(const ComOfficeOptions& options) {
  std::shared_ptr<ComOfficeInstance> instance = ComOfficeInstance::Start(options);
  if (!instance) return nullptr;
  return std::make_unique<ComWordSession>(std::move(instance));
}
