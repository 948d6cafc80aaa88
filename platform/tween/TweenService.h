#pragma once
// The world's tweens, stepped once a frame in the tween phase (after delayed calls, before
// rendering) on game time, or real time for unscaled tweens. A tween made during a frame starts
// counting with the next one, as waits and delayed calls do. Tweens run in the order they were
// made, and those ending in the same frame complete in that order. A completion action that throws
// is logged as an error and the frame goes on.
#include "platform/core/World.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class TweenService : public WorldService {
 public:
  explicit TweenService(World& world);

  // The curve of tweens whose ease is left unset.
  Ease defaultEase = Ease::OutQuad;

  Tweener Add(std::shared_ptr<Tween> tween);

  // Stop matching tweens where they are, or with `complete` at their end value with their
  // completion actions run; returns how many were stopped.
  int Kill(std::string_view id, bool complete = false);
  int Kill(const Object& target, bool complete = false);
  int KillAll(bool complete = false);

  bool IsTweening(std::string_view id) const;
  bool IsTweening(const Object& target) const;

  int Pause(std::string_view id);
  int Pause(const Object& target);
  int Play(std::string_view id);
  int Play(const Object& target);

  // Active tweens, paused and delayed ones included.
  int Count() const;

 private:
  friend class Tweener;
  void Stop(Tween& tween, bool complete);
  void Completed(Tween& tween);
  void Step();
  template <class Match, class Fn>
  int Each(Match&& match, Fn&& fn);
  template <class Match>
  bool Any(Match&& match) const;

  World& world_;
  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace Engine
