/*
 * Checks that Instantiate makes deep copies of templates and of live objects. References inside
 * the copied tree must move to the matching object or component of the copy, while those to things
 * outside keep their target, and a copy's creation step must see its fields already set. Templates
 * come from a library belonging to the test's world, but their prototypes stay out of that world's
 * finds. The last tests cover failures, which must leave neither half a copy nor half a folder of
 * templates.
 */
#include "TestComponents.h"

#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/TemplateLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Engine;
using Probes::Probe;
using Probes::Turret;

namespace {

constexpr const char* kBullet = R"({"name": "Bullet", "components": [{"type": "Probe", "Note": "bullet"}]})";

// Mixes the ways a reference can point: to a child, a grandchild, a component on a child, the
// object itself through ".", and another template through "@". Muzzle is inactive, so a copy must
// resolve it all the same and keep that state.
constexpr const char* kTurret = R"({
  "name": "Turret", "tag": "Turret", "layer": 6,
  "transform": {"position": [1, 0, 2], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [{
    "type": "Turret", "BulletSpeed": 7.5, "Label": "포탑", "Colour": "GREEN",
    "Barrel": "Barrel", "Muzzle": "Barrel/Muzzle", "Partner": "Barrel",
    "Parts": ["Barrel", "Barrel/Muzzle", "."], "Template_Bullet": "@Bullet",
    "Patterns": [{"Delay": 0.25, "Shots": 3}], "Scores": [4, 5], "Empty": null
  }],
  "children": [{
    "name": "Barrel",
    "components": [{"type": "Probe", "Other": "."}],
    "children": [{"name": "Muzzle", "active": false}]
  }]
})";

class TemplateTest : public ::testing::Test {
 protected:
  World world;
  // Taken from world, which must therefore be declared first.
  TemplateLibrary& library = world.Service<TemplateLibrary>();
};

void ExpectPointsIntoItself(GameObject& copy, const TemplateLibrary& library) {
  SCOPED_TRACE(copy.GetInstanceID());
  // Found by child order rather than by name, so Barrel must stay the first child of the template
  // and Muzzle the first child of Barrel.
  GameObject& barrel = copy.transform().GetChild(0)->gameObject();
  GameObject& muzzle = barrel.transform().GetChild(0)->gameObject();
  auto* t = copy.GetComponent<Turret>();
  // ASSERT returns from this helper only; the calling test goes on.
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Barrel.get(), &barrel);
  EXPECT_EQ(t->Muzzle.get(), &muzzle.transform());
  EXPECT_EQ(t->Partner.get(), barrel.GetComponent<Probe>());
  EXPECT_EQ(barrel.GetComponent<Probe>()->Other.get(), barrel.GetComponent<Probe>());
  ASSERT_EQ(t->Parts.size(), 3u);
  EXPECT_EQ(t->Parts[0].get(), &barrel);
  EXPECT_EQ(t->Parts[1].get(), &muzzle);
  EXPECT_EQ(t->Parts[2].get(), &copy);
  // A prototype outside the copy keeps being the target.
  EXPECT_EQ(t->Template_Bullet.get(), library.Find("Bullet"));
  // The creation step ran after the fields were set.
  EXPECT_EQ(t->awakeSpeed, 7.5f);
  // Awake stores Barrel in this member, so it shows that the reference already pointed into the
  // copy at that moment.
  EXPECT_EQ(t->awakeBarrel, &barrel);
}

}  // namespace

TEST_F(TemplateTest, CopiesOfATemplateAreIndependentAndPointIntoThemselves) {
  library.LoadText("Bullet", kBullet, "Bullet.json");
  library.LoadText("Turret", kTurret, "Turret.json");
  GameObject& proto = library.Get("Turret");
  // The prototypes' own world never takes over from the game's.
  EXPECT_EQ(World::Current(), &world);

  GameObject& a = Instantiate(proto);
  GameObject& b = Instantiate(proto);
  ASSERT_NE(&a, &b);
  ExpectPointsIntoItself(a, library);
  ExpectPointsIntoItself(b, library);
  EXPECT_NE(a.GetComponent<Turret>()->Barrel.get(), b.GetComponent<Turret>()->Barrel.get());

  for (GameObject* copy : {&a, &b}) {
    EXPECT_EQ(&copy->world(), &world);
    EXPECT_EQ(copy->name, "Turret");
    EXPECT_EQ(copy->tag, "Turret");
    EXPECT_EQ(copy->layer, 6);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_FALSE(copy->transform().GetChild(0)->GetChild(0)->gameObject().activeSelf());
    EXPECT_EQ(copy->transform().position(), Vector3(1, 0, 2));
    // The angle gets a small tolerance, while position and scale must match exactly.
    EXPECT_NEAR(copy->transform().eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(copy->transform().localScale(), Vector3(2, 2, 2));
    const Turret& t = *copy->GetComponent<Turret>();
    EXPECT_EQ(t.Label, "포탑");
    EXPECT_EQ(t.Colour, Probes::Hue::GREEN);
    ASSERT_EQ(t.Patterns.size(), 1u);
    EXPECT_EQ(t.Patterns[0].Shots, 3);
    EXPECT_EQ(t.Patterns[0].Delay, 0.25f);
  }
  // Each copy has its own pointee of a shared field, filled like the template's.
  EXPECT_NE(a.GetComponent<Turret>()->Scores, b.GetComponent<Turret>()->Scores);
  EXPECT_EQ(*b.GetComponent<Turret>()->Scores, (std::vector<std::int32_t>{4, 5}));
  EXPECT_EQ(b.GetComponent<Turret>()->Empty, nullptr);
  // A write to one copy must reach neither the other copy nor the prototype, as it would if they
  // shared the list.
  a.GetComponent<Turret>()->Patterns[0].Shots = 9;
  EXPECT_EQ(b.GetComponent<Turret>()->Patterns[0].Shots, 3);
  EXPECT_EQ(proto.GetComponent<Turret>()->Patterns[0].Shots, 3);

  // Prototypes never wake and never show up in the game's finds.
  EXPECT_EQ(proto.GetComponent<Turret>()->awakeSpeed, -1);
  EXPECT_EQ(world.FindObjectOfClass("Turret"), a.GetComponent<Turret>());
  // Has to come before the third copy below, which would raise the count to 3.
  EXPECT_EQ(world.FindObjectsOfType<Turret>().size(), 2u);

  // A copy of a copy still points into itself.
  ExpectPointsIntoItself(Instantiate(a), library);
}

TEST_F(TemplateTest, CopyOfALiveObjectKeepsOutsideTargetsAndTheExactComponent) {
  GameObject& outside = world.CreateGameObject("Outside");
  auto& far = outside.AddComponent<Probe>();
  GameObject& holder = world.CreateGameObject("Holder");
  holder.transform().SetPosition({10, 0, 0});
  GameObject& original = world.CreateGameObject("Original", &holder.transform());
  // Holder stands at x 10, so the original is at (11, 2, 3) in the world.
  original.transform().SetLocalPosition({1, 2, 3});
  auto& first = original.AddComponent<Probe>();
  auto& second = original.AddComponent<Probe>();
  first.Other = &second;  // the second of two components of one class
  second.Other = &far;
  second.SetEnabled(false);

  GameObject& parent = world.CreateGameObject("Parent");
  parent.transform().SetPosition({0, 5, 0});
  GameObject& under = Instantiate(original, &parent.transform());
  auto copies = under.GetComponents<Probe>();
  ASSERT_EQ(copies.size(), 2u);
  // Both components are Probes, so matching by class alone could give copies[0] here; their
  // position among the components has to count.
  EXPECT_EQ(copies[0]->Other.get(), copies[1]);
  EXPECT_EQ(copies[1]->Other.get(), &far);
  EXPECT_FALSE(copies[1]->enabled());
  EXPECT_EQ(under.transform().parent(), &parent.transform());
  // The local position is carried over, not the place in the world, so this copy is offset from
  // Parent rather than standing at (11, 2, 3).
  EXPECT_EQ(under.transform().localPosition(), Vector3(1, 2, 3));

  // Without a parent the copy is a root where the original stands.
  GameObject& root = Instantiate(original);
  EXPECT_EQ(root.transform().parent(), nullptr);
  EXPECT_EQ(root.transform().position(), Vector3(11, 2, 3));
}

// Never registered: only scene code that adds it by type knows it.
struct Unlisted : Component {
  BALTRIX_COMPONENT(Unlisted)
};

TEST_F(TemplateTest, CopyWithAnUnregisteredComponentFailsAndLeavesNothing) {
  GameObject& original = world.CreateGameObject("Original");
  original.AddComponent<Probe>();
  // The component sits on a child, so the error must name Child rather than the object being
  // copied.
  world.CreateGameObject("Child", &original.transform()).AddComponent<Unlisted>();
  const std::size_t before = world.ObjectCount();
  try {
    Instantiate(original);
    FAIL() << "copied an object with an unregistered component";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "cannot copy 'Child': component type 'Unlisted' is not registered");
  }
  EXPECT_EQ(world.ObjectCount(), before);
}

TEST_F(TemplateTest, FolderTemplatesMayNameEachOtherAndABadFileKeepsNone) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("baltrix_templates_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto write = [&](const char* file, const char* text) { std::ofstream(dir / file) << text; };
  // Alpha names Zulu, which comes later in name order.
  write("Alpha.json", R"({"name": "Alpha", "components": [{"type": "Turret", "Template_Bullet": "@Zulu"}]})");
  write("Zulu.json", R"({"name": "Zulu"})");
  // Not JSON, so the load below can only succeed if this file is passed over.
  write("notes.txt", "not a template");
  library.LoadDirectory(dir);
  ASSERT_NE(library.Find("Zulu"), nullptr);
  EXPECT_EQ(library.Get("Alpha").GetComponent<Turret>()->Template_Bullet.get(), library.Find("Zulu"));

  // A second world has its own library, so the templates loaded above are not in it.
  World other;
  auto& fresh = other.Service<TemplateLibrary>();
  write("Bad.json", R"({"name": "Bad", "components": [{"type": "Turret", "Shots": "many"}]})");
  try {
    fresh.LoadDirectory(dir);
    FAIL() << "loaded a bad folder";
  } catch (const SceneError& e) {
    EXPECT_EQ(e.file(), (dir / "Bad.json").string());
    EXPECT_EQ(e.path(), "/components/0/Shots");
  }
  // Alpha comes before Bad in name order and Zulu after it. Both are valid, yet neither may remain
  // once one file of the folder fails.
  EXPECT_EQ(fresh.Find("Alpha"), nullptr);
  EXPECT_EQ(fresh.Find("Zulu"), nullptr);
  std::filesystem::remove_all(dir);
}
