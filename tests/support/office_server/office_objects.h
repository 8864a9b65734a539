#pragma once
// The application objects of the test automation server over sessions of the in-memory Office model, and
// how the server's objects are expanded from the member lists: Serve(object) answers every member of the
// object's interface from the model. Members of the CALL and ID kinds are answered by hand-written
// Serve<Member>(object) functions, which decode their arguments.
#include <memory>

#include "automation/office_members.h"
#include "model_dispatch.h"

class WordSession;
class ExcelSession;

IDispatch* ServeWordApplication(std::shared_ptr<WordSession> word);
IDispatch* ServeExcelApplication(std::shared_ptr<ExcelSession> excel);

// Application.Quit: the server ends once the call has been answered.
void ApplicationQuit();

// A property the server lets the client set and otherwise ignores.
inline Member AcceptSetting() {
  return [](const CallArguments& arguments, VARIANT&) {
    if (arguments.Count() != 1) throw AutomationError("a setting takes one value");
  };
}

// A value as the office sends it: numbers and Booleans the model reports as its "mixed" value (cells that
// disagree, Word's wdUndefined) travel as Null, as Excel sends them; a reader takes Null for that value.
template <typename Number>
void SetValue(VARIANT& result, Number value) {
  if (value == static_cast<Number>(9999999)) return SetNull(result);
  SetResult(result, value);
}
inline void SetValue(VARIANT& result, const std::string& text) { SetResult(result, text); }
inline void SetBoolean(VARIANT& result, int value) {
  if (value == 9999999) return SetNull(result);
  SetResult(result, value != 0);
}
#define SERVE_SET_Int SetValue
#define SERVE_SET_Float SetValue
#define SERVE_SET_Double SetValue
#define SERVE_SET_Text SetValue
#define SERVE_SET_Bool SetBoolean
#define SERVE_SET_Flag SetBoolean

#define SERVE_DECLARE(Interface) IDispatch* Serve(std::shared_ptr<Interface> object);
#define SERVE_GET(O, Member, Kind, Id, Default) \
  {Id, #Member, [o](const CallArguments&, VARIANT& result) { SERVE_SET_##Kind(result, o->Member()); }},
#define SERVE_CHILD(O, Member, Child, Id) \
  {Id, #Member, [o](const CallArguments&, VARIANT& result) { SetResult(result, Serve(std::shared_ptr(o->Member()))); }},
#define SERVE_ITEM(O, Child, Id)                                        \
  {Id, "Item", [o](const CallArguments& arguments, VARIANT& result) { \
     SetResult(result, Serve(std::shared_ptr(o->Item(arguments.Int(0)))));  \
   }},
#define SERVE_BY_HAND(O, Member, Id) {Id, #Member, Serve##Member(o)},
#define SERVE_CALL(O, Member, Result, Parameters, Id) SERVE_BY_HAND(O, Member, Id)
#define SERVE_OBJECT(Interface)                                                                          \
  IDispatch* Serve([[maybe_unused]] std::shared_ptr<Interface> o) {                                      \
    return NewModelDispatch(                                                                             \
        {Interface##_MEMBERS(Interface, SERVE_GET, SERVE_CHILD, SERVE_ITEM, SERVE_CALL, SERVE_BY_HAND)}); \
  }
