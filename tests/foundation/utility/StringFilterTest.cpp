/*
 * Tests the text filters and the two format checks of StringExtention. Each row of the first table
 * goes through three filters, because they disagree on the same character: a plus sign is a symbol
 * but no emoji, and a keycap mark is removed by DeleteEmoji alone.
 */
#include "foundation/json/StringExtention.h"

#include <gtest/gtest.h>

using NorrikLab::StringExtention;

TEST(StringFilters, EmojiAndSymbols) {
  const struct {
    const char* in;
    const char* noSurrogate;  // FilterEmojiNSymbol(in, false, true)
    const char* neither;      // FilterEmojiNSymbol(in, false, false)
    const char* deleted;      // DeleteEmoji(in)
  } cases[] = {
      {"볼 😀 ok", "볼  ok", "볼  ok", "볼  ok"},
      {"a+b=c $5", "a+b=c $5", "abc 5", "abc 5"},
      {"☀️ sun", "☀️ sun", "️ sun", " sun"},            // the sun is a symbol; its selector is only emoji
      {"👍🏽", "", "", ""},                                // skin tone: beyond 16 bits too
      {"1️⃣ keycap", "1️⃣ keycap", "1️⃣ keycap", "1 keycap"},
      {"‼ ℹ 〰", "‼ ℹ 〰", "‼ ℹ 〰", "  "},
      {"plain 한글", "plain 한글", "plain 한글", "plain 한글"},
      {"bad \xff\xc0 bytes", "bad  bytes", "bad  bytes", "bad  bytes"},
  };
  // The two flags keep characters beyond 16 bits and symbols, in that order. With only the second
  // set "a+b=c $5" is unchanged, with neither it becomes "abc 5". Malformed bytes are dropped in
  // each column.
  for (const auto& c : cases) {
    EXPECT_EQ(StringExtention::FilterEmojiNSymbol(c.in, false, true), c.noSurrogate) << c.in;
    EXPECT_EQ(StringExtention::FilterEmojiNSymbol(c.in, false, false), c.neither) << c.in;
    EXPECT_EQ(StringExtention::DeleteEmoji(c.in), c.deleted) << c.in;
  }
  EXPECT_EQ(StringExtention::FilterEmojiNSymbol("😀+", true, true), "😀+");
}

TEST(StringFilters, SpecialCharactersAndEmail) {
  EXPECT_TRUE(StringExtention::CheckingSpecialText("name!"));
  EXPECT_TRUE(StringExtention::CheckingSpecialText("a\\b"));
  EXPECT_FALSE(StringExtention::CheckingSpecialText("Baltrix 한글"));
  const std::pair<std::optional<std::string>, bool> emails[] = {
      {"player@example.com", true}, {"a.b+c@mail.co.kr", true}, {"no-at.example.com", false},
      {"x@y", false},               {"", false},               {std::nullopt, false}};
  // The domain needs a dot, so "x@y" fails, and a missing address is a plain false.
  for (const auto& [email, ok] : emails) EXPECT_EQ(StringExtention::IsEmailFormat(email), ok) << email.value_or("(none)");
}
