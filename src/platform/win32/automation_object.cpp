/*
 * Carries C++ values into late-bound COM calls and brings results and errors back. Invoke builds
 * the argument variants from the type codes, makes the call, turns a failed status into
 * DispatchError, and otherwise lets Store convert the result for the caller. Variants and strings
 * created on the way are released here, while a returned object moves into a holder. Each holder
 * remembers whether it owns its reference, and that flag decides whether Release gives the
 * reference back.
 */
#include "platform/win32/automation_object.h"

#include <oleauto.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/codepage.h"

namespace {

std::string StatusText(HRESULT status) {
  char text[64];
  std::snprintf(text, sizeof text, "automation call failed with status 0x%08lX", static_cast<unsigned long>(status));
  return text;
}

// The variants built for one call's arguments, cleared when the call is over.
class CallArguments {
 public:
  // Fills the array from the back while reading the list forwards: with three arguments, the first
  // lands in slot 2 and the last in slot 0.
  CallArguments(const char* argTypes, va_list list) {
    size_t count = argTypes ? std::char_traits<char>::length(argTypes) : 0;
    // IDispatch::Invoke takes the arguments last to first.
    arguments_.resize(count);
    for (size_t i = 0; i < count; ++i) Fill(arguments_[count - 1 - i], argTypes[i], list);
  }
  // Frees the strings and references held by value; a VT_BYREF argument still belongs to the
  // caller, and clearing it leaves the caller's variant alone.
  ~CallArguments() {
    for (VARIANT& argument : arguments_) VariantClear(&argument);
  }
  DISPPARAMS Parameters() {
    return DISPPARAMS{arguments_.data(), nullptr, static_cast<UINT>(arguments_.size()), 0};
  }

 private:
  // The list is taken by reference because each va_arg must advance the same position for the next
  // argument.
  void Fill(VARIANT& argument, char code, va_list& list) {
    VariantInit(&argument);
    switch (code) {
      case ARG_INT:
        argument.vt = VT_I4;
        argument.lVal = va_arg(list, int);
        break;
      case ARG_VARIANT:
        VariantCopy(&argument, const_cast<VARIANT*>(va_arg(list, const VARIANT*)));
        break;
      case ARG_TEXT:
        MakeTextVariant(argument, va_arg(list, const char*));
        break;
      case ARG_VARIANT_REF:
        argument.vt = VT_VARIANT | VT_BYREF;
        argument.pvarVal = va_arg(list, VARIANT*);
        break;
      default:
        throw DispatchError(E_INVALIDARG, "unknown argument code " + std::to_string(static_cast<int>(code)));
    }
  }

  std::vector<VARIANT> arguments_;
};

// Converts value in place when its type differs, then writes through result, whose real type must
// match resultType because the casts are unchecked. The caller still clears value afterwards.
void Store(VARIANT& value, VARTYPE resultType, void* result) {
  if (resultType == VT_VARIANT) {
    VARIANT* copy = static_cast<VARIANT*>(result);
    VariantInit(copy);
    VariantCopy(copy, &value);
    return;
  }
  if (value.vt != resultType) {
    HRESULT status = VariantChangeType(&value, &value, 0, resultType);
    if (FAILED(status)) throw DispatchError(status, StatusText(status));
  }
  switch (resultType) {
    case VT_I4: *static_cast<int*>(result) = value.lVal; break;
    case VT_R4: *static_cast<float*>(result) = value.fltVal; break;
    case VT_R8: *static_cast<double*>(result) = value.dblVal; break;
    case VT_BOOL: *static_cast<bool*>(result) = value.boolVal != VARIANT_FALSE; break;
    case VT_BSTR: *static_cast<std::string*>(result) = BstrToAnsi(value.bstrVal); break;
    case VT_DISPATCH: {
      // The new reference passes through an owning temporary, so the receiving holder ends up with
      // exactly one reference.
      AutomationObject returned;
      returned.Attach(value.pdispVal, true);
      // The temporary now owns this reference, so value is emptied to keep the caller's
      // VariantClear from releasing it a second time.
      value.pdispVal = nullptr;
      value.vt = VT_EMPTY;
      *static_cast<AutomationObject*>(result) = returned;
      break;
    }
    default: throw DispatchError(E_INVALIDARG, "unsupported result type " + std::to_string(resultType));
  }
}

}  // namespace

AutomationObject& AutomationObject::operator=(const AutomationObject& other) {
  if (this == &other) return *this;
  // AddRef comes before Release because both holders may share one interface, whose last reference
  // the release could otherwise drop. The copy owns its new reference even when the source only
  // borrowed its own.
  if (other.interface_) other.interface_->AddRef();
  Release();
  interface_ = other.interface_;
  owns_ = true;
  return *this;
}

// Adds no reference of its own: with owns true the caller's reference is handed over, with false
// the caller must keep the object alive.
void AutomationObject::Attach(IDispatch* reference, bool owns) {
  Release();
  interface_ = reference;
  owns_ = owns;
}

void AutomationObject::Release() {
  if (interface_ && owns_) interface_->Release();
  interface_ = nullptr;
  owns_ = true;
}

bool AutomationObject::CreateFromProgId(const char* progId) {
  Release();
  std::u16string wide = AnsiToUtf16(progId ? progId : "");
  CLSID classId;
  if (FAILED(CLSIDFromProgID(reinterpret_cast<const wchar_t*>(wide.c_str()), &classId))) return false;
  IUnknown* unknown = nullptr;
  if (FAILED(CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&unknown))))
    return false;
  IDispatch* dispatch = nullptr;
  // QueryInterface returns a reference of its own, so the IUnknown one can be released whether or
  // not this succeeds.
  if (SUCCEEDED(OleRun(unknown))) unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
  unknown->Release();
  if (!dispatch) return false;
  Attach(dispatch, true);
  return true;
}

std::optional<DISPID> AutomationObject::IdOfName(const char* name) const {
  if (!interface_) return std::nullopt;
  std::u16string wide = AnsiToUtf16(name);
  LPOLESTR names[] = {reinterpret_cast<LPOLESTR>(wide.data())};
  DISPID id = DISPID_UNKNOWN;
  if (FAILED(interface_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return std::nullopt;
  return id;
}

void AutomationObject::Invoke(DISPID id, WORD kind, VARTYPE resultType, void* result, const char* argTypes, ...) {
  if (!interface_) return;
  va_list list;
  va_start(list, argTypes);
  CallArguments arguments(argTypes, list);
  va_end(list);
  DISPPARAMS parameters = arguments.Parameters();
  // A property put names its one argument as the new value.
  DISPID putId = DISPID_PROPERTYPUT;
  // Without the DISPID_PROPERTYPUT name, IDispatch::Invoke does not recognise the argument as the
  // value to assign. putId must live until the call returns, since parameters only points to it.
  if (kind == INVOKE_PUT) {
    parameters.cNamedArgs = 1;
    parameters.rgdispidNamedArgs = &putId;
  }
  VARIANT value;
  VariantInit(&value);
  EXCEPINFO exception{};
  UINT badArgument = 0;
  HRESULT status = interface_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                                      resultType == VT_EMPTY ? nullptr : &value, &exception, &badArgument);
  if (status == DISP_E_EXCEPTION) {
    // A server may postpone filling in the details; this callback must run before the description
    // is read. The three strings then belong to the caller and are freed below.
    if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
    std::string description = exception.bstrDescription ? BstrToAnsi(exception.bstrDescription) : std::string();
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    VariantClear(&value);
    // A server may report its own error code and leave scode zero; the general status then stands
    // in, so the error never carries S_OK.
    HRESULT raised = exception.scode ? exception.scode : DISP_E_EXCEPTION;
    throw DispatchError(raised, description.empty() ? StatusText(raised) : description);
  }
  if (FAILED(status)) {
    VariantClear(&value);
    throw DispatchError(status, StatusText(status));
  }
  if (resultType == VT_EMPTY) return;
  // Store can throw during conversion, so value is cleared on that path as well before the error
  // travels on.
  try {
    Store(value, resultType, result);
  } catch (...) {
    VariantClear(&value);
    throw;
  }
  VariantClear(&value);
}

void MakeTextVariant(VARIANT& target, const char* text) {
  // Frees the old content, so target must already be an initialised variant; Fill calls
  // VariantInit first for this reason.
  VariantClear(&target);
  target.vt = VT_BSTR;
  target.bstrVal = nullptr;
  if (!text) return;
  std::u16string wide = AnsiToUtf16(text);
  target.bstrVal = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(wide.data()), static_cast<UINT>(wide.size()));
  if (!target.bstrVal) {
    // Leaves a type that owns nothing, so a later VariantClear has no string to free.
    target.vt = VT_ERROR;
    target.scode = E_OUTOFMEMORY;
    throw DispatchError(E_OUTOFMEMORY, "out of memory");
  }
}

std::string BstrToAnsi(BSTR text) {
  if (!text) return std::string();
  // Uses the stored length instead of searching for a terminator, so text after an embedded zero
  // is kept.
  return Utf16ToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(text), SysStringLen(text)));
}
