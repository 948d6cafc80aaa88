// Tab-separated sheet text to JSON, and the key-rewriting policies.
#include "tests/foundation/CommaDecimalLocale.h"
#include "foundation/json/JsonHelper.h"

#include <gtest/gtest.h>

using NorrikLab::JsonHelper;

namespace {

// A sheet and the exact JSON text it must become. The comparison is by string, so key order and
// spacing count too.
struct SheetCase {
  const char* name;
  const char* sheet;
  const char* json;
};

// The result shared by the layouts that differ only in type row, line ends or padding. The last
// VALUE is 1 because the cell holds the flag true.
const char* const kBalls = R"([{"INDEX":1,"NAME":"Red ball","VALUE":2.5},{"INDEX":2,"NAME":"Blue","VALUE":1}])";

// A type row counts only before the header; after it, the same words are data. Empty cells are
// dropped before cells are matched to columns, so "3, empty, 7" gives INDEX 3 and NAME 7, with no
// VALUE. Text is turned into a number only when the whole cell is a finite one: 1,000 becomes
// 1000, but 1e999 stays text.
const SheetCase kSheets[] = {
    {"type row, header, data", "int\tstring\tint\nINDEX\tNAME\tVALUE\n1\tRed ball\t2.5\n2\tBlue\ttrue", kBalls},
    {"no type row", "INDEX\tNAME\tVALUE\n1\tRed ball\t2.5\n2\tBlue\ttrue", kBalls},
    {"windows line ends", "int\tstring\tint\r\nINDEX\tNAME\tVALUE\r\n1\tRed ball\t2.5\r\n2\tBlue\ttrue\r\n", kBalls},
    {"blank lines and padding", "\n  INDEX \t NAME\tVALUE\n\n 1\t Red ball \t2.5 \n\t\n2\tBlue\tTRUE\n\n", kBalls},
    {"type row after the header is data", "INDEX\tNAME\nint\tstring\n1\tA",
     R"([{"INDEX":"int","NAME":"string"},{"INDEX":1,"NAME":"A"}])"},
    {"empty cell shifts the rest left", "INDEX\tNAME\tVALUE\n3\t\t7", R"([{"INDEX":3,"NAME":7}])"},
    {"surplus cells ignored", "A\tB\n1\t2\t3", R"([{"A":1,"B":2}])"},
    {"header only", "int\nINDEX", "[]"},
    {"empty text", "", "[]"},
    {"quote, backslash and slash escaped", "NAME\na\"b\\c/d", R"([{"NAME":"a\"b\\c\/d"}])"},
    {"flags in any case", "A\tB\tC\nfalse\tTrue\tyes", R"([{"A":0,"B":1,"C":"yes"}])"},
    {"number forms", "A\tB\tC\tD\tE\tF\n-0.5\t+3\t1e3\t1,000\t.25\t007", R"([{"A":-0.5,"B":3,"C":1000,"D":1000,"E":0.25,"F":7}])"},
    {"not numbers stay text", "A\tB\tC\tD\tE\nnan\tinf\t0x10\t1.5.2\t1e999",
     R"([{"A":"nan","B":"inf","C":"0x10","D":"1.5.2","E":"1e999"}])"},
    {"Korean text kept", "NAME\n빨간 공", R"([{"NAME":"빨간 공"}])"},
};

TEST(SheetImport, ConvertsEverySheetLayoutToCompactJson) {
  for (const SheetCase& c : kSheets) EXPECT_EQ(JsonHelper::ParseTabDelimited(c.sheet), c.json) << c.name;
}

TEST(SheetImport, NumbersDoNotDependOnTheMachineLocale) {
  // The object must live through the conversion. Under this locale 2.5 would be written with a
  // comma, and 12345 as 12.345.
  CommaDecimalLocale locale;
  EXPECT_EQ(JsonHelper::ParseTabDelimited("A\tB\n2.5\t12345"), R"([{"A":2.5,"B":12345}])");
}

struct PolicyCase {
  NorrikLab::FieldNamingPolicy policy;
  const char* in;
  const char* out;
};

TEST(SheetImport, NamingPoliciesRewriteKeysOnly) {
  using P = NorrikLab::FieldNamingPolicy;
  // Keys and values hold the same words in the first cases, to show that values stay as they are.
  // Going to snake case puts an underscore before every capital, even a leading one, so Name
  // becomes _NAME. A digit gets none: level2Boss becomes LEVEL2_BOSS. Spacing between members is
  // kept.
  const PolicyCase cases[] = {
      {P::CAMEL_TO_SNAKE_UPPER, R"({"ballSpeed":"ballSpeed"})", R"({"BALL_SPEED":"ballSpeed"})"},
      {P::SNAKE_TO_CAMEL, R"({"BALL_SPEED":"BALL_SPEED"})", R"({"ballSpeed":"BALL_SPEED"})"},
      {P::SNAKE_TO_CAMEL, R"([{"PLAYER_NAME":1,"INDEX":2}])", R"([{"playerName":1,"index":2}])"},
      {P::CAMEL_TO_SNAKE_LOWER, R"({"playerName":1,"Name":2})", R"({"player_name":1,"_name":2})"},
      {P::CAMEL_TO_SNAKE_UPPER, R"({"Name":"a b", "level2Boss":3})", R"({"_NAME":"a b", "LEVEL2_BOSS":3})"},
      {P::NONE, R"({"ballSpeed":1})", R"({"ballSpeed":1})"},
  };
  for (const PolicyCase& c : cases) EXPECT_EQ(JsonHelper::ApplyNamingPolicy(c.in, c.policy), c.out) << c.in;
}

}  // namespace
