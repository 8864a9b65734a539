#include "automation/office_collection.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Office's indexes run from 1 to Count; any other is rejected, and the error names it.
TEST(ItemPosition, TakesOneToCountOnly) {
  EXPECT_EQ(ItemPosition(1, 3, "no table"), 0u);
  EXPECT_EQ(ItemPosition(3, 3, "no table"), 2u);
  for (auto [index, count] : {std::pair{0, 3}, {-1, 3}, {4, 3}, {1, 0}, {INT_MIN, 3}, {INT_MAX, 3}}) {
    try {
      ItemPosition(index, static_cast<size_t>(count), "no table");
      ADD_FAILURE() << index << " of " << count;
    } catch (const AutomationError& error) {
      EXPECT_EQ(error.what(), "no table " + std::to_string(index));
    }
  }
}

class Label {
 public:
  virtual ~Label() = default;
  virtual std::string Text() = 0;
};

class Labels {
 public:
  virtual ~Labels() = default;
  virtual int Count() = 0;
  virtual std::unique_ptr<Label> Item(int index) = 0;
};

class PrefixedLabel : public Label {
 public:
  PrefixedLabel(std::string prefix, std::string name) : text_(prefix + name) {}
  std::string Text() override { return text_; }

 private:
  std::string text_;
};

// Item hands out the object `make` makes of the indexed element, over elements it owns or refers to.
TEST(OneBasedCollection, MakesTheIndexedElement) {
  const std::vector<std::string> names{"A1", "B1"};
  auto make = [](const std::string& name) { return std::make_unique<PrefixedLabel>("cell ", name); };
  auto expectLabels = [](Labels& labels) {
    EXPECT_EQ(labels.Count(), 2);
    EXPECT_EQ(labels.Item(1)->Text(), "cell A1");
    EXPECT_EQ(labels.Item(2)->Text(), "cell B1");
    EXPECT_THROW(labels.Item(3), AutomationError);
  };
  expectLabels(*MakeCollection<Labels>(names, make, "no cell"));
  expectLabels(*MakeCollection<Labels>(std::vector(names), make, "no cell"));
}

}  // namespace
