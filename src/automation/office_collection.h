#pragma once
// Office's collections count from 1: Item(1) is the first member, and an index outside 1 to Count is
// refused, as the office refuses it. Every backend checks an index here, once.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "automation/automation_error.h"

// The 0-based position among `count` items of Office's 1-based `index`. Outside 1 to count it raises
// AutomationError "<noItem> <index>", e.g. "no table 3".
inline std::size_t ItemPosition(int index, std::size_t count, const char* noItem) {
  if (index < 1 || static_cast<std::size_t>(index) > count) {
    throw AutomationError(std::string(noItem) + " " + std::to_string(index));
  }
  return static_cast<std::size_t>(index - 1);
}

// Member `index`, counted from 1, of `items` (any container with size() and operator[]).
template <typename Items>
decltype(auto) OneBasedItem(Items& items, int index, const char* noItem) {
  return items[ItemPosition(index, items.size(), noItem)];
}

// A collection interface (Count, and Item(index) from 1) over `items`, a container or a reference to one:
// Item makes the object of the member it finds with `make`.
template <typename Collection, typename Items, typename Make>
class OneBasedCollection final : public Collection {
 public:
  OneBasedCollection(Items items, Make make, const char* noItem)
      : items_(std::forward<Items>(items)), make_(std::move(make)), noItem_(noItem) {}
  int Count() override { return static_cast<int>(items_.size()); }
  decltype(std::declval<Collection&>().Item(1)) Item(int index) override {
    return make_(OneBasedItem(items_, index, noItem_));
  }

 private:
  Items items_;
  Make make_;
  const char* noItem_;
};

template <typename Collection, typename Items, typename Make>
std::unique_ptr<Collection> MakeCollection(Items&& items, Make make, const char* noItem) {
  return std::make_unique<OneBasedCollection<Collection, Items, Make>>(std::forward<Items>(items), std::move(make),
                                                                      noItem);
}
