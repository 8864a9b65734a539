#pragma once
// The thin client layer every late-bound COM call goes through (Word and Excel, and the WebBrowser
// control): a holder for one IDispatch reference and the call of a member by its dispatch identifier, with
// the text and variant conversions at that boundary. Members are reached by number.
#include <windows.h>
#include <oaidl.h>

#include <optional>
#include <stdexcept>
#include <string>

// A failing call: the status it failed with and, when the object raised an exception of its own
// (DISP_E_EXCEPTION), the object's description as the text.
class DispatchError : public std::runtime_error {
 public:
  DispatchError(HRESULT status, const std::string& what) : std::runtime_error(what), status_(status) {}
  HRESULT Status() const { return status_; }

 private:
  HRESULT status_;
};

// Invocation kinds.
inline constexpr WORD INVOKE_METHOD = DISPATCH_METHOD;
inline constexpr WORD INVOKE_GET = DISPATCH_PROPERTYGET;
inline constexpr WORD INVOKE_PUT = DISPATCH_PROPERTYPUT;  // one argument, the new value

// Argument codes of an argument description, one byte per argument.
inline constexpr char ARG_INT = 0x03;          // int, by value
inline constexpr char ARG_VARIANT = 0x0C;      // const VARIANT*, passed by value
inline constexpr char ARG_TEXT = 0x0E;         // const char* in the ANSI code page, passed as a BSTR
inline constexpr char ARG_VARIANT_REF = 'L';   // VARIANT*, passed by reference

// Holds at most one automation interface reference. A new holder is empty and owning.
class AutomationObject {
 public:
  AutomationObject() = default;
  AutomationObject(const AutomationObject& other) { *this = other; }
  // Takes a reference to the source's interface, then drops the old one; self-assignment does nothing.
  AutomationObject& operator=(const AutomationObject& other);
  ~AutomationObject() { Release(); }

  // Takes over `reference` (a reference returned by a call); the holder releases it only when `owns`.
  void Attach(IDispatch* reference, bool owns);
  // Drops the reference (when owning) and empties the holder; nothing happens on an empty holder.
  void Release();
  bool Empty() const { return interface_ == nullptr; }
  IDispatch* Interface() const { return interface_; }

  // Creates the class behind `progId` (any server kind), makes sure it runs and holds its IDispatch.
  // False, with the holder empty, when any step fails.
  bool CreateFromProgId(const char* progId);

  // The identifier the object gives the member called `name` (ANSI code page); nullopt when it has none.
  std::optional<DISPID> IdOfName(const char* name) const;

  // Calls member `id` with `kind` and the arguments that `argTypes` describes (ARG_* codes, in argument
  // order, then the arguments themselves). The result is converted to `resultType` and stored at `result`:
  //   VT_EMPTY nothing; VT_I4 int; VT_R4 float; VT_R8 double; VT_BSTR std::string (ANSI code page);
  //   VT_DISPATCH AutomationObject; VT_BOOL bool; VT_VARIANT VARIANT (a copy the caller clears).
  // On an empty holder nothing happens. A failing call raises DispatchError.
  void Invoke(DISPID id, WORD kind, VARTYPE resultType, void* result, const char* argTypes, ...);

 private:
  IDispatch* interface_ = nullptr;
  bool owns_ = true;
};

// Sets `target` to a VT_BSTR holding `text` (ANSI code page) in wide characters; a null text gives a null
// string. Raises DispatchError (leaving VT_ERROR / E_OUTOFMEMORY) when no string can be made.
void MakeTextVariant(VARIANT& target, const char* text);

// A wide string from Office in the ANSI code page.
std::string BstrToAnsi(BSTR text);
