#include "ui/tweens/NorrikTweenComponent.h"

#include "platform/core/World.h"
#include "platform/tween/TweenService.h"

using namespace Engine;

std::string NorrikTweenComponent::TweenKey() const {
  return std::to_string(GetInstanceID()) + "_" + std::string(ClassName());
}

bool NorrikTweenComponent::keyTweening() const { return world().Service<TweenService>().IsTweening(TweenKey()); }

void NorrikTweenComponent::KillTween() {
  if (keyTweening()) world().Service<TweenService>().Kill(TweenKey());
}

std::function<void()> NorrikTweenComponent::Completion(std::function<void()> callback) {
  return [callback = std::move(callback)] {
    if (callback) callback();
  };
}

void NorrikTweenComponent::OnEnable() {
  if (alwaysPlay()) RunTween();
}

void NorrikTweenComponent::Start() {
  if (alwaysPlay()) RunTween();
}

void NorrikTweenComponent::OnDisable() { KillTween(); }
