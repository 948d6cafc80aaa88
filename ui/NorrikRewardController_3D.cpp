/*
 * Flies a list of coins to one point while a routine counts a label up, and can also send single
 * copies of a template coin. GoldExpandStart raises the input blocker, starts the effect, gives
 * the coins staggered tweens and starts CoIncreaseText; each landing calls OnCoinObjectDisActive
 * to hide a coin. The routine ends the run through GoldExpandEnd, which puts the coins back where
 * Start recorded them, so Start has to run before the first burst. Tweens and routine agree only
 * through the times that Start derives from the coin timings.
 */
#include "ui/NorrikRewardController_3D.h"

#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Instantiate.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CommaText.h"
#include "ui/UIManager.h"

#include <cmath>

namespace NorrikLab {

BALTRIX_REGISTER_COMPONENT(NorrikRewardController_3D)

using Baltrix::GameManager;
using Baltrix::SoundManager;
using Baltrix::SoundType;
using Baltrix::UIManager;

namespace {
// Vibration, sound and blocker each do nothing when their manager is absent, so the burst also
// runs in a scene without them.
void Vibrate(long milliseconds) {
  if (GameManager* game = GameManager::Instance()) game->OnVibrate(milliseconds);
}
void PlaySound(SoundType type, float volume) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlaySFX_Sound(type, volume);
}
void ShowBlocker(bool shown) {
  if (UIManager* ui = UIManager::Instance()) Baltrix::SetShown(ui->Blcok_Panel, shown);
}
}  // namespace

// Gives the same units that PlaceAt takes, so a tween can read its start here and write each step
// there.
Engine::Vector3 NorrikRewardController_3D::PositionOf(Engine::Transform& t) {
  if (auto* rect = t.gameObject().GetComponent<Engine::RectTransform>()) {
    const Engine::Vector2 c = rect->ScreenCenter();
    return {c.x, c.y, 0};
  }
  return t.position();
}

void NorrikRewardController_3D::PlaceAt(Engine::Transform& t, Engine::Vector3 position) {
  auto* rect = t.gameObject().GetComponent<Engine::RectTransform>();
  if (!rect) return t.SetPosition(position);
  // Screen pixels back to canvas units; interface coins sit under unrotated, unscaled parents.
  const Engine::Canvas* canvas = rect->canvas();
  // No canvas, or a factor of zero, counts as 1, which keeps the division below valid.
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
  const Engine::Vector2 now = rect->ScreenCenter();
  // Moves by the difference from the present centre, so anchors and pivot need not be known. With
  // the centre at x = 400, a wanted 600 and a scale of 2, anchoredPosition.x grows by 100.
  rect->anchoredPosition += Engine::Vector2{(position.x - now.x) / scale, (position.y - now.y) / scale};
}

void NorrikRewardController_3D::Start() {
  // Both lists get one entry per coin, an empty coin included, so index i means the same coin in
  // all three lists when GoldExpandEnd reads them.
  StartPosition.clear();
  StartScale.clear();
  for (const auto& coin : GoldObjects) {
    // Interface coins keep their anchored position here: that is what PlaceAt moves.
    auto* rect = coin ? coin->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    StartPosition.push_back(rect ? Engine::Vector3{rect->anchoredPosition.x, rect->anchoredPosition.y, 0}
                                 : coin ? coin->localPosition() : Engine::Vector3{});
    StartScale.push_back(coin ? coin->localScale() : Engine::Vector3{1, 1, 1});
  }
  // With the default times the label waits 0.2 + 0.8 = 1.0 s, when the first coin lands, and
  // counts for 0.4 + 0.1 = 0.5 s. The last coin lands at 0.2 + 0.4 + 0.8 = 1.4 s, so the count
  // ends just after it, at about 1.5 s. The sums are taken once, so coin times changed after Start
  // do not reach the label.
  TextWaitTime = ExplosionTime + MoveTime;
  TextIncreaseTime = RandomDelayTime + 0.1f;
}

void NorrikRewardController_3D::GoldExpandStart(Engine::Vector3 destPos, Engine::Text* increaseText,
                                                std::int32_t startGold, std::int32_t rewardGold,
                                                std::function<void()> callBack) {
  // A call during a running burst is dropped together with its callBack.
  if (IsPlaying) return;
  IsPlaying = true;
  ShowBlocker(true);
  ActiveOffIndex = 0;
  Text_Increase = increaseText;
  StartGold = static_cast<float>(startGold);
  DestGold = static_cast<float>(startGold) + static_cast<float>(rewardGold);

  if (Engine::ParticleEffect* effect = EffectGroup.get()) {
    effect->Stop(true);
    // GoldExpandEnd switches the effect's object off, so it has to be on again before Play.
    effect->gameObject().SetActive(true);
  }
  PlaySound(SoundType::GOLD_EXPLOSION, 1.0f);
  Vibrate(100);
  if (Engine::ParticleEffect* effect = EffectGroup.get()) effect->Play(true);

  const std::size_t n = GoldObjects.size();
  for (std::size_t i = 0; i < n; ++i) {
    Engine::Transform* coin = GoldObjects[i].get();
    if (!coin) continue;
    coin->gameObject().SetActive(true);
    // One coin alone leaves at once; the spread needs two.
    Temp_DelayTime = ExplosionTime + (n > 1 ? RandomDelayTime * static_cast<float>(i) / static_cast<float>(n - 1) : 0);
    // With five coins and the default times the delays are 0.2, 0.3, 0.4, 0.5 and 0.6 s. Scaling
    // and flight share delay and length, so a coin reaches full size as it lands.
    Engine::Tweens::Scale(*coin, {1, 1, 1}, MoveTime).SetDelay(Temp_DelayTime).SetEase(Engine::Ease::Linear);
    Engine::Ref<Engine::Transform> target(coin);
    Engine::Tweens::To<Engine::Vector3>(
        [target] { return target ? PositionOf(*target.get()) : Engine::Vector3{}; },
        [target](const Engine::Vector3& p) {
          if (target) PlaceAt(*target.get(), p);
        },
        destPos, MoveTime)
        .SetDelay(Temp_DelayTime)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self = Engine::Ref<NorrikRewardController_3D>(this)] {
          if (self) self->OnCoinObjectDisActive();
        });
  }
  AccumTime = 0;
  CallBack = std::move(callBack);
  // GoldExpandEnd can be called by name while the routine still runs. The old one is stopped here
  // so that two do not advance the same AccumTime.
  Engine::StopRoutine(*this, increaseRoutine_);
  increaseRoutine_ = Engine::StartRoutine(*this, CoIncreaseText());
}

// Runs at each landing and hides the next coin by count, not the one that landed. This works
// because the delays rise with the index, so coins land in list order: the first landing hides
// index 0, the second index 1. Once the count reaches the end, further calls only hide the last
// coin again.
void NorrikRewardController_3D::OnCoinObjectDisActive() {
  PlaySound(SoundType::GET_GOLD, 0.5f);
  Vibrate(10);
  const auto n = static_cast<std::int32_t>(GoldObjects.size());
  if (n == 0) return;
  if (ActiveOffIndex >= n) {
    if (auto* last = GoldObjects.back().get()) last->gameObject().SetActive(false);
  } else if (ActiveOffIndex >= 0) {
    if (auto* coin = GoldObjects[static_cast<std::size_t>(ActiveOffIndex)].get()) coin->gameObject().SetActive(false);
    ActiveOffIndex += 1;
  }
}

Engine::Routine NorrikRewardController_3D::CoIncreaseText() {
  while (AccumTime <= TextWaitTime) {
    AccumTime += Engine::Time::deltaTime();
    co_await Engine::NextFrame{};
  }
  AccumTime = 0;
  while (AccumTime <= TextIncreaseTime) {
    AccumTime += Engine::Time::deltaTime();
    // Capped at 1, which the final pass reaches, so the last number written is the one for
    // DestGold; a zero time skips the division.
    const float t = TextIncreaseTime > 0 ? std::min(AccumTime / TextIncreaseTime, 1.0f) : 1.0f;
    const float value = StartGold + (DestGold - StartGold) * t;
    if (Engine::Text* label = Text_Increase.get())
      label->text = GetCommaText(static_cast<std::int32_t>(std::nearbyint(value)));
    co_await Engine::NextFrame{};
  }
  GoldExpandEnd();
}

void NorrikRewardController_3D::GoldExpandEnd() {
  if (Engine::ParticleEffect* effect = EffectGroup.get()) {
    effect->Stop(false);
    effect->gameObject().SetActive(false);
  }
  AccumTime = 0;
  // The second bound leaves alone the coins that Start did not record. StartScale needs no check
  // of its own, as it is filled together with StartPosition.
  for (std::size_t i = 0; i < GoldObjects.size() && i < StartPosition.size(); ++i) {
    Engine::Transform* coin = GoldObjects[i].get();
    if (!coin) continue;
    // Restored in the units Start recorded: anchored position for interface coins, local position
    // for the others.
    if (auto* rect = coin->gameObject().GetComponent<Engine::RectTransform>())
      rect->anchoredPosition = {StartPosition[i].x, StartPosition[i].y};
    else
      coin->SetLocalPosition(StartPosition[i]);
    coin->SetLocalScale(StartScale[i]);
  }
  // The action may start the next animation (the next stage's start does not, but a caller may).
  auto action = std::move(CallBack);
  // Emptied before the call, so ending the burst twice runs the action once.
  CallBack = nullptr;
  if (action) action();
  IsPlaying = false;
  ShowBlocker(false);
}

void NorrikRewardController_3D::SingleCoinExpandStart(Engine::Vector3 startPos, Engine::Vector3 destPos,
                                                      float delayTime, float moveTime, std::function<void()> callBack) {
  // Works apart from the main burst: it neither checks nor sets IsPlaying, so several single coins
  // can fly at once. Without a template nothing happens and callBack does not run.
  if (!Template_SingleCoin) return;
  Engine::GameObject& copy = Engine::Instantiate(*Template_SingleCoin.get(), &transform());
  // Placed before it is switched on and before its tween is made, so the flight starts from
  // startPos and not from the template's place.
  PlaceAt(copy.transform(), startPos);
  copy.SetActive(true);
  Engine::Ref<Engine::GameObject> coin(&copy);
  Engine::Tweens::To<Engine::Vector3>(
      [coin] { return coin ? PositionOf(coin->transform()) : Engine::Vector3{}; },
      [coin](const Engine::Vector3& p) {
        if (coin) PlaceAt(coin->transform(), p);
      },
      destPos, moveTime)
      .SetDelay(delayTime)
      .SetEase(Engine::Ease::Linear)
      .OnComplete([coin, callBack = std::move(callBack)] {
        // The action runs while the copy still exists; the copy belongs to this flight and is
        // destroyed right after.
        if (callBack) callBack();
        if (coin) coin->world().Destroy(coin.get());
      });
}

std::string NorrikRewardController_3D::GetCommaText(std::int32_t data) const { return Baltrix::CommaText(data); }

void NorrikRewardController_3D::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, Template_SingleCoin);
  BALTRIX_FIELD(v, EffectGroup);
  BALTRIX_FIELD(v, GoldObjects);
  BALTRIX_FIELD(v, ExplosionTime);
  BALTRIX_FIELD(v, RandomDelayTime);
  BALTRIX_FIELD(v, MoveTime);
  BALTRIX_FIELD(v, StartPosition);
  BALTRIX_FIELD(v, StartScale);
  BALTRIX_FIELD(v, CallBack);
  BALTRIX_FIELD(v, Text_Increase);
  BALTRIX_FIELD(v, ActiveOffIndex);
  BALTRIX_FIELD(v, TextWaitTime);
  BALTRIX_FIELD(v, TextIncreaseTime);
  BALTRIX_FIELD(v, AccumTime);
  BALTRIX_FIELD(v, StartGold);
  BALTRIX_FIELD(v, DestGold);
  BALTRIX_FIELD(v, Temp_DelayTime);
  BALTRIX_FIELD(v, IsPlaying);
}

void NorrikRewardController_3D::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnCoinObjectDisActive", &NorrikRewardController_3D::OnCoinObjectDisActive);
  Engine::Method(m, "GoldExpandEnd", &NorrikRewardController_3D::GoldExpandEnd);
  Engine::Method(m, "GetCommaText", &NorrikRewardController_3D::GetCommaText);
}

}  // namespace NorrikLab
