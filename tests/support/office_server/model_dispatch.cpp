/*
 * Turns a table of named, numbered callbacks into an IDispatch object. A client may resolve a name
 * through GetIDsOfNames; Invoke then finds the entry by identifier, records the call, applies any
 * requested misbehaviour and runs the callback on a CallArguments view of the parameters. The
 * misbehaviour, the renumbering and the record path are shared by the whole process and read at
 * each call, so changing them also affects objects that already exist.
 */
#include "model_dispatch.h"

#include <oleauto.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "automation/automation_error.h"
#include "platform/codepage.h"
#include "platform/win32/automation_object.h"
#include "platform/win32/com_unknown.h"

namespace {

Misbehaviour misbehaviour;
DISPID renumbering = 0;
std::string callRecord;

// Does nothing until a record path is set. The value is converted into a separate VARIANT, which
// leaves the caller's argument untouched; one that cannot become an integer is recorded by name
// alone.
void Record(const MemberEntry& member, WORD kind, const DISPPARAMS* parameters) {
  if (callRecord.empty()) return;
  std::string line = member.name;
  if ((kind & DISPATCH_PROPERTYPUT) && parameters->cArgs == 1) {
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(VariantChangeType(&value, &parameters->rgvarg[0], 0, VT_I4))) line += "=" + std::to_string(value.lVal);
  }
  // The temporary stream closes at the end of the statement, so the line is already in the file if
  // the call goes on to crash or stall the server.
  std::ofstream(callRecord, std::ios::app | std::ios::binary) << line << "\n";
}
LONG liveObjects = 0;

class ModelDispatch : public ComUnknown<IDispatch> {
 public:
  explicit ModelDispatch(MemberTable members) : ComUnknown(IID_IDispatch), members_(std::move(members)) {
    ObjectCreated();
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  // One name at a time, as the clients ask.
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    if (count != 1) return E_INVALIDARG;
    std::string name = Utf16ToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(names[0])));
    for (const MemberEntry& member : members_) {
      // The comparison is exact, including case. With a renumbering of 100, an entry numbered 6 is
      // reported as 106.
      if (name != member.name) continue;
      *ids = member.id + renumbering;
      return S_OK;
    }
    *ids = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
  }

  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                                   EXCEPINFO* exception, UINT*) override {
    // Adds the same offset as GetIDsOfNames, so an identifier obtained there is found here as long
    // as the renumbering has not changed in between.
    auto member = std::find_if(members_.begin(), members_.end(),
                               [&](const MemberEntry& entry) { return entry.id + renumbering == id; });
    if (member == members_.end()) return DISP_E_MEMBERNOTFOUND;
    Record(*member, kind, parameters);
    // Compares the table's own number, so a misbehaviour hits the same member under any
    // renumbering.
    if (misbehaviour.kind != Misbehaviour::kNone && misbehaviour.member == member->id) {
      if (misbehaviour.kind == Misbehaviour::kCrash) TerminateProcess(GetCurrentProcess(), 3);
      Sleep(INFINITE);
    }
    VARIANT value;
    VariantInit(&value);
    try {
      member->call(CallArguments(parameters), value);
    } catch (const AutomationError& error) {
      // The callback may have stored a string or an object before it threw.
      VariantClear(&value);
      if (exception) {
        *exception = EXCEPINFO{};
        exception->scode = DISP_E_EXCEPTION;
        VARIANT text;
        VariantInit(&text);
        MakeTextVariant(text, error.what());
        // The string now belongs to the caller through EXCEPINFO, so the local VARIANT is not
        // cleared.
        exception->bstrDescription = text.bstrVal;
      }
      return DISP_E_EXCEPTION;
    }
    // The plain copy hands over ownership of a string or object; without a receiver it has to be
    // released here.
    if (result) {
      *result = value;
    } else {
      VariantClear(&value);
    }
    return S_OK;
  }

 private:
  ~ModelDispatch() override { ObjectDestroyed(); }
  MemberTable members_;
};

}  // namespace

// The caller owns the returned VARIANT and must clear a string. With three arguments, index 0
// reads rgvarg[2].
VARIANT CallArguments::Value(size_t index, VARTYPE type) const {
  if (index >= Count()) throw AutomationError("argument " + std::to_string(index + 1) + " is missing");
  // Arguments arrive last to first; one passed by reference is read through.
  VARIANT value;
  VariantInit(&value);
  VariantCopyInd(&value, &parameters_->rgvarg[Count() - 1 - index]);
  if (FAILED(VariantChangeType(&value, &value, 0, type))) {
    VariantClear(&value);
    throw AutomationError("argument " + std::to_string(index + 1) + " has the wrong type");
  }
  return value;
}

int CallArguments::Int(size_t index) const { return Value(index, VT_I4).lVal; }

std::string CallArguments::Text(size_t index) const {
  VARIANT value = Value(index, VT_BSTR);
  std::string text = BstrToAnsi(value.bstrVal);
  VariantClear(&value);
  return text;
}

bool CallArguments::Omitted(size_t index) const {
  if (index >= Count()) return true;
  const VARIANT& value = parameters_->rgvarg[Count() - 1 - index];
  return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

IDispatch* NewModelDispatch(MemberTable members) { return new ModelDispatch(std::move(members)); }

void SetResult(VARIANT& result, int value) {
  result.vt = VT_I4;
  result.lVal = value;
}
void SetResult(VARIANT& result, float value) {
  result.vt = VT_R4;
  result.fltVal = value;
}
void SetResult(VARIANT& result, double value) {
  result.vt = VT_R8;
  result.dblVal = value;
}
void SetResult(VARIANT& result, const std::string& text) { MakeTextVariant(result, text.c_str()); }
void SetResult(VARIANT& result, bool value) {
  result.vt = VT_BOOL;
  result.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}
void SetResult(VARIANT& result, IDispatch* object) {
  result.vt = VT_DISPATCH;
  result.pdispVal = object;
}
void SetNull(VARIANT& result) { result.vt = VT_NULL; }

void SetMisbehaviour(Misbehaviour wanted) { misbehaviour = wanted; }

void SetRenumbering(DISPID offset) { renumbering = offset; }

void RecordCallsIn(const std::string& record) { callRecord = record; }

void ObjectCreated() { InterlockedIncrement(&liveObjects); }

void ObjectDestroyed() {
  // The quit message goes to the queue of the thread that drops the last object, so that thread
  // has to be the one running the message loop.
  if (InterlockedDecrement(&liveObjects) == 0) PostQuitMessage(0);
}
