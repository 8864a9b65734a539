#pragma once
// One Office object of a session, with the typed reads the sessions make of it. Every call goes through the
// instance, so it is bounded in time and refused once the instance has ended.
#include <memory>
#include <string>
#include <utility>

#include "automation/com/automation_object.h"
#include "automation/com/com_office_instance.h"

class ComObject {
 public:
  ComObject(std::shared_ptr<ComOfficeInstance> instance, AutomationObject object)
      : instance_(std::move(instance)), object_(std::move(object)) {}
  ComObject(const ComObject&) = default;
  ComObject& operator=(const ComObject&) = default;
  // Releasing a reference can call into Office too, so it is bounded like every call.
  ~ComObject() { instance_->ReleaseObject(object_); }

  // Calls member `id` as AutomationObject::Invoke does, within the instance's bound.
  template <typename... Arguments>
  void Call(DISPID id, WORD kind, VARTYPE resultType, void* result, const char* argTypes, Arguments... arguments) {
    instance_->Call([&] { object_.Invoke(id, kind, resultType, result, argTypes, arguments...); });
  }

  template <typename Value>
  Value Get(DISPID id, VARTYPE type) {
    Value value{};
    Call(id, INVOKE_GET, type, &value, "");
    return value;
  }
  int GetInt(DISPID id) { return Get<int>(id, VT_I4); }
  float GetFloat(DISPID id) { return Get<float>(id, VT_R4); }
  double GetDouble(DISPID id) { return Get<double>(id, VT_R8); }
  std::string GetText(DISPID id) { return Get<std::string>(id, VT_BSTR); }
  // A property whose value is an object; an empty answer raises AutomationError.
  ComObject GetObject(DISPID id) { return Wrap(Get<AutomationObject>(id, VT_DISPATCH), id); }

  // The result of a call that returns an object; an empty answer raises AutomationError.
  template <typename... Arguments>
  ComObject CallForObject(DISPID id, WORD kind, const char* argTypes, Arguments... arguments) {
    AutomationObject result;
    Call(id, kind, VT_DISPATCH, &result, argTypes, arguments...);
    return Wrap(result, id);
  }

  // Another object of the same instance.
  ComObject Child(const AutomationObject& object) { return ComObject(instance_, object); }

 private:
  ComObject Wrap(const AutomationObject& object, DISPID id) {
    if (object.Empty()) throw AutomationError("member " + std::to_string(id) + " returned no object");
    return ComObject(instance_, object);
  }

  std::shared_ptr<ComOfficeInstance> instance_;
  AutomationObject object_;
};
