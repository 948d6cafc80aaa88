/*
 * Ties one tween to a component through a string key: subclasses supply alwaysPlay and RunTween,
 * and the hooks here start, look up or stop the tween by that key.
 */
#include "ui/tweens/NorrikTweenComponent.h"

#include "platform/core/World.h"
#include "platform/tween/TweenService.h"

using namespace Engine;

std::string NorrikTweenComponent::TweenKey() const {
  return std::to_string(GetInstanceID()) + "_" + std::string(ClassName());
}

// Looked up, not made: a world that never tweened (or is being torn down) has nothing to stop.
bool NorrikTweenComponent::keyTweening() const {
  const auto* tweens = world().FindService<TweenService>();
  return tweens && tweens->IsTweening(TweenKey());
}

void NorrikTweenComponent::KillTween() {
  // A true keyTweening also proves the service exists, so the pointer can be used unchecked.
  if (keyTweening()) world().FindService<TweenService>()->Kill(TweenKey());
}

std::function<void()> NorrikTweenComponent::Completion(std::function<void()> callback) {
  // Tested when the tween completes, because calling an empty std::function throws.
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
