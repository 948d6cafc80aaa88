/*
 * Runs an image burst and a label count side by side. OnStartExpolsion stores the run's values,
 * starts the spread tweens and starts CoIncreaseText; the last image's spread then calls
 * StartFlight. Tweens and routine are not linked: they keep step only through the shared
 * SpreadTime, DelayTime and TextIncreaseTime, so a timing changed on one side must be changed on
 * the other. The routine, not the tweens, ends the run through OnExpolsionEnd, which hides the
 * group and runs the caller's action.
 */
#include "ui/NorrikRewardController_2D.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CommaText.h"
#include "ui/NorrikRewardController_3D.h"

#include <algorithm>
#include <cmath>

namespace NorrikLab {

BALTRIX_REGISTER_COMPONENT(NorrikRewardController_2D)

void NorrikRewardController_2D::OnStartExpolsion(Engine::RectTransform* destRect, Engine::Text* increaseText,
                                                 std::int32_t startGold, std::int32_t rewardGold,
                                                 std::function<void()> callBack) {
  // A call during a running burst is ignored whole, its callBack included, so the first caller's
  // action stays in place.
  if (IsPlaying) return;
  IsPlaying = true;
  // Read once, so a target that moves later is not followed; with no target the point stays at
  // zero.
  DestPosition = destRect ? NorrikRewardController_3D::PositionOf(destRect->transform()) : Engine::Vector3{};
  Text_Increase = increaseText;
  StartGold = startGold;
  // Added as integers: the sum wraps like the game's other gold sums rather than overflowing.
  DestGold = static_cast<float>(static_cast<std::int32_t>(static_cast<std::uint32_t>(startGold) +
                                                          static_cast<std::uint32_t>(rewardGold)));
  CallBack = std::move(callBack);
  if (ImageGroup) ImageGroup->SetActive(true);

  Engine::GameRandom& random = world().Service<Engine::GameRandom>();
  const Engine::Vector2 size = destRect ? destRect->rect().size() : Engine::Vector2{100, 100};
  const std::size_t n = Trf_GoldImages.size();
  for (std::size_t i = 0; i < n; ++i) {
    Engine::RectTransform* image = Trf_GoldImages[i].get();
    if (!image) continue;
    image->sizeDelta = size;
    image->anchoredPosition = {0, 0};
    TempVector = {random.Range(-RangeX, RangeX), random.Range(-RangeY, RangeY), 0};
    const bool last = i + 1 == n;
    Engine::Ref<Engine::RectTransform> target(image);
    auto spread = Engine::Tweens::To<Engine::Vector2>(
                      [target] { return target ? target->anchoredPosition : Engine::Vector2{}; },
                      [target](const Engine::Vector2& p) {
                        if (target) target->anchoredPosition = p;
                      },
                      Engine::Vector2{TempVector.x, TempVector.y}, last ? SpreadTime + 0.01f : SpreadTime)
                      .SetTarget(*image)
                      .SetEase(Engine::Ease::Linear);
    // The last image lands a moment after the others, so every image has spread when they fly.
    if (last)
      spread.OnComplete([self = Engine::Ref<NorrikRewardController_2D>(this)] {
        if (self) self->StartFlight();
      });
  }
  AccumTime = 0;
  // OnExpolsionEnd can also be called by name, which ends a burst without stopping its counter.
  // The old routine is dropped here, else two of them would advance the same AccumTime.
  Engine::StopRoutine(*this, increaseRoutine_);
  increaseRoutine_ = Engine::StartRoutine(*this, CoIncreaseText());
}

void NorrikRewardController_2D::StartFlight() {
  for (const auto& ref : Trf_GoldImages) {
    Engine::RectTransform* image = ref.get();
    if (!image) continue;
    Engine::Ref<Engine::Transform> target(&image->transform());
    // The spread moved anchoredPosition, but the flight runs in screen points, because
    // DestPosition is one; PositionOf and PlaceAt convert at each step.
    Engine::Tweens::To<Engine::Vector3>(
        [target] { return target ? NorrikRewardController_3D::PositionOf(*target.get()) : Engine::Vector3{}; },
        [target](const Engine::Vector3& p) {
          if (target) NorrikRewardController_3D::PlaceAt(*target.get(), p);
        },
        DestPosition, TextIncreaseTime)
        .SetTarget(*image)
        .SetDelay(DelayTime)
        .SetEase(Engine::Ease::Linear);
  }
}

Engine::Routine NorrikRewardController_2D::CoIncreaseText() {
  // With the default times the wait is 1 + 0.01 + 1 = 2.01 s, the last image's spread plus the
  // flight's delay, so the label starts counting as the images set off.
  while (AccumTime <= SpreadTime + 0.01f + DelayTime) {
    AccumTime += Engine::Time::deltaTime();
    co_await Engine::NextFrame{};
  }
  AccumTime = 0;
  const auto start = static_cast<float>(StartGold);
  while (AccumTime <= TextIncreaseTime) {
    AccumTime += Engine::Time::deltaTime();
    // The pass that takes AccumTime beyond TextIncreaseTime has t capped at 1, so the label
    // finishes on DestGold. Going from 100 to 150, t = 0.5 shows 125. A zero time gives 1 rather
    // than a division by zero.
    const float t = TextIncreaseTime > 0 ? std::min(AccumTime / TextIncreaseTime, 1.0f) : 1.0f;
    if (Engine::Text* label = Text_Increase.get())
      label->text = GetCommaText(static_cast<std::int32_t>(std::nearbyint(start + (DestGold - start) * t)));
    co_await Engine::NextFrame{};
  }
  OnExpolsionEnd();
}

void NorrikRewardController_2D::OnExpolsionEnd() {
  if (ImageGroup) ImageGroup->SetActive(false);
  AccumTime = 0;
  for (const auto& image : Trf_GoldImages) {
    if (!image) continue;
    Engine::Tweens::Kill(*image.get());  // a flight still on its last frame
    image->anchoredPosition = {0, 0};
  }
  auto action = std::move(CallBack);
  // A moved-from function has no guaranteed state, so it is emptied by hand; a second call of this
  // method then finds no action to run again.
  CallBack = nullptr;
  if (action) action();
  IsPlaying = false;
}

std::string NorrikRewardController_2D::GetCommaText(std::int32_t data) const { return Baltrix::CommaText(data); }

void NorrikRewardController_2D::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, ImageGroup);
  BALTRIX_FIELD(v, Trf_GoldImages);
  BALTRIX_FIELD(v, RangeX);
  BALTRIX_FIELD(v, RangeY);
  BALTRIX_FIELD(v, TempVector);
  BALTRIX_FIELD(v, AccumTime);
  BALTRIX_FIELD(v, SpreadTime);
  BALTRIX_FIELD(v, TextIncreaseTime);
  BALTRIX_FIELD(v, DelayTime);
  BALTRIX_FIELD(v, Text_Increase);
  BALTRIX_FIELD(v, StartGold);
  BALTRIX_FIELD(v, DestGold);
  BALTRIX_FIELD(v, DestPosition);
  BALTRIX_FIELD(v, IsPlaying);
  BALTRIX_FIELD(v, CallBack);
}

void NorrikRewardController_2D::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnExpolsionEnd", &NorrikRewardController_2D::OnExpolsionEnd);
  Engine::Method(m, "GetCommaText", &NorrikRewardController_2D::GetCommaText);
}

}  // namespace NorrikLab
