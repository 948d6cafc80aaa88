// The scene-component singleton bases: lookup, creation, duplicates, destruction and quitting.
#include "foundation/singleton/MonoSingleton.h"
#include "foundation/singleton/MonoSingletonDontDestory.h"
#include "foundation/singleton/MonoSingletonWithCreate.h"
#include "foundation/singleton/MonoSingletonWithCreateDontDestory.h"
#include "foundation/singleton/NorrikLab/MonoSingleton.h"
#include "foundation/singleton/NorrikLab/SingletonDontDestroy.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::World;

namespace NorrikLab {
// A service as the game's services are: reached through Instance, set up in OnSingletonAwake.
class TestService : public MonoSingleton<TestService> {
  // The namespace passed here becomes part of the full class name, which is also the name of the
  // object that Instance() creates.
  BALTRIX_COMPONENT_NS(NorrikLab, TestService)
 public:
  // Counts the set-up calls, so the tests can tell a service that was set up once from one set up
  // twice or not at all.
  int awakeCalls = 0;
  TestService* seenFromAwake = nullptr;

 protected:
  // Runs inside Instance(), under the class's lock: reading Instance() again must not block.
  void OnSingletonAwake() override {
    ++awakeCalls;
    seenFromAwake = Instance();
  }
};
}  // namespace NorrikLab

namespace {

// Reads the service from its own creation step, as a table owner reads the table managers.
class ServiceCaller : public Engine::Component {
  BALTRIX_COMPONENT(ServiceCaller)
 public:
  NorrikLab::TestService* seen = nullptr;
  // Asks for the service while other components may still be waiting for their own creation step,
  // which is how the duplicate search is provoked below.
  void Awake() override { seen = NorrikLab::TestService::Instance(); }
};

// This base only looks for an existing component; it neither creates one nor destroys duplicates.
class Manager : public MonoSingleton<Manager> {
  BALTRIX_COMPONENT(Manager)
};

// Like Manager, but the component that takes the slot also makes its object persistent.
class Keeper : public MonoSingletonDontDestory<Keeper> {
  BALTRIX_COMPONENT(Keeper)
};

// The macro gets a namespace although the class sits in an unnamed one, so that the created
// object's name shows the full class name.
class Made : public MonoSingletonWithCreate<Made> {
  BALTRIX_COMPONENT_NS(Baltrix, Made)
 public:
  int templates = 0;

 protected:
  // Counts the calls, to show that the template is loaded when the instance is made and not on
  // later reads.
  void LoadTemplate() override { ++templates; }
};

class MadeKeeper : public MonoSingletonWithCreateDontDestory<MadeKeeper> {
  BALTRIX_COMPONENT(MadeKeeper)
};

// Here Instance is a public field that the component fills itself, not a function that searches or
// creates.
class Published : public NorrikLab::SingletonDontDestroy<Published> {
  BALTRIX_COMPONENT(Published)
 public:
  int awakeCalls = 0;

 protected:
  void OnSingletonAwake() override { ++awakeCalls; }
};

// Class-wide slots outlive a world: empty them before each test builds its own.
struct ResetSlots {
  ResetSlots() {
    Engine::Debug::SetEcho(false);
    NorrikLab::TestService::ResetForTests();
    Manager::ResetForTests();
    Keeper::ResetForTests();
    Made::ResetForTests();
    MadeKeeper::ResetForTests();
    Published::ResetForTests();
  }
};

class SceneSingleton : public ::testing::Test {
 protected:
  // Members are built in the order of declaration, so the slots are emptied before the world
  // exists. With the two swapped, the reset would come after the world was already set up.
  ResetSlots reset_;
  World world_;
};

using NorrikLab::TestService;

TEST_F(SceneSingleton, ServiceIsCreatedOnARootNamedAfterItsFullClassName) {
  // The world is empty, so the service has to be created. Its set-up runs inside this call, and
  // the nested read in OnSingletonAwake already gets the finished pointer.
  TestService* s = TestService::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject().name, "NorrikLab.TestService");
  EXPECT_EQ(s->gameObject().transform().parent(), nullptr);
  EXPECT_TRUE(s->gameObject().dontDestroyOnLoad);
  EXPECT_EQ(s->awakeCalls, 1);
  EXPECT_EQ(s->seenFromAwake, s);
  EXPECT_EQ(TestService::Instance(), s);
  EXPECT_EQ(s->awakeCalls, 1);
}

TEST_F(SceneSingleton, ServiceJoinsAnExistingObjectOfItsNameAndIsPersistentOnlyAsARoot) {
  GameObject& parent = world_.CreateGameObject("Services");
  // The object has the name the service looks for but sits under a parent. The service joins it
  // and, since it is not a root, does not mark it persistent.
  GameObject& named = world_.CreateGameObject("NorrikLab.TestService", &parent.transform());
  TestService* s = TestService::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(&s->gameObject(), &named);
  EXPECT_FALSE(named.dontDestroyOnLoad);
  EXPECT_EQ(s->awakeCalls, 1);
}

TEST_F(SceneSingleton, ServiceDuplicateDestroysItsOwnObjectAtItsCreationStep) {
  GameObject& first = world_.CreateGameObject("first");
  // Adding the component to an active object runs its creation step at once, which puts it in the
  // slot without any call to Instance().
  auto& a = first.AddComponent<TestService>();
  GameObject& second = world_.CreateGameObject("second");
  // The reference is taken beforehand because second must not be used once the duplicate has
  // destroyed its object.
  Engine::Ref<GameObject> secondRef(second);
  second.AddComponent<TestService>();
  EXPECT_FALSE(secondRef) << "the duplicate reads empty at once";
  EXPECT_EQ(world_.Find("second"), nullptr);
  // One step of the world lets any work left over from the destruction finish, before checking
  // that the first service was not affected.
  world_.Step(1.0f / 60);
  EXPECT_EQ(TestService::Instance(), &a);
  EXPECT_TRUE(a.IsAlive());
  EXPECT_EQ(a.awakeCalls, 1);
}

TEST_F(SceneSingleton, ServiceFoundTwiceBeforeTheirCreationStepsLogsAndKeepsTheFirst) {
  // Activating the parent runs the caller's creation step while both services wait for theirs.
  GameObject& root = world_.CreateGameObject("root");
  // Under an inactive root the components added below do not run their creation steps yet.
  root.SetActive(false);
  // The caller is added before both services, so its creation step comes first on activation and
  // its read finds two services that are not yet set up.
  auto& caller = world_.CreateGameObject("caller", &root.transform()).AddComponent<ServiceCaller>();
  auto& one = world_.CreateGameObject("one", &root.transform()).AddComponent<TestService>();
  auto& two = world_.CreateGameObject("two", &root.transform()).AddComponent<TestService>();
  Engine::Ref<TestService> twoRef(two);
  Engine::LogCapture log;
  root.SetActive(true);
  EXPECT_EQ(caller.seen, &one);
  EXPECT_TRUE(log.Contains("There is more than one TestService in the scene.", Engine::LogLevel::Error));
  EXPECT_FALSE(twoRef) << "the second is destroyed by its own creation step";
  // The search inside Instance() stored the first service without calling OnSingletonAwake. Its
  // own creation step then found the slot taken by itself and did not call it either, so a service
  // found this way goes without its set-up.
  EXPECT_EQ(one.awakeCalls, 0) << "the found instance was already stored when its creation step ran";
}

TEST_F(SceneSingleton, ServiceStaysEmptyAfterItsInstanceIsDestroyedOrTheAppQuits) {
  for (bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "destroyed");
    // Both rounds end with a class that refuses to create again, so the state is reset before
    // each.
    TestService::ResetForTests();
    World world;
    TestService* s = TestService::Instance();
    ASSERT_NE(s, nullptr);
    if (quit)
      world.SendApplicationQuit();
    else
      world.DestroyImmediate(&s->gameObject());
    // Counted after the destruction or quit, so an object made by the next read would show as a
    // higher number.
    const std::size_t objects = world.ObjectCount();
    EXPECT_EQ(TestService::Instance(), nullptr);
    EXPECT_EQ(world.ObjectCount(), objects) << "nothing new is created";
  }
}

TEST_F(SceneSingleton, ManagerDuplicateDestroyedEmptiesTheSlotAndTheNextReadFindsTheOther) {
  auto& a = world_.CreateGameObject("a").AddComponent<Manager>();
  auto& b = world_.CreateGameObject("b").AddComponent<Manager>();
  // The slot has the first manager although the second was added later.
  EXPECT_EQ(Manager::Instance(), &a);
  EXPECT_TRUE(b.IsAlive()) << "a duplicate manager is left alone";
  // Only the component is destroyed; its object b stays in the world without a manager.
  world_.DestroyImmediate(&b);
  EXPECT_EQ(Manager::Instance(), &a);
  EXPECT_FALSE(a.gameObject().dontDestroyOnLoad);
}

TEST_F(SceneSingleton, ManagerIsFoundNeverMade) {
  // With no manager in the scene, the read gives null and leaves the world empty.
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_FALSE(Manager::IsValid());
  EXPECT_EQ(world_.ObjectCount(), 0u);
}

TEST_F(SceneSingleton, KeeperMarksOnlyTheStoredInstancePersistentAndQuitEmptiesTheSlot) {
  // The first Keeper takes the slot in its creation step. The second finds it taken and is left
  // alone, without being made persistent.
  auto& a = world_.CreateGameObject("a").AddComponent<Keeper>();
  auto& b = world_.CreateGameObject("b").AddComponent<Keeper>();
  EXPECT_TRUE(a.gameObject().dontDestroyOnLoad);
  EXPECT_FALSE(b.gameObject().dontDestroyOnLoad);
  EXPECT_TRUE(b.IsAlive());
  world_.DestroyImmediate(&a.gameObject());
  // The other Keeper becomes the instance, though nothing here checks that its object is made
  // persistent then.
  EXPECT_EQ(Keeper::Instance(), &b) << "the slot was emptied, the search finds the other";
  world_.SendApplicationQuit();
  EXPECT_EQ(Keeper::Instance(), &b) << "quitting only empties the slot";
}

TEST_F(SceneSingleton, CreatingBasesMakeSingletonOfObjectsAndLoadTheirTemplateOnce) {
  EXPECT_FALSE(Made::IsValid());
  // The first read makes the object, and the name is the fixed prefix followed by the full class
  // name.
  Made* made = Made::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name, "Singleton of Baltrix.Made");
  EXPECT_EQ(made->templates, 1);
  EXPECT_FALSE(made->gameObject().dontDestroyOnLoad);
  EXPECT_EQ(Made::Instance(), made);
  EXPECT_EQ(made->templates, 1);

  // The same creation, but this base also marks the new object persistent. No namespace is given
  // to its macro, so the name has only the class.
  MadeKeeper* keeper = MadeKeeper::Instance();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->gameObject().name, "Singleton of MadeKeeper");
  EXPECT_TRUE(keeper->gameObject().dontDestroyOnLoad);
  EXPECT_TRUE(MadeKeeper::IsValid());
  world_.SendApplicationQuit();
  EXPECT_TRUE(MadeKeeper::IsQuit());
  // After quitting, IsValid() is false while Instance() still returns the living component, so the
  // two can disagree and a caller has to ask IsValid() or IsQuit() itself.
  EXPECT_FALSE(MadeKeeper::IsValid());
  EXPECT_EQ(MadeKeeper::Instance(), keeper) << "Instance does not consult IsQuit";
}

TEST_F(SceneSingleton, PublishedFieldTakesTheFirstAndDropsItOnlyForItsOwnDestruction) {
  auto& a = world_.CreateGameObject("a").AddComponent<Published>();
  // The duplicate sits on a child of the first one's object, so the test also shows that only the
  // child is destroyed and not its parent.
  GameObject& child = world_.CreateGameObject("child", &a.transform());
  Engine::Ref<GameObject> childRef(child);
  child.AddComponent<Published>();
  EXPECT_EQ(Published::Instance.get(), &a);
  EXPECT_TRUE(a.gameObject().dontDestroyOnLoad);
  EXPECT_FALSE(childRef);
  world_.Step(1.0f / 60);
  EXPECT_EQ(Published::Instance.get(), &a) << "the duplicate's destruction leaves the field alone";
  // The duplicate did not run the set-up of the first one again.
  EXPECT_EQ(a.awakeCalls, 1);
  world_.DestroyImmediate(&a.gameObject());
  EXPECT_EQ(Published::Instance.get(), nullptr);
  // A reference to a destroyed object reads as empty anyway, so this also checks that the field
  // itself was cleared.
  EXPECT_FALSE(Published::Instance.HoldsAny());
}

}  // namespace
