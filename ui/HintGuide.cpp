/*
 * Decides every frame which first-time hint, if any, fits the state of the round, and shows that
 * panel while hiding the other two. Update first retires a hint that a launch has answered,
 * writing its seen flag, then asks Due, which reads those flags, and calls Show only when the
 * answer changes. A flag written after Due could let the answered hint come due once more. While
 * the aim hint is up, MoveHand animates its hand.
 */
#include "ui/HintGuide.h"

#include "flow/GameManager.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/obstacles/ObstacleController_Item.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/Tags.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIManager.h"

#include <cmath>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(HintGuide)

namespace {
using Hint = HintGuide::Hint;

const char* KeyOf(Hint hint) {
  switch (hint) {
    case Hint::Aim: return "Hint_Aim";
    case Hint::Pause: return "Hint_Pause";
    case Hint::Hazard: return "Hint_Hazard";
    case Hint::None: break;
  }
  return "";
}

bool Shown(const Engine::Ref<Engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

// A dead wall, or any obstacle but a gold item, in the built stage.
bool HasHazard(const Engine::Transform& root) {
  // activeSelf is enough here, because the walk goes down from the root and stops at an inactive
  // object together with everything below it.
  const Engine::GameObject& go = root.gameObject();
  if (!go.activeSelf()) return false;
  if (go.CompareTag(Tags::DeadWall)) return true;
  for (auto* obstacle : go.GetComponents<ObstacleController>())
    if (!dynamic_cast<ObstacleController_Item*>(obstacle)) return true;
  for (const Engine::Transform* child : root.children())
    if (HasHazard(*child)) return true;
  return false;
}
}  // namespace

bool HintGuide::Seen(Hint hint) { return Engine::PlayerPrefs::GetInt(KeyOf(hint)) == 1; }

void HintGuide::ReplayAll() {
  for (Hint h : {Hint::Aim, Hint::Pause, Hint::Hazard}) Engine::PlayerPrefs::DeleteKey(KeyOf(h));
  Engine::PlayerPrefs::Save();
}

Hint HintGuide::Due() const {
  const GameManager* game = GameManager::Instance();
  const PlayerController* ball = PlayerController::Instance();
  const UIManager* ui = UIManager::Instance();
  if (!game || !ball || !ui || !game->IsPlaying || ball->MoveSwitch) return Hint::None;
  if (!Shown(ui->InGame_Panel) || Shown(ui->Pause_Panel)) return Hint::None;
  // The first match wins, so on the first stage an unseen aim hint holds back the hazard warning
  // until a launch has marked it seen.
  if (!Seen(Hint::Aim) && game->SelectedStage == 0 && game->LaunchCount == 0) return Hint::Aim;
  // Seen is tested first, so the walk through the stage's objects ends for good once the warning
  // is marked.
  if (!Seen(Hint::Hazard) && game->Trf_MapParent && HasHazard(*game->Trf_MapParent)) return Hint::Hazard;
  if (!Seen(Hint::Pause) && game->LaunchCount > 0 && ball->PauseEffect && ball->PauseEffect->activeSelf())
    return Hint::Pause;
  return Hint::None;
}

void HintGuide::Show(Hint hint) {
  shown_ = hint;
  if (Engine::GameObject* g = AimHint.get()) g->SetActive(hint == Hint::Aim);
  if (Engine::GameObject* g = PauseHint.get()) g->SetActive(hint == Hint::Pause);
  if (Engine::GameObject* g = HazardHint.get()) g->SetActive(hint == Hint::Hazard);
}

void HintGuide::MoveHand() {
  Engine::RectTransform* hand = AimHand.get();
  const PlayerController* ball = PlayerController::Instance();
  const Engine::Camera* camera = Engine::Camera::main(world());
  if (!hand || !ball || !camera) return;
  // Unscaled time keeps the hand moving at time scale zero, and fmod wraps the clock to the start
  // of the next drag.
  handClock_ = std::fmod(handClock_ + world().time.unscaledDeltaTime, HandPeriod);
  const Engine::Vector2 screen = world().Service<Engine::InputService>().screenSize;
  const Engine::Vector3 at = camera->WorldToScreenPoint(ball->transform().position(), screen);
  const Engine::Canvas* canvas = hand->canvas();
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
  // Down on the ball, up along the drag for most of the period, a short rest at the top.
  const float t = std::min(handClock_ / (HandPeriod * 0.8f), 1.0f);
  // Smoothstep, slow at both ends: with a period of 1.6 s, t is 0.25 after 0.32 s, where eased is
  // about 0.16, and reaches 1 after 1.28 s.
  const float eased = t * t * (3 - 2 * t);
  const Engine::Vector2 target{at.x, at.y + eased * HandTravel * scale};
  const Engine::Vector2 now = hand->ScreenCenter();
  // The gap is in screen pixels but anchoredPosition in canvas units, hence the division. At scale
  // 2 a travel of 260 units is 520 pixels.
  hand->anchoredPosition += (target - now) / scale;
}

void HintGuide::Update() {
  const GameManager* game = GameManager::Instance();
  // A hint shown at launch count 0 is answered when the count reaches 1. One that goes away
  // without a launch stays unmarked and can come due again.
  if (shown_ != Hint::None && game && game->LaunchCount > launchesAtShow_) {
    Engine::PlayerPrefs::SetInt(KeyOf(shown_), 1);
    Engine::PlayerPrefs::Save();
    Show(Hint::None);
  }
  const Hint due = Due();
  if (due != shown_) {
    launchesAtShow_ = game ? game->LaunchCount : 0;
    handClock_ = 0;
    Show(due);
  }
  if (shown_ == Hint::Aim) MoveHand();
}

void HintGuide::Fields(Engine::FieldVisitor& v) {
  Engine::Field(v, "AimHint", AimHint);
  Engine::Field(v, "AimHand", AimHand);
  Engine::Field(v, "PauseHint", PauseHint);
  Engine::Field(v, "HazardHint", HazardHint);
  Engine::Field(v, "HandTravel", HandTravel);
  Engine::Field(v, "HandPeriod", HandPeriod);
}

}  // namespace Baltrix
