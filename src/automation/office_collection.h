#pragma once
// Office's collections count from 1: Item(1) is the first member, and an index outside 1 to Count is
// refused, as the office refuses it.
#include <cstddef>
#include <string>

#include "automation/automation_error.h"

// The error text for an index that `collection` does not have.
inline std::string ItemOutOfRange(const char* collection, int index) {
  return std::string(collection) + ".Item(" + std::to_string(index) + "): no such member";
}

// Member `index`, counted from 1, of `items` (any container with size() and operator[]); AutomationError
// when there is none.
template <typename Items>
decltype(auto) OneBasedItem(Items& items, int index, const char* collection) {
  if (index < 1 || static_cast<std::size_t>(index) > items.size()) {
    throw AutomationError(ItemOutOfRange(collection, index));
  }
  return items[static_cast<std::size_t>(index) - 1];
}
