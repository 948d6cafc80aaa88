// Reading records from table text and writing them back.
#include "foundation/json/JsonHelper.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using NorrikLab::FieldNamingPolicy;
using NorrikLab::JsonHelper;
using NorrikLab::ParseType;

namespace {

// BALTRIX_ENUM pairs each number with its name, so a cell or JSON value may give either one: 1 and
// "GOLD" both read as Kind::GOLD. A name outside the list, such as "SILVER", is a reading error.
enum class Kind { PLAIN = 0, GOLD = 1 };
BALTRIX_ENUM(Kind, {0, "PLAIN"}, {1, "GOLD"})

struct Ball {
  int INDEX = 0;
  std::string NAME;
  float VALUE = 0;
  bool OWNED = false;
  Kind KIND = Kind::PLAIN;
  std::vector<int> LEVELS;
  bool operator==(const Ball&) const = default;
  // The order of these lines is the order in which ToJson writes the keys, and each member's name
  // is the key itself. A new member must be listed here, or it is neither read nor written.
  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, INDEX);
    BALTRIX_FIELD(v, NAME);
    BALTRIX_FIELD(v, VALUE);
    BALTRIX_FIELD(v, OWNED);
    BALTRIX_FIELD(v, KIND);
    BALTRIX_FIELD(v, LEVELS);
  }
};

// The member name is in camel case, so a BALL_SPEED column can reach it only after the naming
// policy has turned the key into ballSpeed.
struct CamelBall {
  int ballSpeed = 0;
  void Fields(Engine::FieldVisitor& v) { BALTRIX_FIELD(v, ballSpeed); }
};

class JsonRead : public ::testing::Test {
 protected:
  // The tests below provoke errors on purpose, and without the echo their messages stay out of the
  // test output.
  void SetUp() override { Engine::Debug::SetEcho(false); }
};

TEST_F(JsonRead, SheetRowsFillRecordsByFieldName) {
  // The column names decide where a cell goes, not the type row: OWNED is typed int but holds
  // true. EXTRA matches no field and is ignored. The second row has only four cells, so its KIND
  // keeps the default PLAIN, and LEVELS has no column at all and stays empty.
  auto balls = JsonHelper::FromJson<Ball>(
      "int\tstring\tfloat\tint\tint\tstring\nINDEX\tNAME\tVALUE\tOWNED\tKIND\tEXTRA\n1\tRed ball\t2.5\ttrue\t1\tx\n2\t7\t0.1\tFALSE",
      ParseType::TAB_DELIMITED, FieldNamingPolicy::NONE);
  ASSERT_TRUE(balls);
  ASSERT_EQ(balls->size(), 2u);
  EXPECT_EQ((*balls)[0], (Ball{1, "Red ball", 2.5f, true, Kind::GOLD, {}}));
  EXPECT_EQ((*balls)[1], (Ball{2, "7", 0.1f, false, Kind::PLAIN, {}})) << "a number in a text field reads as its text";
}

TEST_F(JsonRead, BareArrayAndItemsObjectGiveTheSameRecords) {
  // KIND is given by name here, while the sheet above gives it as a number. The second record has
  // a key that Ball does not list, which is skipped without an error.
  const char* array = R"([{"INDEX":3,"NAME":"a","KIND":"GOLD","LEVELS":[1,2]},{"INDEX":4,"UNKNOWN":true}])";
  auto fromArray = JsonHelper::FromJson<Ball>(array, ParseType::JSON, FieldNamingPolicy::NONE);
  // The same array inside an object with the single key Items, the form in which a list of records
  // may also arrive.
  auto fromObject =
      JsonHelper::FromJson<Ball>(std::string(R"({"Items":)") + array + "}", ParseType::JSON, FieldNamingPolicy::NONE);
  ASSERT_TRUE(fromArray);
  ASSERT_TRUE(fromObject);
  EXPECT_EQ(*fromArray, *fromObject);
  EXPECT_EQ((*fromArray)[0], (Ball{3, "a", 0, false, Kind::GOLD, {1, 2}}));
  EXPECT_EQ((*fromArray)[1], (Ball{4, "", 0, false, Kind::PLAIN, {}})) << "missing keys keep the default";
}

TEST_F(JsonRead, NamingPolicyRunsBeforeTheRecordsAreFilled) {
  auto rows = JsonHelper::FromJson<CamelBall>("BALL_SPEED\n12", ParseType::TAB_DELIMITED, FieldNamingPolicy::SNAKE_TO_CAMEL);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].ballSpeed, 12);
}

// One unreadable input with the part of the log message that must point to the fault.
struct BadText {
  const char* name;
  ParseType type;
  const char* text;
  const char* where;  // part of the message: the source and the place
};

TEST_F(JsonRead, UnreadableArraysAreLoggedWithTheirPlaceAndGiveNothing) {
  const BadText cases[] = {
      {"text in a number column", ParseType::TAB_DELIMITED, "int\tstring\nINDEX\tNAME\n1\ta\nabc\tb",
       "balls.tsv line 4, Items[1].INDEX: expected a number, found the text \"abc\""},
      {"fraction in an integer column", ParseType::TAB_DELIMITED, "INDEX\n1.5",
       "balls.tsv line 2, Items[0].INDEX: expected a 32-bit integer"},
      {"integer out of range", ParseType::JSON, R"([{"INDEX":3000000000}])",
       "balls.tsv, Items[0].INDEX: the number 3000000000 does not fit a 32-bit integer"},
      {"flag other than 0 or 1", ParseType::JSON, R"([{"OWNED":2}])", "balls.tsv, Items[0].OWNED: expected 0, 1"},
      {"unknown enumeration name", ParseType::JSON, R"([{"KIND":"SILVER"}])", "Items[0].KIND: no Kind is named"},
      {"header with a quote breaks the JSON", ParseType::TAB_DELIMITED, "INDEX\tNA\"ME\n1\t2\n3\t4",
       "balls.tsv line 2: malformed JSON"},
      {"malformed JSON array", ParseType::JSON, R"([{"INDEX":1,}])", "balls.tsv: malformed JSON"},
      {"record that is not an object", ParseType::JSON, "[1]", "Items[0]: expected an object"},
  };
  for (const BadText& c : cases) {
    // A new capture for each case keeps the count of one message below from including earlier
    // cases.
    Engine::LogCapture log;
    // The last argument is the source name that opens the place in the message. For a sheet or a
    // bare array the error ends in the log and the caller gets an empty result, not an exception.
    EXPECT_FALSE(JsonHelper::FromJson<Ball>(c.text, c.type, FieldNamingPolicy::NONE, "balls.tsv")) << c.name;
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Error);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(lines[0].text.rfind("Exception : ", 0), 0u) << c.name;
    EXPECT_NE(lines[0].text.find(c.where), std::string::npos) << c.name << ": " << lines[0].text;
    // The log keeps each message on one line: its line breaks arrive as spaces.
    EXPECT_NE(lines[0].text.find(" {\"Items\":["), std::string::npos) << "the wrapped text closes the line";
  }
}

TEST_F(JsonRead, TextThatIsNotExactlyAnArrayIsReadAsAWrapperAndItsErrorsAreThrown) {
  // A line break after the array: no wrapping, so it is read as a wrapper object and fails.
  EXPECT_THROW(JsonHelper::FromJson<Ball>("[{\"INDEX\":1}]\n", ParseType::JSON, FieldNamingPolicy::NONE),
               NorrikLab::JsonReadError);
  // The text already has its Items object, so the same kind of bad field that is logged for a bare
  // array reaches the caller as an exception.
  EXPECT_THROW(JsonHelper::FromJson<Ball>(R"({"Items":[{"INDEX":"x"}]})", ParseType::JSON, FieldNamingPolicy::NONE),
               NorrikLab::JsonReadError);
  try {
    JsonHelper::ReadRecords<Ball>("INDEX\nx", ParseType::TAB_DELIMITED, FieldNamingPolicy::NONE, "balls.tsv");
    FAIL() << "ReadRecords throws every reading error";
  } catch (const NorrikLab::JsonReadError& e) {
    EXPECT_EQ(std::string(e.what()), "balls.tsv line 2, Items[0].INDEX: expected a number, found the text \"x\"");
  }
}

TEST(JsonWrite, RecordsAreWrittenInFieldOrderAndReadBack) {
  // The name has quotes to escape, and 0.1f has no exact binary form: it must be written as 0.1
  // and still read back as the same float, since the comparison of records is exact.
  Ball red{1, "Red \"ball\"", 0.1f, true, Kind::GOLD, {4, 5}};
  EXPECT_EQ(JsonHelper::ToJson(red),
            R"({"INDEX":1,"NAME":"Red \"ball\"","VALUE":0.1,"OWNED":true,"KIND":1,"LEVELS":[4,5]})");
  // The second record adds text outside ASCII and an empty list to the round trip.
  const std::vector<Ball> balls{red, Ball{2, "파랑", 2.5f, false, Kind::PLAIN, {}}};
  const std::string compact = JsonHelper::ToJson(balls);
  EXPECT_EQ(compact.front(), '[');
  EXPECT_EQ(compact.find('\n'), std::string::npos);
  const std::string pretty = JsonHelper::ToJson(balls, true);
  // In the indented form a record's opening brace stands alone on its line, eight spaces in.
  EXPECT_NE(pretty.find("\n        {\n"), std::string::npos) << pretty;
  // Both layouts must read back to equal records, so the line breaks and indentation carry no
  // meaning for the reader.
  for (const std::string& text : {compact, pretty}) {
    auto back = JsonHelper::FromJson<Ball>(text, ParseType::JSON, FieldNamingPolicy::NONE);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, balls);
  }
  EXPECT_EQ(JsonHelper::ToJson(std::vector<Ball>{}), "[]");
}

}  // namespace
