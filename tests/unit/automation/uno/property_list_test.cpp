#include "automation/uno/property_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::StrEq;

// Slots are looked up by name when the code compiles; a longer list keeps the slots of the shorter one.
constexpr PropertyList kRun{"CharColor", "CharHeight", "CharWeight"};
constexpr auto kPortion = kRun.With("TextPortionType");
static_assert(kRun["CharColor"] == 0 && kRun["CharWeight"] == 2);
static_assert(kPortion["CharHeight"] == kRun["CharHeight"] && kPortion["TextPortionType"] == 3);

// The office is asked for the names in the list's order.
TEST(PropertyList, AsksForTheNamesInOrder) {
  EXPECT_THAT(kPortion.Names(),
              ElementsAre(StrEq("CharColor"), StrEq("CharHeight"), StrEq("CharWeight"), StrEq("TextPortionType")));
  EXPECT_EQ(kRun.Names().size(), 3u);
}

}  // namespace
