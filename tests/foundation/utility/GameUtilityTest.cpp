/*
 * Tests the stateless helpers for number texts, collections, bits, angles and layer masks. Most
 * tests walk a table of inputs and expected results, and stream the input into the failure message
 * so that the failing row can be found. Where a helper draws random numbers, the test passes its
 * own seeded generator to make the run repeatable.
 */
#include "foundation/utility/GameUtility.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

using Engine::Vector3;

TEST(GameUtility, OrdinalSuffixes) {
  // 11 to 13 take "th" despite their last digit, also behind a hundred (111, 112), while 123 and
  // 1001 follow the last digit again.
  const std::pair<int, const char*> cases[] = {{1, "st"},  {2, "nd"},   {3, "rd"},   {4, "th"},   {11, "th"},
                                               {12, "th"}, {13, "th"},  {21, "st"},  {22, "nd"},  {111, "th"},
                                               {112, "th"}, {123, "rd"}, {0, "th"},   {1001, "st"}};
  for (auto [i, suffix] : cases) EXPECT_EQ(GameUtility::OrdinalSuffixOf(i), suffix) << i;
}

TEST(GameUtility, ConvertNumberSteps) {
  // The unit changes at 1e4, 1e7 and 1e10, and the quotient is rounded down: 12345 / 1000 gives
  // 12K, and 1e7 - 1 still reads 9999K. Rounding is towards minus infinity, so -5.5 becomes -6.
  const std::pair<float, const char*> cases[] = {
      {0, "0"},           {9999, "9999"},     {9999.9f, "9999"},  {1e4f, "10K"},      {12345, "12K"},
      {1e7f - 1, "9999K"}, {1e7f, "10M"},     {1.2e7f, "12M"},    {1e10f, "10B"},     {-5.5f, "-6"},
      {3e38f, "299999985624773934484425801728B"},  // past every integer type: the float's digits
  };
  for (auto [num, text] : cases) EXPECT_EQ(GameUtility::GetConvertNumber(num), text) << num;
}

TEST(GameUtility, NumberFormats) {
  // At most two decimals are kept. 999.999 rounds up and carries into a new group, and the tie
  // 0.125 goes away from zero to 0.13.
  const std::pair<double, const char*> commas[] = {
      {0, "0"}, {1234567, "1,234,567"}, {1234.5, "1,234.5"}, {999.999, "1,000"}, {0.125, "0.13"}, {-1234, "-1,234"},
      {1e40, "10,000,000,000,000,000,303,786,028,427,003,666,890,752"}};
  for (auto [num, text] : commas) EXPECT_EQ(GameUtility::GetCommaThreeDigits(num), text) << num;
  EXPECT_EQ(GameUtility::GetRateFormat(0.1234, 100), "12.34%");
  EXPECT_EQ(GameUtility::GetRateFormat(0.5, 100), "50%");
  EXPECT_EQ(GameUtility::GetIntFormat(2.9f), "2");
  EXPECT_EQ(GameUtility::GetIntFormat(-0.5f), "-1");
}

TEST(GameUtility, CurrencySymbolsBothWays) {
  EXPECT_EQ(GameUtility::GetCurrencySymbol("krw"), "₩");
  EXPECT_EQ(GameUtility::GetCurrencySymbol(""), "");
  EXPECT_EQ(GameUtility::GetCurrencySymbol("XYZ"), std::nullopt);
  EXPECT_EQ(GameUtility::GetISOCurrencySymbol("€"), "EUR");
  EXPECT_EQ(GameUtility::GetISOCurrencySymbol("¤¤"), std::nullopt);
}

TEST(GameUtility, CollectionsAndRanges) {
  const std::vector<int> three{1, 2, 3}, none;
  const std::vector<int>* missing = nullptr;
  // A null or empty list has no valid index, so even 0 is out of range.
  const struct {
    int index;
    const std::vector<int>* list;
    bool out;
  } cases[] = {{0, &three, false}, {2, &three, false}, {3, &three, true}, {-1, &three, true},
               {0, &none, true},   {0, missing, true}};
  for (const auto& c : cases) EXPECT_EQ(GameUtility::OutOfRange(c.index, c.list), c.out) << c.index;
  EXPECT_TRUE(GameUtility::IsValidCollection(&three));
  EXPECT_FALSE(GameUtility::IsValidCollection(&none));
  EXPECT_TRUE(GameUtility::IsNullOrEmpty(missing));
  EXPECT_TRUE(GameUtility::IsLast(2, three));
  EXPECT_FALSE(GameUtility::IsLast(1, three));
  // A value equal to the lower bound counts as inside.
  EXPECT_TRUE(GameUtility::IsInner(1.0f, 1.0f, 2.0f));
  EXPECT_FALSE(GameUtility::IsInner(3, 1, 2));
  const std::array<int, 2> a{1, 2};
  const std::vector<int> b{3};
  EXPECT_EQ(GameUtility::ConcatArrays<int>({a, b, none}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(GameUtility::AddBit(0b0101, 0b0010), 0b0111);
  EXPECT_EQ(GameUtility::SubBit(0b0111, 0b0010), 0b0101);
  // One shared bit is enough for HasBit (0101 & 0110 = 0100), while HasBitExact needs both and
  // 0010 is missing.
  EXPECT_TRUE(GameUtility::HasBit(0b0101, 0b0110));
  EXPECT_FALSE(GameUtility::HasBitExact(0b0101, 0b0110));
}

TEST(GameUtility, ShuffleKeepsEveryElementAndASeedReplaysTheOrder) {
  std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
  // Each call gets a fresh generator with the same seed, so equal input must give equal order.
  GameUtility::Shuffle(a, std::mt19937{7});
  GameUtility::Shuffle(b, std::mt19937{7});
  EXPECT_EQ(a, b);
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int> empty;
  GameUtility::Shuffle(empty);
}

TEST(GameUtility, WrapAngleKeepsTheSignOfTheRemainder) {
  // 360 is taken off only when the remainder is above 180. 540 leaves 180 and stays, 270 becomes
  // -90, but -270 is not turned into 90, so results can lie below -180.
  const std::pair<float, float> cases[] = {{270, -90}, {-270, -270}, {180, 180}, {181, -179}, {540, 180}, {-30, -30}, {720, 0}};
  for (auto [in, out] : cases) EXPECT_FLOAT_EQ(GameUtility::WrapAngle(in), out) << in;
}

TEST(GameUtility, AnglesBetweenVectors) {
  const Vector3 fwd{0, 0, 1}, right{1, 0, 0}, left{-1, 0, 0};
  EXPECT_NEAR(GameUtility::Vector3AngleWith180(fwd, left), 90, 1e-4);
  EXPECT_EQ(GameUtility::AngleDir(fwd, right, {0, 1, 0}), 1);
  EXPECT_EQ(GameUtility::AngleDir(fwd, left, {0, 1, 0}), -1);
  EXPECT_NEAR(GameUtility::Vector3AngleWith360(fwd, right), 90, 1e-4);
  // The 360 variant counts on past the right-hand side, so left is 270 here where the 180 variant
  // gives 90.
  EXPECT_NEAR(GameUtility::Vector3AngleWith360(fwd, left), 270, 1e-4);
  EXPECT_NEAR(GameUtility::Vector3AngleWith360(fwd, fwd), 0, 1e-4);
  // Exactly sideways, at 90 degrees, still counts as front.
  EXPECT_TRUE(GameUtility::IsFront(fwd, right));
  EXPECT_FALSE(GameUtility::IsFront(fwd, {0, 0, -1}));
  const Vector3 y = GameUtility::RotateY(fwd, 90);  // a yaw of 90 faces right
  EXPECT_NEAR(y.x, 1, 1e-6);
  EXPECT_NEAR(y.z, 0, 1e-6);
  const Vector3 x = GameUtility::RotateX({0, 1, 0}, 90);
  EXPECT_NEAR(x.z, 1, 1e-6);
  const Vector3 z = GameUtility::RotateZ({1, 0, 0}, 90);
  EXPECT_NEAR(z.y, 1, 1e-6);
  std::mt19937 rng{3};
  for (int i = 0; i < 20; ++i) {
    const float r = GameUtility::GetRandomRotateValue(rng);
    // Only multiples of 45 may come out, and 315 is the largest because 360 would repeat 0.
    EXPECT_EQ(std::fmod(r, 45.0f), 0);
    EXPECT_LE(r, 315);
  }
}

TEST(GameUtility, LayerMasks) {
  const int mask = (1 << 6) | (1 << 3);
  // Every listed layer must be in the mask, so {6, 4} fails on 4. An empty list does not match,
  // nor do numbers outside 0 to 31.
  const struct {
    std::vector<int> layers;
    bool contains;
  } cases[] = {{{}, false}, {{6}, true}, {{6, 3}, true}, {{6, 4}, false}, {{40}, false}, {{-1}, false}};
  for (const auto& c : cases) EXPECT_EQ(GameUtility::Contains(mask, c.layers), c.contains) << c.layers.size();
  EXPECT_EQ(GameUtility::Remove(mask, std::vector<int>{6, 40}), 1 << 3);
  const std::vector<std::string> names{"Default", "", "UI"};
  EXPECT_EQ(GameUtility::CombinationLayer(std::vector<int>{0, 1, 2, 9}, names), 0b101);
}
