// BaseBehaviour's clean-up when destroyed: what is emptied, what is reset, what is kept.
#include "foundation/singleton/BaseBehaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <unordered_map>

namespace {

enum class Mode { Off = 0, On = 1 };
// The enumeration is registered so that the field visitor can handle a member of this type.
BALTRIX_ENUM(Mode, {0, "Off"}, {1, "On"})

struct Row {
  int INDEX = 0;
  std::string NAME;
  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, INDEX);
    BALTRIX_FIELD(v, NAME);
  }
};

// Every kind of field a component may list.
struct Contents {
  // Each member that has an initial value starts away from zero or empty, so the test can tell a
  // reset member from one that was left alone.
  int count = 4;
  bool flag = true;
  float speed = 2.5f;
  std::string label = "x";
  Mode mode = Mode::On;
  Engine::Vector3 offset{1, 2, 3};
  Engine::Ref<Engine::GameObject> target;
  std::vector<int> list{1, 2};
  std::array<int, 3> slots{7, 8, 9};
  std::unordered_map<int, int> byId{{1, 2}};
  std::set<int> seen{3};
  Row row{5, "five"};
  std::shared_ptr<std::vector<std::shared_ptr<Row>>> sharedList;
  std::shared_ptr<Row> sharedRow;

  // The clean-up reaches members through this list, so a member left out of it would keep its
  // contents.
  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, count);
    BALTRIX_FIELD(v, flag);
    BALTRIX_FIELD(v, speed);
    BALTRIX_FIELD(v, label);
    BALTRIX_FIELD(v, mode);
    BALTRIX_FIELD(v, offset);
    BALTRIX_FIELD(v, target);
    BALTRIX_FIELD(v, list);
    BALTRIX_FIELD(v, slots);
    BALTRIX_FIELD(v, byId);
    BALTRIX_FIELD(v, seen);
    BALTRIX_FIELD(v, row);
    BALTRIX_FIELD(v, sharedList);
    BALTRIX_FIELD(v, sharedRow);
  }
};

// Forwards its fields to a Contents, so that the whole set can be copied in one step when the
// object goes.
class Holder : public BaseBehaviour {
  BALTRIX_COMPONENT(Holder)
 public:
  Contents contents;
  Contents* after = nullptr;  // what the fields hold once cleaned up (the memory goes with the object)

  void Fields(Engine::FieldVisitor& v) override { contents.Fields(v); }
  void OnDestroy() override {
    // The base must run first: the copy below is meant to show the state after the clean-up.
    BaseBehaviour::OnDestroy();
    if (after) *after = contents;
  }
};

TEST(BaseBehaviour, DestroyingEmptiesContainersInPlaceResetsReferencesAndKeepsNumbers) {
  Engine::World world;
  // The test keeps its own pointers to the list and the record, to see what the clean-up does to
  // objects that others still hold.
  auto table = std::make_shared<std::vector<std::shared_ptr<Row>>>();
  auto row = std::make_shared<Row>(Row{9, "nine"});
  table->push_back(row);

  Engine::GameObject& go = world.CreateGameObject("holder");
  Holder& h = go.AddComponent<Holder>();
  // The target is a separate root object that is not destroyed, so an empty reference afterwards
  // comes from the clean-up and not from the target's death.
  h.contents.target = &world.CreateGameObject("target");
  h.contents.sharedList = table;
  h.contents.sharedRow = row;
  Contents after;
  // Has to be set before the destruction, which is when OnDestroy writes the copy; h cannot be
  // read afterwards.
  h.after = &after;
  world.DestroyImmediate(&go);

  // Plain numbers and flags keep their values, while the text, the enumeration and the vector
  // below go back to empty or zero.
  EXPECT_EQ(after.count, 4);
  EXPECT_TRUE(after.flag);
  EXPECT_EQ(after.speed, 2.5f);
  EXPECT_EQ(after.label, "");
  EXPECT_EQ(after.mode, Mode::Off);
  EXPECT_EQ(after.offset, Engine::Vector3(0, 0, 0));
  EXPECT_FALSE(after.target);
  EXPECT_TRUE(after.list.empty());
  EXPECT_EQ(after.slots, (std::array<int, 3>{0, 0, 0})) << "an array keeps its length";
  EXPECT_TRUE(after.byId.empty());
  EXPECT_TRUE(after.seen.empty());
  // The number inside a nested record is reset, unlike the plain count above.
  EXPECT_EQ(after.row.INDEX, 0);
  EXPECT_EQ(after.sharedList, nullptr);
  EXPECT_EQ(after.sharedRow, nullptr);
  // The shared list is emptied before the pointer to it is dropped, so clearing reaches every
  // holder. For the single shared record only the pointer goes.
  EXPECT_TRUE(table->empty()) << "the other holder of the list sees it empty";
  EXPECT_EQ(row->INDEX, 9) << "a shared record is not wiped for its other holders";
  EXPECT_EQ(row->NAME, "nine");
}

}  // namespace
