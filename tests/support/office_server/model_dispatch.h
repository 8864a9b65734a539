#pragma once
// IDispatch objects of the test automation server: each answers a fixed table of members, by dispatch
// identifier or by name, from an object of the in-memory Office model. An AutomationError of the model becomes an exception of
// the object (DISP_E_EXCEPTION with its description), as a real Office raises one for a bad index.
#include <windows.h>
#include <oaidl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The arguments of one call, counted from the first.
class CallArguments {
 public:
  explicit CallArguments(const DISPPARAMS* parameters) : parameters_(parameters) {}
  size_t Count() const { return parameters_->cArgs; }
  int Int(size_t index) const;
  std::string Text(size_t index) const;
  // True when the argument is the marker of an omitted optional argument.
  bool Omitted(size_t index) const;

 private:
  VARIANT Value(size_t index, VARTYPE type) const;
  const DISPPARAMS* parameters_;
};

using Member = std::function<void(const CallArguments&, VARIANT& result)>;
struct MemberEntry {
  DISPID id;
  const char* name;
  Member call;
};
using MemberTable = std::vector<MemberEntry>;

// A new object answering `members`, with one reference for the caller.
IDispatch* NewModelDispatch(MemberTable members);

// Results of a member: VT_I4, VT_R4, VT_R8, VT_BSTR, VT_BOOL, VT_DISPATCH (the reference passes to the
// caller), VT_NULL.
void SetResult(VARIANT& result, int value);
void SetResult(VARIANT& result, float value);
void SetResult(VARIANT& result, double value);
void SetResult(VARIANT& result, const std::string& text);
void SetResult(VARIANT& result, bool value);
void SetResult(VARIANT& result, IDispatch* object);
void SetNull(VARIANT& result);

// What the server is told to do wrong: crash or stall when a member with this identifier is called.
struct Misbehaviour {
  enum Kind { kNone, kCrash, kStall } kind = kNone;
  DISPID member = 0;
};
void SetMisbehaviour(Misbehaviour misbehaviour);

// Records every call from now on, in order, as a line of `record`: the member's name, and for a property
// set "=" and the value as an integer ("AutomationSecurity=3").
void RecordCallsIn(const std::string& record);

// Numbers every member `offset` higher than Office does, as a compatible office suite may: a caller that
// calls by Office's numbers finds no member and has to ask for it by name.
void SetRenumbering(DISPID offset);

// Counts the server's live objects; the server ends when the last one goes after the first was made.
void ObjectCreated();
void ObjectDestroyed();
