#pragma once
// Office counts the items of its collections from 1 and rejects any other index; the backend's
// collections check an index here, once.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "automation/automation_error.h"

// The 0-based position among `count` items of Office's 1-based `index`. Outside 1..count it raises
// AutomationError "<noItem> <index>", e.g. "no table 3".
inline size_t ItemPosition(int index, size_t count, const char* noItem) {
  if (index < 1 || static_cast<size_t>(index) > count)
    throw AutomationError(std::string(noItem) + " " + std::to_string(index));
  return static_cast<size_t>(index - 1);
}

// A collection of Office's shape (Count, and Item counted from 1) over elements already read: Item hands
// out `Adapter(context, element)`. `Collection` is the interface it implements (WordTables, ...).
template <typename Collection, typename Adapter, typename Context, typename Element>
class OneBasedCollection : public Collection {
 public:
  using ItemPointer = decltype(std::declval<Collection&>().Item(1));

  OneBasedCollection(Context context, std::vector<Element> elements, const char* noItem)
      : context_(std::move(context)), elements_(std::move(elements)), noItem_(noItem) {}
  int Count() override { return static_cast<int>(elements_.size()); }
  ItemPointer Item(int index) override {
    return std::make_unique<Adapter>(context_, elements_[ItemPosition(index, elements_.size(), noItem_)]);
  }

 private:
  Context context_;
  std::vector<Element> elements_;
  const char* noItem_;
};
