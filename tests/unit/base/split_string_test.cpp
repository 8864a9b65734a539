/*
 * Pins down how text is cut at a separator, first as an ordered list, then as a set built by the
 * same cutting rules.
 */
#include "base/split_string.h"

#include <gtest/gtest.h>

#include "base/split_set.h"

namespace {

using Pieces = std::vector<std::string>;

struct SplitCase {
  const char* text;
  char separator;
  Pieces expected;
};

// Outer white space goes first, then the text is cut. A separator at the start of a piece belongs
// to that piece: "a||b" gives "a" and "|b", and "|a" stays whole. A separator at the end still
// yields a last empty piece.
class SplitStringCases : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitStringCases, CutsAsTheSystemDoes) {
  EXPECT_EQ(SplitString(GetParam().text, GetParam().separator), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SplitStringCases,
    testing::Values(SplitCase{"x|y|z", '|', {"x", "y", "z"}}, SplitCase{"a|", '|', {"a", ""}},
                    SplitCase{"a||b", '|', {"a", "|b"}}, SplitCase{"|a", '|', {"|a"}}, SplitCase{"", '|', {}},
                    SplitCase{" \t\r\n ", '|', {}}, SplitCase{"  12|1001.doc|7 \r\n", '|', {"12", "1001.doc", "7"}},
                    SplitCase{"a | b", '|', {"a ", " b"}},
                    // 0x7C ('|') as the second byte of a GBK character is no separator.
                    SplitCase{"\x81\x7C|b", '|', {"\x81\x7C", "b"}}));

// Duplicates merge and members come out sorted, whatever their order in the text. Blanks beside an
// inner separator stay part of the member, so "move " would not match a lookup of "move".
TEST(SplitSet, MembersOrderAndCase) {
  EXPECT_EQ(SplitSet("move,attr", ','), (std::set<std::string>{"attr", "move"}));
  EXPECT_EQ(*SplitSet("move,attr", ',').begin(), "attr");
  EXPECT_EQ(SplitSet("move,,attr", ','), (std::set<std::string>{"move", ",attr"}));
  EXPECT_EQ(SplitSet("move,move", ','), (std::set<std::string>{"move"}));
  EXPECT_EQ(SplitSet(" move , attr ", ','), (std::set<std::string>{"move ", " attr"}));
  EXPECT_EQ(SplitSet("hide,system", ',').count("Hide"), 0u);
  EXPECT_TRUE(SplitSet("", ',').empty());
  // Bytes compare unsigned: a double-byte character sorts after ASCII.
  EXPECT_EQ(*SplitSet("\xB1\xEA,z", ',').rbegin(), "\xB1\xEA");
}

}  // namespace
