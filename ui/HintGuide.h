#pragma once
// The first steps of a new profile, shown once each and remembered in the preference store: on
// the first stage a hand dragging up from the ball ("Drag to aim, release to launch") until the
// first launch; the first time the ball rests on a pause panel, "Aim again"; the first time a
// stage holds a hazard, a warning while the ball waits for its launch. A hint goes at the next
// launch and counts as seen then; a round that ends first shows it again next time. The
// settings can show them all again.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Baltrix {

class HintGuide : public Engine::Component {
  BALTRIX_COMPONENT_NS(Baltrix, HintGuide)

 public:
  enum class Hint { None, Aim, Pause, Hazard };

  Engine::Ref<Engine::GameObject> AimHint;
  Engine::Ref<Engine::RectTransform> AimHand;
  Engine::Ref<Engine::GameObject> PauseHint;
  Engine::Ref<Engine::GameObject> HazardHint;
  float HandTravel = 260;  // canvas units up from the ball
  float HandPeriod = 1.6f;  // seconds of real time per drag

  static bool Seen(Hint hint);
  // Forgets every hint of the profile, so they show again.
  static void ReplayAll();

  Hint Showing() const { return shown_; }

  void Update() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  Hint Due() const;
  void Show(Hint hint);
  void MoveHand();

  Hint shown_ = Hint::None;
  std::int32_t launchesAtShow_ = 0;
  float handClock_ = 0;
};

}  // namespace Baltrix
