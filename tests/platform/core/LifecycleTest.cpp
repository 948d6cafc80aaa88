/*
 * Drives small worlds frame by frame and compares the calls that Recorder components write into a
 * Journal with the exact sequence expected. A test builds objects, attaches recorders, then calls
 * Step, which runs pending starts, then updates, then the sweep that frees whatever was marked by
 * Destroy. AddRecorder sets the journal before Awake, while a plain AddComponent misses the
 * creation calls unless the object is inactive. Where a journal is cleared halfway, the next
 * comparison covers just the calls made since.
 */
#include "Recorder.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

using namespace Engine;
using Lines = std::vector<std::string>;

namespace {
// Tests that wait for a time count in these frames: 30 of them make half a second.
constexpr float kFrame = 1.0f / 60.0f;
}

TEST(Lifecycle, CreationRunsInsideAddStartBeforeFirstUpdate) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World w;
  auto& go = w.CreateGameObject("a");
  auto& r = go.AddComponent<Recorder>();
  EXPECT_EQ(r.updates, 0);
  r.journal = &j;  // Awake and OnEnable already ran inside AddComponent
  w.Step(kFrame);
  w.Step(kFrame);
  // The label is empty, so lines carry the object's name. Start comes once, in the first step and
  // ahead of that step's update.
  EXPECT_EQ(j.lines, (Lines{"a.Start", "a.Update", "a.Update"}));
}

TEST(Lifecycle, InactiveObjectWaitsForActivationAndGetsNoUpdate) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World w;
  auto& parent = w.CreateGameObject("p");
  auto& child = w.CreateGameObject("c", &parent.transform());
  parent.SetActive(false);
  // AddRecorder restores the child's own active flag, but the parent is still off, so Awake stays
  // pending.
  AddRecorder(child, j);
  w.Step(kFrame);
  EXPECT_TRUE(j.lines.empty());
  parent.SetActive(true);
  // Activation runs both calls inside SetActive, with no step needed.
  EXPECT_EQ(j.lines, (Lines{"c.Awake", "c.OnEnable"}));
  w.Step(kFrame);
  parent.SetActive(false);
  w.Step(kFrame);
  parent.SetActive(true);
  // Awake and Start are not repeated on the second activation, and the step taken while the parent
  // was off adds nothing.
  EXPECT_EQ(j.lines, (Lines{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.OnDisable", "c.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentGetsNoUpdateButKeepsItsStart) {
  World w;
  auto& r = w.CreateGameObject("a").AddComponent<Recorder>();
  // This recorder has no journal, so its update counter is what shows whether it ran.
  r.SetEnabled(false);
  w.Step(kFrame);
  EXPECT_EQ(r.updates, 0);
  r.SetEnabled(true);
  w.Step(kFrame);
  EXPECT_EQ(r.updates, 1);
}

TEST(Lifecycle, DestroyAtEndOfFrameImmediateNowChildrenWithParent) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World w;
  auto& parent = w.CreateGameObject("p");
  auto& child = w.CreateGameObject("c", &parent.transform());
  AddRecorder(parent, j);
  AddRecorder(child, j);
  Ref<GameObject> rp(parent), rc(child);
  // Gets Start and the first update out of the way, so that the cleared journal holds destruction
  // calls alone.
  w.Step(kFrame);
  j.lines.clear();

  w.Destroy(&parent);
  EXPECT_FALSE(rp);  // reads empty at once
  EXPECT_FALSE(rc);
  EXPECT_TRUE(j.lines.empty());  // steps run at the end of the frame
  EXPECT_EQ(w.Find("p"), nullptr);
  w.Step(kFrame);
  // One Destroy on the parent takes the child along. The child finishes both of its steps before
  // the parent begins.
  EXPECT_EQ(j.lines, (Lines{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_EQ(w.ObjectCount(), 0u);

  auto& now = w.CreateGameObject("n");
  AddRecorder(now, j);
  j.lines.clear();
  // Runs both steps inside the call. No frame has passed since "n" was made, so it is torn down
  // without ever having started.
  w.DestroyImmediate(&now);
  EXPECT_EQ(j.lines, (Lines{"n.OnDisable", "n.OnDestroy"}));
  EXPECT_EQ(w.ObjectCount(), 0u);
}

TEST(Lifecycle, DelayedDestroyCountsGameTime) {
  World w;
  Ref<GameObject> r(w.CreateGameObject("a"));
  w.Destroy(r.get(), 0.5f);
  // 29 frames are about 0.483 s, just short of the 0.5 s delay. The two further steps reach about
  // 0.517 s, which leaves a frame of slack for rounding in the summed time.
  for (int i = 0; i < 29; ++i) w.Step(kFrame);
  EXPECT_TRUE(r);
  w.Step(kFrame);
  w.Step(kFrame);
  EXPECT_FALSE(r);
}

namespace {
struct Killer : Component {
  BALTRIX_COMPONENT(Killer)
  GameObject* victim = nullptr;
  // The victim must still exist whenever this runs. The test steps once, because the object is
  // freed at the end of that frame.
  void Update() override { world().Destroy(victim); }
};
}  // namespace

TEST(Lifecycle, DestroyDuringUpdateStopsLaterUpdatesThatFrame) {
  Journal j;
  World w;
  // Created before the victim, so its update comes first and can cancel the victim's.
  auto& killer = w.CreateGameObject("k").AddComponent<Killer>();
  auto& victim = w.CreateGameObject("v");
  AddRecorder(victim, j);
  killer.victim = &victim;
  w.Step(kFrame);  // the victim is freed at the end of this frame
  // Start is there because pending starts run before the first update of the frame; v.Update is
  // missing because the mark was set by then.
  EXPECT_EQ(j.lines, (Lines{"v.Awake", "v.OnEnable", "v.Start", "v.OnDisable", "v.OnDestroy"}));
}

namespace {
// Destroys its victims from its own destroy step.
struct Avenger : Recorder {
  std::vector<Object*> victims;
  void OnDestroy() override {
    Recorder::OnDestroy();
    // Called while the sweep is under way, so these marks are added to a list that is already
    // being walked.
    for (Object* v : victims) world().Destroy(v);
  }
};
}  // namespace

TEST(Lifecycle, EndOfFrameSweepGoesInCreationOrderAndFollowsDestroySteps) {
  Journal j;
  World w;
  GameObject* o[6];
  // Names the objects "a" to "f" by index, so o[1] is "b" and o[4] is "e".
  for (int i = 0; i < 6; ++i) o[i] = &w.CreateGameObject(std::string(1, static_cast<char>('a' + i)));
  for (int i : {0, 2, 3, 4, 5}) AddRecorder(*o[i], j);
  // Does by hand what AddRecorder does for a plain Recorder: the object is off while the journal
  // is set, so that Awake is recorded too.
  o[1]->SetActive(false);
  auto& avenger = o[1]->AddComponent<Avenger>();
  avenger.journal = &j;
  o[1]->SetActive(true);
  // b takes one object created after it and one before it along.
  avenger.victims = {o[4], o[0]};
  auto& spare = o[5]->AddComponent<Recorder>();
  spare.journal = &j;
  // Sets this recorder's lines apart from those of the first one on "f".
  spare.label = "f2";
  w.Step(kFrame);
  j.lines.clear();

  // Marked in the order f2, d, b, against the order of creation, so the expected list shows that
  // the order of the calls does not matter.
  w.Destroy(&spare);  // a component alone: its object stays
  w.Destroy(o[3]);
  w.Destroy(o[1]);
  w.Step(kFrame);
  Lines destroyed;
  for (const auto& line : j.lines)
    if (line.ends_with(".OnDestroy")) destroyed.push_back(line);
  // Later ones in the same pass, the one before b in the next.
  EXPECT_EQ(destroyed, (Lines{"b.OnDestroy", "d.OnDestroy", "e.OnDestroy", "f2.OnDestroy", "a.OnDestroy"}));
  // Of six objects a, b, d and e are gone; "c" and "f" stay, the latter without its second
  // recorder.
  EXPECT_EQ(w.ObjectCount(), 2u);

  // The survivors moved up in the lists: marking them later must still find them.
  auto& g = w.CreateGameObject("g");
  AddRecorder(g, j);
  j.lines.clear();
  w.Destroy(o[2]);
  w.Destroy(o[5]);
  w.Step(kFrame);
  // "c" and "f" were marked before the step, so they get no update in it, while the new "g" starts
  // and updates before the sweep.
  EXPECT_EQ(j.lines, (Lines{"g.Start", "g.Update", "c.OnDisable", "c.OnDestroy", "f.OnDisable", "f.OnDestroy"}));
  EXPECT_EQ(w.RootObjects(), (std::vector<GameObject*>{&g}));
}

namespace {
// Its destroy step fails the first time only.
struct Thrower : Component {
  BALTRIX_COMPONENT(Thrower)
  bool thrown = false;
  void OnDestroy() override {
    // exchange sets the flag before the throw, so a second call would pass quietly.
    if (!std::exchange(thrown, true)) throw std::runtime_error("destroy step failed");
  }
};
}  // namespace

TEST(Lifecycle, ADestroyStepThatThrowsLeavesTheRestForTheNextSweep) {
  Journal j;
  World w;
  w.CreateGameObject("t").AddComponent<Thrower>();
  auto& later = w.CreateGameObject("l");
  AddRecorder(later, j);
  w.Step(kFrame);
  j.lines.clear();
  // Marks the component alone, and it was created before "l", so the sweep meets the failing step
  // first.
  w.Destroy(w.FindObjectOfType<Thrower>());
  w.Destroy(&later);
  EXPECT_THROW(w.Step(kFrame), std::runtime_error);
  // The exception left Step before the sweep reached "l", whose mark stays set for the next frame.
  EXPECT_TRUE(j.lines.empty());
  w.Step(kFrame);
  EXPECT_EQ(j.lines, (Lines{"l.OnDisable", "l.OnDestroy"}));
  // The object "t" remains, since just its Thrower was destroyed.
  EXPECT_EQ(w.RootObjects().size(), 1u);
  EXPECT_EQ(w.FindObjectOfType<Thrower>(), nullptr);
}

TEST(Lifecycle, FindSeesActiveObjectsOnly) {
  World w;
  auto& a = w.CreateGameObject("same");
  auto& ra = a.AddComponent<Recorder>();
  auto& b = w.CreateGameObject("same");
  b.AddComponent<Recorder>();
  // With two objects of the same name, the one created first is found.
  EXPECT_EQ(w.Find("same"), &a);
  a.SetActive(false);
  EXPECT_EQ(w.Find("same"), &b);
  EXPECT_EQ(w.FindObjectsOfType<Recorder>().size(), 1u);
  a.SetActive(true);
  // Switching "a" back on returns it to its old place ahead of "b", not to the end.
  EXPECT_EQ(w.FindObjectOfType<Recorder>(), &ra);
  EXPECT_EQ(w.FindObjectOfClass("Recorder"), &ra);
}

TEST(Lifecycle, InstanceNumbersAreUnique) {
  World w;
  auto& a = w.CreateGameObject("a");
  auto& b = w.CreateGameObject("b");
  EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
  EXPECT_NE(a.AddComponent<Recorder>().GetInstanceID(), a.transform().GetInstanceID());
}

namespace {
// A class without an Update of its own, and one deriving from it (without the class macro) that
// has one: the world must still step the second.
struct Still : Component {
  BALTRIX_COMPONENT(Still)
};
struct MovingStill : Still {
  int updates = 0;
  void Update() override { ++updates; }
};
struct LoudRecorder : Recorder {
  BALTRIX_COMPONENT(LoudRecorder)
};
}  // namespace

TEST(Lifecycle, OnlyClassesWithAnUpdateAreSteppedAndInCreationOrder) {
  Journal j;
  World w;
  auto& still = w.CreateGameObject("s").AddComponent<Still>();
  AddRecorder(w.CreateGameObject("a"), j);
  // Made between the two recorders, so a component of another class stands in the middle of the
  // creation order.
  auto& moving = w.CreateGameObject("m").AddComponent<MovingStill>();
  AddRecorder(w.CreateGameObject("b"), j);
  EXPECT_FALSE(still.UpdatesEachFrame());
  EXPECT_TRUE(moving.UpdatesEachFrame());
  j.lines.clear();
  w.Step(kFrame);
  w.Step(kFrame);
  EXPECT_EQ(moving.updates, 2);
  // Both starts come before either update, instead of each object starting and updating in turn.
  EXPECT_EQ(j.lines, (Lines{"a.Start", "b.Start", "a.Update", "b.Update", "a.Update", "b.Update"}));
}

TEST(Lifecycle, FindsFollowComponentsMadeAndRemovedAfterTheFirstFind) {
  World w;
  auto& first = w.CreateGameObject("1").AddComponent<Recorder>();
  EXPECT_EQ(w.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&first}));
  EXPECT_EQ(w.FindObjectOfType<LoudRecorder>(), nullptr);
  auto& loud = w.CreateGameObject("2").AddComponent<LoudRecorder>();
  auto& third = w.CreateGameObject("3").AddComponent<Recorder>();
  // A search by base class also returns the derived LoudRecorder, in its place by creation.
  EXPECT_EQ(w.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&first, &loud, &third}));
  EXPECT_EQ(w.FindObjectsOfType<LoudRecorder>(), (std::vector<LoudRecorder*>{&loud}));
  w.DestroyImmediate(&loud.gameObject());
  EXPECT_EQ(w.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&first, &third}));
  EXPECT_EQ(w.FindObjectOfType<LoudRecorder>(), nullptr);
  w.Destroy(&first);
  EXPECT_EQ(w.FindObjectOfType<Recorder>(), &third);  // marked, not yet removed
  w.Step(kFrame);
  auto& again = w.CreateGameObject("4").AddComponent<LoudRecorder>();
  // The new component comes last, although an earlier one has been removed from the front.
  EXPECT_EQ(w.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&third, &again}));
}

TEST(Lifecycle, ActiveInHierarchyFollowsAncestorsAndReparenting) {
  World w;
  auto& top = w.CreateGameObject("top");
  auto& mid = w.CreateGameObject("mid", &top.transform());
  auto& leaf = w.CreateGameObject("leaf", &mid.transform());
  auto& other = w.CreateGameObject("other");
  auto& r = leaf.AddComponent<Recorder>();
  top.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  // Switched off while its parent is off already: nothing changes in effect, but the object's own
  // flag is now false and outlasts the parent's return.
  mid.SetActive(false);
  top.SetActive(true);
  EXPECT_FALSE(leaf.activeInHierarchy());  // its parent is still off
  // Moving under an active parent activates the leaf without any SetActive call on it.
  leaf.transform().SetParent(&other.transform());
  EXPECT_TRUE(leaf.activeInHierarchy());
  w.Step(kFrame);
  EXPECT_EQ(r.updates, 1);
  other.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  EXPECT_EQ(w.FindObjectOfType<Recorder>(), nullptr);
  // "mid" is still off, so the leaf stays inactive until the next line switches it on.
  leaf.transform().SetParent(&mid.transform());
  mid.SetActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
  EXPECT_TRUE(r.isActiveAndEnabled());
  w.Step(kFrame);
  // One more than before: the leaf was updated once under each of its two active parents.
  EXPECT_EQ(r.updates, 2);
}
