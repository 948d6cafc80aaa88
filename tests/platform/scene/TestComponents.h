/*
 * The components describe themselves through two visitors: Fields lists the members that can be
 * loaded, copied or inspected by name, and Methods those that can be called with text. Members
 * left out of Fields, such as what Turret records in Awake, are read by the tests directly. The
 * tests compare exact defaults, names and listing order, so a change here has to be matched there.
 */
#pragma once
// Small components with one field of every kind, for the scene, template and inspector tests.
// Creation and start steps are noted in the world's StepLog, with the field values seen then.
#include "platform/core/Fields.h"
#include "platform/core/Methods.h"
#include "platform/core/World.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Probes {

enum class Hue { BLUE = 0, GREEN = 1 };
// Pairs each number with its name in text, so a new value needs an entry here too. The order shows
// in messages such as "expected one of BLUE, GREEN".
BALTRIX_ENUM(Hue, {0, "BLUE"}, {1, "GREEN"})

struct StepLog final : Engine::WorldService {
  explicit StepLog(Engine::World&) {}
  std::vector<std::string> lines;
};

// A plain struct rather than a component; Turret holds it both in a vector and behind a shared
// pointer.
struct Pattern {
  static constexpr std::string_view StaticClassName = "Pattern";
  float Delay = 0;
  std::int32_t Shots = 1;
  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, Delay);
    BALTRIX_FIELD(v, Shots);
  }
};

class Probe : public Engine::Component {
  BALTRIX_COMPONENT(Probe)
 public:
  std::string Note;
  Engine::Ref<Probe> Other;
  void Fields(Engine::FieldVisitor& v) override {
    BALTRIX_FIELD(v, Note);
    BALTRIX_FIELD(v, Other);
  }
  void Awake() override { world().Service<StepLog>().lines.push_back(gameObject().name + ".Awake"); }
  void Start() override { world().Service<StepLog>().lines.push_back(gameObject().name + ".Start"); }
};

class Turret : public Engine::Component {
  BALTRIX_COMPONENT(Turret)
 public:
  float BulletSpeed = 1;
  std::int32_t Shots = 2;
  bool Armed = false;
  std::string Label;
  Engine::Vector3 Offset{0, 0, 0};
  Hue Colour = Hue::BLUE;
  Engine::Ref<Engine::GameObject> Barrel;
  Engine::Ref<Engine::Transform> Muzzle;
  Engine::Ref<Probe> Partner;
  std::vector<Engine::Ref<Engine::GameObject>> Parts;
  Engine::Ref<Engine::GameObject> Template_Bullet;
  std::vector<Pattern> Patterns;
  std::unordered_map<std::string, int> Cache;
  // Starts as an empty list while Empty below starts null, so the tests meet a shared field both
  // with and without a pointee.
  std::shared_ptr<std::vector<std::int32_t>> Scores = std::make_shared<std::vector<std::int32_t>>();
  std::shared_ptr<Pattern> Empty;
  float Rate = 1;  // 0 to 10

  // What the creation step saw.
  float awakeSpeed = -1;
  // Stays null if Awake never ran or if Barrel was unset when it did.
  Engine::GameObject* awakeBarrel = nullptr;
  int fired = 0;

  void Fields(Engine::FieldVisitor& v) override {
    BALTRIX_FIELD(v, BulletSpeed);
    BALTRIX_FIELD(v, Shots);
    BALTRIX_FIELD(v, Armed);
    BALTRIX_FIELD(v, Label);
    BALTRIX_FIELD(v, Offset);
    BALTRIX_FIELD(v, Colour);
    BALTRIX_FIELD(v, Barrel);
    BALTRIX_FIELD(v, Muzzle);
    BALTRIX_FIELD(v, Partner);
    BALTRIX_FIELD(v, Parts);
    BALTRIX_FIELD(v, Template_Bullet);
    BALTRIX_FIELD(v, Patterns);
    BALTRIX_FIELD(v, Cache);
    BALTRIX_FIELD(v, Scores);
    BALTRIX_FIELD(v, Empty);
    // The limits belong to the field: a set to 10.5 is refused, while 0 and 10 themselves are
    // accepted.
    BALTRIX_FIELD_RANGED(v, Rate, 0, 10);
  }
  void Methods(Engine::MethodVisitor& v) override {
    using Engine::Method;
    // The order of these calls is the order of the list in the inspector's "no method" message.
    Method(v, "Fire", &Turret::Fire);
    Method(v, "AddShots", &Turret::AddShots);
    Method(v, "SetArmed", &Turret::SetArmed);
    Method(v, "Scaled", &Turret::Scaled);
    Method(v, "Greet", &Turret::Greet);
    Method(v, "Shift", &Turret::Shift);
    Method(v, "NextColour", &Turret::NextColour);
    Method(v, "GetLabel", &Turret::GetLabel);
  }

  void Awake() override {
    awakeSpeed = BulletSpeed;
    awakeBarrel = Barrel.get();
    world().Service<StepLog>().lines.push_back(gameObject().name + ".Awake");
  }

  void Fire() { ++fired; }
  std::int32_t AddShots(std::int32_t n) { return Shots += n; }
  void SetArmed(bool armed) { Armed = armed; }
  float Scaled(float f) const { return BulletSpeed * f; }
  std::string Greet(const std::string& who) { return Label + " " + who; }
  // Changes Offset and returns the new value, so repeated calls add up.
  Engine::Vector3 Shift(Engine::Vector3 by) { return Offset += by; }
  Hue NextColour(Hue h) { return h == Hue::BLUE ? Hue::GREEN : Hue::BLUE; }
  const std::string& GetLabel() const { return Label; }
};

// Two classes of one short name, told apart by their namespaces.
namespace left {
class Twin : public Engine::Component {
  BALTRIX_COMPONENT_NS(left, Twin)
};
}  // namespace left
namespace right {
class Twin : public Engine::Component {
  BALTRIX_COMPONENT_NS(right, Twin)
};
}  // namespace right

}  // namespace Probes
