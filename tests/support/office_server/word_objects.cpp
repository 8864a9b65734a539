// The Word objects of the test automation server, answering from the in-memory Word model.
#include "automation/word_session.h"
#include "office_objects.h"

namespace {

WORD_OBJECTS(SERVE_DECLARE)

Member ServeWholeStory(std::shared_ptr<WordSelection> s) {
  return [s](const CallArguments&, VARIANT&) { s->WholeStory(); };
}

// Add(Template, NewTemplate, DocumentType, Visible): the document is built on the template's path.
Member ServeAdd(std::shared_ptr<WordDocuments> d) {
  return [d](const CallArguments& arguments, VARIANT& result) {
    if (arguments.Count() != 4) throw AutomationError("Documents.Add takes four arguments");
    SetResult(result, Serve(std::shared_ptr(d->Add(arguments.Text(0)))));
  };
}

Member ServeQuit(std::shared_ptr<WordApplication>) {
  return [](const CallArguments&, VARIANT&) { ApplicationQuit(); };
}

// Settings the server takes and ignores; the call record shows them.
Member ServeAutomationSecurity(std::shared_ptr<WordApplication>) { return AcceptSetting(); }
Member ServeDisplayAlerts(std::shared_ptr<WordApplication>) { return AcceptSetting(); }

WORD_OBJECTS(SERVE_OBJECT)

}  // namespace

IDispatch* ServeWordApplication(std::shared_ptr<WordSession> word) { return Serve(std::shared_ptr<WordApplication>(word)); }
