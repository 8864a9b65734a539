#pragma once
// One Office object of a session, with the reads the sessions make of it, one per kind of value. Every call
// goes through the instance, so it is bounded in time, refused once the instance has ended, and a member
// the office does not know by its number is asked for by name (com_office_instance.h).
#include <memory>
#include <string>
#include <utility>

#include "automation/com/com_office_instance.h"
#include "platform/win32/automation_object.h"

// What a numeric read reports where the office answers Null (cells of a range that disagree): Word's
// wdUndefined, the sessions' EXCEL_MIXED.
inline constexpr int COM_NULL_NUMBER = 9999999;

class ComObject {
 public:
  ComObject(std::shared_ptr<ComOfficeInstance> instance, AutomationObject object)
      : instance_(std::move(instance)), object_(std::move(object)) {}
  ComObject(const ComObject&) = default;
  ComObject& operator=(const ComObject&) = default;
  // Releasing a reference can call into Office too, so it is bounded like every call.
  ~ComObject() { instance_->ReleaseObject(object_); }

  // Calls `member` as AutomationObject::Invoke does, within the instance's bound.
  template <typename... Arguments>
  void Call(const ComMember& member, WORD kind, VARTYPE resultType, void* result, const char* argTypes,
            Arguments... arguments) {
    instance_->Call(object_, member, [&](DISPID id) {
      object_.Invoke(id, kind, resultType, result, argTypes, arguments...);
    });
  }

  int ReadInt(const ComMember& member) { return Number<int>(member, VT_I4); }
  float ReadFloat(const ComMember& member) { return Number<float>(member, VT_R4); }
  double ReadDouble(const ComMember& member) { return Number<double>(member, VT_R8); }
  // A Boolean as the office gives it: -1 or 0.
  int ReadBool(const ComMember& member) { return Number<int>(member, VT_I4); }
  // A Boolean as 1 or 0.
  int ReadFlag(const ComMember& member);
  // A text; Null reads as the empty text.
  std::string ReadText(const ComMember& member);
  // A property whose value is an object; an empty answer raises AutomationError.
  ComObject ReadObject(const ComMember& member) { return CallForObject(member, INVOKE_GET, ""); }

  // The result of a call that returns an object; an empty answer raises AutomationError.
  template <typename... Arguments>
  ComObject CallForObject(const ComMember& member, WORD kind, const char* argTypes, Arguments... arguments) {
    AutomationObject result;
    Call(member, kind, VT_DISPATCH, &result, argTypes, arguments...);
    return Wrap(result, member);
  }
  // The result of a call that may return Nothing: nullptr then.
  std::unique_ptr<ComObject> ReadOptionalObject(const ComMember& member);

 private:
  // A variant the reads own while they convert it.
  struct OwnedVariant {
    OwnedVariant() { VariantInit(&value); }
    ~OwnedVariant() { VariantClear(&value); }
    VARIANT value;
  };
  void ReadVariant(const ComMember& member, OwnedVariant& result) {
    Call(member, INVOKE_GET, VT_VARIANT, &result.value, "");
  }
  void Convert(OwnedVariant& result, VARTYPE type, const ComMember& member);

  template <typename Value>
  Value Number(const ComMember& member, VARTYPE type) {
    OwnedVariant result;
    ReadVariant(member, result);
    if (result.value.vt == VT_NULL) return static_cast<Value>(COM_NULL_NUMBER);
    Convert(result, type, member);
    if (type == VT_R8) return static_cast<Value>(result.value.dblVal);
    if (type == VT_R4) return static_cast<Value>(result.value.fltVal);
    return static_cast<Value>(result.value.lVal);
  }
  ComObject Wrap(const AutomationObject& object, const ComMember& member);

  std::shared_ptr<ComOfficeInstance> instance_;
  AutomationObject object_;
};
