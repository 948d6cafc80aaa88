#pragma once
// The reward coin burst: coins fly from around this object into the top bar's gold icon while a
// label counts up from the old balance to the new one; then the completion action runs. The
// input blocker is up meanwhile. It never changes the balance: the caller adds the reward.
// Coins that are interface objects fly on the screen; others move in the world.
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class ParticleEffect;
class Text;
}  // namespace Engine

namespace NorrikLab {

class NorrikRewardController_3D : public Engine::Component {
  BALTRIX_COMPONENT_NS(NorrikLab, NorrikRewardController_3D)

 public:
  Engine::Ref<Engine::GameObject> Template_SingleCoin;
  Engine::Ref<Engine::ParticleEffect> EffectGroup;
  std::vector<Engine::Ref<Engine::Transform>> GoldObjects;
  float ExplosionTime = 0.2f;
  float RandomDelayTime = 0.4f;
  float MoveTime = 0.8f;
  std::vector<Engine::Vector3> StartPosition;
  std::vector<Engine::Vector3> StartScale;
  std::function<void()> CallBack;
  Engine::Ref<Engine::Text> Text_Increase;
  std::int32_t ActiveOffIndex = 0;
  float TextWaitTime = 0;
  float TextIncreaseTime = 0;
  float AccumTime = 0;
  float StartGold = 0;
  float DestGold = 0;
  float Temp_DelayTime = 0;
  bool IsPlaying = false;

  // destPos is a screen point for interface coins, a world position for scene coins.
  void GoldExpandStart(Engine::Vector3 destPos, Engine::Text* increaseText, std::int32_t startGold,
                       std::int32_t rewardGold, std::function<void()> callBack);
  void SingleCoinExpandStart(Engine::Vector3 startPos, Engine::Vector3 destPos, float delayTime, float moveTime,
                             std::function<void()> callBack);
  std::string GetCommaText(std::int32_t data) const;
  void OnCoinObjectDisActive();
  void GoldExpandEnd();
  Engine::Routine CoIncreaseText();

  // Where a coin or target is: the screen centre of an interface object, else its world position.
  static Engine::Vector3 PositionOf(Engine::Transform& t);
  static void PlaceAt(Engine::Transform& t, Engine::Vector3 position);

  void Start() override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  Engine::RoutineHandle increaseRoutine_;
};

}  // namespace NorrikLab
