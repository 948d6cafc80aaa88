/*
 * Tests enum lookups that run on the tables declared with BALTRIX_ENUM, and the helpers that treat
 * integers as flags. Fruit has gaps between its values, so a mix-up of value and index would show.
 * Alias gives one value two names to check that both lead to it.
 */
#include "foundation/utility/GameUtility.h"

#include <gtest/gtest.h>

namespace {

enum class Fruit { Apple = 0, Pear = 2, Plum = 5 };
BALTRIX_ENUM(Fruit, {0, "Apple"}, {2, "Pear"}, {5, "Plum"})

// Two names for one value: the last declared is the one found by name.
enum class Alias { One = 1, Uno = 1, Two = 2 };
BALTRIX_ENUM(Alias, {1, "One"}, {1, "Uno"}, {2, "Two"})

}  // namespace

TEST(EnumHelpers, ParsingByName) {
  EXPECT_EQ(GameUtility::ParseEnum<Fruit>("pEaR"), Fruit::Pear);
  EXPECT_THROW(GameUtility::ParseEnum<Fruit>("Cherry"), std::invalid_argument);
  EXPECT_EQ(GameUtility::ParsingStringToEnumType<Fruit>("Plum"), Fruit::Plum);
  // Unlike ParseEnum, this lookup is case-sensitive and falls back to Apple instead of throwing.
  EXPECT_EQ(GameUtility::ParsingStringToEnumType<Fruit>("plum"), Fruit::Apple) << "only a defined name";
}

TEST(EnumHelpers, ValuesByTypeNameTextNumberAndIndex) {
  const Engine::EnumInfo& fruit = EnumTypes::InfoOf<Fruit>();
  EXPECT_EQ(GameUtility::GetEnumType("Fruit"), &fruit);
  EXPECT_EQ(GameUtility::GetEnumType("Vegetable"), nullptr);
  EXPECT_EQ(GameUtility::GetEnumValue("Fruit", "Pear", false), 2);
  EXPECT_EQ(GameUtility::GetEnumValue(fruit, "Kiwi", true), 0) << "the first value as default";
  EXPECT_EQ(GameUtility::GetEnumValue(fruit, "Kiwi", false), std::nullopt);
  EXPECT_EQ(GameUtility::GetEnumValue(fruit, 5), 5);
  EXPECT_EQ(GameUtility::GetEnumValue(fruit, 3), std::nullopt);
  // The two ends differ: an index below zero gives the first value, one past the end gives
  // nullopt.
  EXPECT_EQ(GameUtility::GetEnumValueByIndex(fruit, -4), 0);
  EXPECT_EQ(GameUtility::GetEnumValueByIndex(fruit, 2), 5);
  EXPECT_EQ(GameUtility::GetEnumValueByIndex(fruit, 3), std::nullopt);
  EXPECT_EQ(GameUtility::NextValue(Fruit::Apple), Fruit::Pear);
  EXPECT_EQ(GameUtility::NextValue(Fruit::Plum), Fruit::Plum) << "the last stays";
  EXPECT_EQ(GameUtility::ParseEnum<Alias>("uno"), Alias::One);
  EXPECT_EQ(GameUtility::GetEnumValue(EnumTypes::InfoOf<Alias>(), "Uno", false), 1);
}

TEST(EnumHelpers, Flags) {
  // Taken literally, -1 already has every bit set; from 0 the result is 1 | 4 = 5.
  EXPECT_EQ(GameUtility::SetFlag(-1, std::vector<int>{1, 4}), 5) << "a source of -1 counts as 0";
  EXPECT_EQ(GameUtility::SetFlag(2, std::vector<int>{1}), 3);
  EXPECT_EQ(GameUtility::UnsetFlag(7, std::vector<int>{1, 4}), 2);
  EXPECT_TRUE(GameUtility::IsHaveFlag(6, 2));
  EXPECT_EQ(GameUtility::ToInteger(Fruit::Plum), 5);
  EXPECT_EQ(GameUtility::ToFlag(Fruit::Plum), 32);
  // 33 modulo 32 is 1, and 1 << 1 is 2.
  EXPECT_EQ(GameUtility::ToFlag(static_cast<Fruit>(33)), 2) << "shifted modulo 32";
}
