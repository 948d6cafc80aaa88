// The cell helpers for cells that may be empty ("N/A") or hold a "|"-separated list.
#include "foundation/json/StringExtention.h"

#include <gtest/gtest.h>

using NorrikLab::StringExtention;

namespace {

TEST(StringExtention, ListCellsSplitAtEveryBarAndNoValueGivesNothing) {
  // Only the exact upper-case "N/A" means no value; the next line shows that "n/a" is ordinary
  // text.
  EXPECT_EQ(StringExtention::GetString("N/A"), std::nullopt);
  EXPECT_EQ(StringExtention::GetString("n/a"), "n/a");
  EXPECT_EQ(StringExtention::GetArrayInt("N/A"), std::nullopt);
  // Each piece may have a sign and a leading space.
  EXPECT_EQ(StringExtention::GetArrayInt("1|-2| 3"), (std::vector<std::int32_t>{1, -2, 3}));
  EXPECT_EQ(StringExtention::GetArrayInt("5"), (std::vector<std::int32_t>{5}));
  EXPECT_EQ(StringExtention::GetArrayFloat("1.5|2"), (std::vector<float>{1.5f, 2}));
  // A bar at the end opens one more piece, so the list has three entries and the last is empty.
  EXPECT_EQ(StringExtention::GetArrayString("a|b c|"), (std::vector<std::string>{"a", "b c", ""}));
  EXPECT_EQ(StringExtention::GetArrayString("N/A"), std::nullopt);
}

TEST(StringExtention, PiecesThatAreNotNumbersFail) {
  // One bad piece fails the whole cell. "1||2" has an empty middle piece, and 2147483648 is one
  // more than a 32-bit integer can hold.
  for (const char* cell : {"1|x", "1||2", "2147483648", "1.5"}) EXPECT_THROW(StringExtention::GetArrayInt(cell), std::invalid_argument) << cell;
  // 1e39 is a valid number but beyond the range of a float, which ends near 3.4e38.
  for (const char* cell : {"1|x", "nan", "1e39"}) EXPECT_THROW(StringExtention::GetArrayFloat(cell), std::invalid_argument) << cell;
}

TEST(StringExtention, EscapesOnlyQuoteBackslashAndSlash) {
  EXPECT_EQ(StringExtention::EscapeStringValue(""), "");
  // The tab passes through unchanged.
  EXPECT_EQ(StringExtention::EscapeStringValue("a\"b\\c/d\te"), "a\\\"b\\\\c\\/d\te");
}

}  // namespace
