/*
 * Tests copying records through the Fields method that lists their members. DeepClone turns a
 * pointer into a new optional value, while CopyAllTo carries values between two types by matching
 * field names. Card and Label both have Level and Name but disagree on the type of Level, so the
 * copy is run once in each direction.
 */
#include "foundation/utility/GameUtility.h"

#include "platform/core/Fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Card {
  std::int32_t Level = 1;
  std::string Name = "basic";
  std::vector<float> Stats;
  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, Level);
    BALTRIX_FIELD(v, Name);
    BALTRIX_FIELD(v, Stats);
  }
};

// Shares Name with Card, and has a Level of another kind.
struct Label {
  std::string Level = "unset";
  std::string Name;
  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, Level);
    BALTRIX_FIELD(v, Name);
  }
};

struct Opaque {
  std::string text;
};

}  // namespace

TEST(CloneHelpers, DeepCopiesAndFieldByFieldCopies) {
  const Card card{7, "gold", {1.5f, 2}};
  const std::optional<Card> copy = GameUtility::DeepClone(&card);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Level, 7);
  EXPECT_EQ(copy->Name, "gold");
  EXPECT_EQ(copy->Stats, (std::vector<float>{1.5f, 2}));
  EXPECT_EQ(GameUtility::DeepClone<Card>(nullptr), std::nullopt);
  const int number = 4;
  EXPECT_EQ(GameUtility::Clone(&number), 4) << "a value type comes back unchanged";
  const Opaque opaque{"x"};
  // Opaque has no Fields to copy by, so the call throws, whereas a null pointer is answered with
  // nullopt.
  EXPECT_THROW(GameUtility::DeepClone(&opaque), std::invalid_argument);

  Label label;
  GameUtility::CopyAllTo(card, label);
  EXPECT_EQ(label.Name, "gold");
  EXPECT_EQ(label.Level, "7") << "a number read into a text field as its text";
  Card back;
  GameUtility::CopyAllTo(Label{"high", "x"}, back);
  EXPECT_EQ(back.Level, 1) << "a field that does not fit is skipped";
  EXPECT_EQ(back.Name, "x");
}
