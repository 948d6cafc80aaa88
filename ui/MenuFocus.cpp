/*
 * Moves a focus over the pressable controls by arrow keys or pad and presses the focused one, as
 * long as no round is in play. Update gives a waiting key capture the first claim on input, then
 * drops the focus if a round is in play, and only then reads the direction and press keys. Move
 * both checks the old focus and picks a new one, so it also runs without a direction. ShowRing
 * comes last, to match the ring to the final focus.
 */
#include "ui/MenuFocus.h"

#include "flow/GameManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/core/World.h"
#include "platform/input/KeyInput.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(MenuFocus)

namespace {
bool Shown(const Engine::Ref<Engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

Engine::Vector2 CentreOf(const Engine::Selectable& s) {
  const auto* rect = s.gameObject().GetComponent<Engine::RectTransform>();
  return rect ? rect->ScreenCenter() : Engine::Vector2{};
}

float AreaOf(const Engine::Selectable& s) {
  const auto* rect = s.gameObject().GetComponent<Engine::RectTransform>();
  return rect ? rect->rect().width * rect->rect().height : 0;
}

// The keys' round: no panel over it, so the arrows aim.
bool RoundInPlay() {
  const GameManager* game = GameManager::Instance();
  const UIManager* ui = UIManager::Instance();
  return game && ui && game->IsPlaying && Shown(ui->InGame_Panel) && !Shown(ui->Pause_Panel);
}

const char* const kNext[] = {"Return", "Space", "PadA"};
}  // namespace

void MenuFocus::CaptureKeyFor(KeyAction action) {
  capturing_ = action;
  // The key press that asked for the capture may still count as pressed in this frame, so
  // listening starts with the next one.
  captureFrom_ = world().time.frameCount + 1;
}

// True means the frame's input belongs to the capture and Update must stop. That includes the
// frame in which a key is bound, so the same key does not also press a button.
bool MenuFocus::TakeCapturedKey() {
  if (!capturing_) return false;
  const UIManager* ui = UIManager::Instance();
  if (!ui || !Shown(ui->Options_Panel)) {
    capturing_.reset();  // the options closed (Escape) while it waited
    return false;
  }
  if (world().time.frameCount < captureFrom_) return true;
  for (const std::string& key : world().Service<Engine::KeyInput>().pressedThisFrame()) {
    // A key that Rebind refuses leaves the capture waiting for another.
    if (!KeyBindings::Rebind(*capturing_, key)) continue;
    capturing_.reset();
    if (UIManager* u = UIManager::Instance()) u->RefreshKeyLabels();
    break;
  }
  return true;
}

void MenuFocus::Move(int dx, int dy) {
  Engine::EventSystem& events = world().Service<Engine::EventSystem>();
  std::vector<Engine::Selectable*> reachable;
  for (Engine::Selectable* s : world().FindObjectsOfType<Engine::Selectable>())
    if (events.CanPress(*s)) reachable.push_back(s);
  Engine::Selectable* now = Focused.get();
  // A focus that can no longer be pressed, such as one on a closed panel, counts as none and is
  // chosen afresh below.
  if (now && std::find(reachable.begin(), reachable.end(), now) == reachable.end()) now = nullptr;
  // The focused control gets a sideways step first; if it uses the step itself, the focus stays.
  if (now && dx != 0 && dy == 0 && now->OnMoveStep(dx)) return;
  Engine::Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  if (!now) {
    // The first focus goes to the screen's main button, the largest one.
    for (Engine::Selectable* s : reachable)
      if (-AreaOf(*s) < bestScore) {
        // The lowest score wins, so the area is negated: 200 by 50 scores -10000 and beats 100 by
        // 40 at -4000.
        bestScore = -AreaOf(*s);
        best = s;
      }
  } else if (dx != 0 || dy != 0) {
    const Engine::Vector2 dir{static_cast<float>(dx), static_cast<float>(dy)};
    const Engine::Vector2 from = CentreOf(*now);
    for (Engine::Selectable* s : reachable) {
      const Engine::Vector2 v = CentreOf(*s) - from;
      const float along = v.x * dir.x + v.y * dir.y;
      if (s == now || along <= 1) continue;
      const float across = std::abs(v.x * dir.y - v.y * dir.x);
      // Sideways distance counts double, which favours controls in line with the step. Going
      // right, one 150 straight ahead scores 150 and beats one 100 ahead and 40 off the line, at
      // 180.
      if (along + 2 * across < bestScore) {
        bestScore = along + 2 * across;
        best = s;
      }
    }
    if (!best) best = now;
  } else {
    best = now;
  }
  Focused = best;
}

void MenuFocus::ShowRing() {
  Engine::RectTransform* ring = Ring.get();
  if (!ring) return;
  Engine::Selectable* focused = Focused.get();
  // The ring hangs under the focused control so that it moves with it; without a focus it returns
  // to this object and is hidden.
  Engine::Transform* parent = focused ? &focused->transform() : &transform();
  if (ring->transform().parent() != parent) ring->transform().SetParent(parent, false);
  ring->gameObject().SetActive(focused != nullptr);
}

void MenuFocus::Update() {
  if (TakeCapturedKey()) return;
  const Engine::KeyInput& keys = world().Service<Engine::KeyInput>();
  if (RoundInPlay()) {
    Focused.reset();
    ShowRing();
    return;
  }
  const int dx = (keys.WentDown("Right") || keys.WentDown("DPadRight") ? 1 : 0) -
                 (keys.WentDown("Left") || keys.WentDown("DPadLeft") ? 1 : 0);
  const int dy = (keys.WentDown("Up") || keys.WentDown("DPadUp") ? 1 : 0) -
                 (keys.WentDown("Down") || keys.WentDown("DPadDown") ? 1 : 0);
  const bool had = Focused.get() != nullptr;
  // An existing focus is checked again every frame, even with no direction. Without one, nothing
  // is focused until a direction key goes down, and that first step only places the focus.
  if (dx != 0 || dy != 0 || had) Move(dx, dy);
  bool press = false;
  for (const char* k : kNext) press = press || keys.WentDown(k);
  if (press && Focused) {
    world().Service<Engine::EventSystem>().Press(*Focused);
    // The screen may have changed under the focus: it goes on to the new screen's main button,
    // or away when the press started a round.
    if (RoundInPlay())
      Focused.reset();
    else
      Move(0, 0);
  }
  ShowRing();
}

std::string MenuFocus::FocusedName() const { return Focused ? Focused->gameObject().name : std::string(); }

void MenuFocus::Methods(Engine::MethodVisitor& m) { Engine::Method(m, "FocusedName", &MenuFocus::FocusedName); }

void MenuFocus::Fields(Engine::FieldVisitor& v) {
  Engine::Field(v, "Ring", Ring);
  Engine::Field(v, "Focused", Focused);
}

}  // namespace Baltrix
