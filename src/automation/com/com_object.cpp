/*
 * Turns what an Office property answers into C++ values or wrapped objects. Each read fetches the
 * raw variant, deals with Null or a missing object, and only then converts, so errors can name the
 * member.
 */
#include "automation/com/com_object.h"

#include "automation/automation_error.h"

void ComObject::Convert(OwnedVariant& result, VARTYPE type, const ComMember& member) {
  if (result.value.vt == type) return;
  HRESULT status = VariantChangeType(&result.value, &result.value, 0, type);
  if (FAILED(status)) {
    throw AutomationError(std::string(member.object) + "." + member.name + " answered a value of variant type " +
                          std::to_string(result.value.vt) + ", not of type " + std::to_string(type));
  }
}

int ComObject::ReadFlag(const ComMember& member) {
  OwnedVariant result;
  ReadVariant(member, result);
  // Tested before Convert, because Null cannot be coerced to a Boolean. The result is therefore 1,
  // 0 or 9999999.
  if (result.value.vt == VT_NULL) return COM_NULL_NUMBER;
  Convert(result, VT_BOOL, member);
  return result.value.boolVal != VARIANT_FALSE ? 1 : 0;
}

std::string ComObject::ReadText(const ComMember& member) {
  OwnedVariant result;
  ReadVariant(member, result);
  if (result.value.vt == VT_NULL) return std::string();
  Convert(result, VT_BSTR, member);
  return BstrToAnsi(result.value.bstrVal);
}

std::unique_ptr<ComObject> ComObject::ReadOptionalObject(const ComMember& member) {
  OwnedVariant result;
  ReadVariant(member, result);
  if (result.value.vt != VT_DISPATCH || !result.value.pdispVal) return nullptr;
  AutomationObject object;
  // The variant releases its own reference when result goes out of scope, so the returned object
  // needs one of its own.
  object.Attach(result.value.pdispVal, false);
  return std::make_unique<ComObject>(instance_, object);
}

ComObject ComObject::Wrap(const AutomationObject& object, const ComMember& member) {
  if (object.Empty()) throw AutomationError(std::string(member.object) + "." + member.name + " returned no object");
  return ComObject(instance_, object);
}
