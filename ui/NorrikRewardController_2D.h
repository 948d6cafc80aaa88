#pragma once
// The coin burst made of interface images only: the images spread from the group's centre to
// random points, then fly into the target rect while a label counts up to the new balance; then
// the completion action runs. No blocker, sound, vibration or particle effect. It never changes
// the balance: the caller adds the reward.
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace NorrikLab {

class NorrikRewardController_2D : public Engine::Component {
  BALTRIX_COMPONENT_NS(NorrikLab, NorrikRewardController_2D)

 public:
  Engine::Ref<Engine::GameObject> ImageGroup;
  std::vector<Engine::Ref<Engine::RectTransform>> Trf_GoldImages;
  float RangeX = 200;
  float RangeY = 200;
  Engine::Vector3 TempVector{0, 0, 0};
  float AccumTime = 0;
  float SpreadTime = 1;
  float TextIncreaseTime = 1;
  float DelayTime = 1;
  Engine::Ref<Engine::Text> Text_Increase;
  std::int32_t StartGold = 0;
  float DestGold = 0;
  Engine::Vector3 DestPosition{0, 0, 0};  // a screen point: the centre of the target rect
  bool IsPlaying = false;
  std::function<void()> CallBack;

  void OnStartExpolsion(Engine::RectTransform* destRect, Engine::Text* increaseText, std::int32_t startGold,
                        std::int32_t rewardGold, std::function<void()> callBack);
  std::string GetCommaText(std::int32_t data) const;
  Engine::Routine CoIncreaseText();
  void OnExpolsionEnd();

  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  void StartFlight();
  Engine::RoutineHandle increaseRoutine_;
};

}  // namespace NorrikLab
