#pragma once
// Reading properties of office objects. A property the object does not have raises the office's
// UnknownPropertyException, which OfficeInstance::Guarded turns into AutomationError.
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/TypeClass.hpp>
#include <span>

#include "automation/uno/office_instance.h"
#include "automation/uno/property_list.h"

// The values of several properties read in one call, in the order of their names.
using PropertyValues = office::uno::Sequence<office::uno::Any>;

template <typename Value>
Value As(const office::uno::Any& any) {
  Value value{};
  any >>= value;
  return value;
}

// An integer, also one the office types as an enumeration.
inline int AsInt(const office::uno::Any& any) {
  if (any.getValueTypeClass() == office::uno::TypeClass_ENUM) return *static_cast<const sal_Int32*>(any.getValue());
  return As<sal_Int32>(any);
}

template <typename Value>
Value Property(const office::uno::Reference<office::beans::XPropertySet>& object, const char* name) {
  return As<Value>(object->getPropertyValue(rtl::OUString::createFromAscii(name)));
}

inline int IntProperty(const office::uno::Reference<office::beans::XPropertySet>& object, const char* name) {
  return AsInt(object->getPropertyValue(rtl::OUString::createFromAscii(name)));
}

// The properties of `properties` in one call to the office; a value's slot is properties["Name"].
template <size_t N>
PropertyValues Properties(const office::uno::Reference<office::uno::XInterface>& object,
                          const PropertyList<N>& properties) {
  std::span<const char* const> names = properties.Names();
  office::uno::Sequence<rtl::OUString> list(static_cast<sal_Int32>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) list[static_cast<sal_Int32>(i)] = rtl::OUString::createFromAscii(names[i]);
  office::uno::Reference<office::beans::XMultiPropertySet> multi(object, office::uno::UNO_QUERY_THROW);
  PropertyValues values = multi->getPropertyValues(list);
  if (values.getLength() != list.getLength()) throw AutomationError("properties not read");
  return values;
}

template <typename Value, typename Interface>
Value Property(const office::uno::Reference<Interface>& object, const char* name) {
  return Property<Value>(office::uno::Reference<office::beans::XPropertySet>(object, office::uno::UNO_QUERY_THROW),
                         name);
}
