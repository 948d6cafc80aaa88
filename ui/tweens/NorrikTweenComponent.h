#pragma once
// What the tween components share: their one tween lives under "<instance number>_<class name>",
// it is run on enabling and on the start step when the component always plays, and it is stopped
// on disabling. Restarting first stops the tween under the same key, so one tween is left.
#include "platform/core/Component.h"

#include <functional>
#include <string>

class NorrikTweenComponent : public Engine::Component {
 public:
  std::string TweenKey() const;
  // Restarts from the start value; `callback` (may be empty) runs when the tween completes.
  virtual void RunTween(std::function<void()> callback = {}) = 0;
  // Stops the tween where it is, without completing it and without its callback.
  void KillTween();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 protected:
  virtual bool alwaysPlay() const = 0;
  bool keyTweening() const;
  // A completion action that runs `callback` when there is one.
  static std::function<void()> Completion(std::function<void()> callback);
};
