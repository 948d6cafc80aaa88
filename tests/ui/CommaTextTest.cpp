/*
 * Checks the text CommaText gives for signed 32-bit values, from zero up to both ends of the
 * range.
 */
#include "ui/CommaText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Baltrix {
namespace {

TEST(CommaText, GroupsDigitsByThreeAndShowsZero) {
  // The minimum's magnitude, 2147483648, does not fit in int32_t, so code that negates first would
  // overflow.
  const struct {
    std::int32_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {5, "5"},
      {999, "999"},
      {1000, "1,000"},
      {1250, "1,250"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {-5, "-5"},
      {-1000, "-1,000"},
      {std::numeric_limits<std::int32_t>::max(), "2,147,483,647"},
      {std::numeric_limits<std::int32_t>::min(), "-2,147,483,648"},
  };
  for (const auto& c : cases) EXPECT_EQ(CommaText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace Baltrix
