/*
 * Owns the world's tweens and advances them once a frame in the tween phase, on scaled or real
 * time as each asks. Kills, pauses and steps share one visiting loop, which selects active tweens
 * by id, target or a custom test. Stopping a tween only marks it dead; the list is erased from at
 * the end of a step, so indexes hold while completion actions run.
 */
#include "platform/tween/TweenService.h"

#include "platform/core/Log.h"

#include <exception>
#include <string>

namespace Engine {

TweenService::TweenService(World& world) : world_(world) {
  world.AddPhaseHandler(Phase::Tweens, [this] { Step(); });
}

Tweener TweenService::Add(std::shared_ptr<Tween> tween) {
  tween->service_ = this;
  tween->bornFrame_ = world_.time.frameCount;
  tweens_.push_back(tween);
  return Tweener(tween);
}

void TweenService::Stop(Tween& tween, bool complete) {
  if (!tween.alive_) return;
  // Cleared before the completion action runs, so an action that kills its own tween returns above
  // instead of completing it twice.
  tween.alive_ = false;
  // A tween whose object is gone has nothing to write its end value to, so it ends without its
  // completion action.
  if (!complete || tween.Lost()) return;
  tween.JumpToEnd(defaultEase);
  Completed(tween);
}

void TweenService::Completed(Tween& tween) {
  // A failing action is reported and ends only itself: the other tweens of the frame go on.
  if (!tween.onComplete) return;
  try {
    tween.onComplete();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("tween completion failed: ") + e.what());
  } catch (...) {
    Debug::LogError("tween completion failed");
  }
}

template <class Match, class Fn>
int TweenService::Each(Match&& match, Fn&& fn) {
  // By index over what exists now: completion actions may add tweens or kill others. Tweens of
  // destroyed objects are passed over and swept at the end of the step.
  int count = 0;
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A copy, not a reference: a completion action that adds a tween can reallocate the list under
    // it.
    const std::shared_ptr<Tween> t = tweens_[i];
    // Checked at each visit, so a tween killed by an earlier one's action is skipped and not
    // counted.
    if (t->active() && match(*t)) {
      fn(*t);
      ++count;
    }
  }
  return count;
}

template <class Match>
bool TweenService::Any(Match&& match) const {
  for (const auto& t : tweens_)
    if (t->active() && match(*t)) return true;
  return false;
}

namespace {
auto ById(std::string_view id) {
  return [id](const Tween& t) { return t.id == id; };
}
}  // namespace

int TweenService::Kill(std::string_view id, bool complete) {
  return Each(ById(id), [&](Tween& t) { Stop(t, complete); });
}

int TweenService::Kill(const Object& target, bool complete) {
  return Each([&](const Tween& t) { return t.Matches(target); }, [&](Tween& t) { Stop(t, complete); });
}

int TweenService::KillAll(bool complete) {
  return Each([](const Tween&) { return true; }, [&](Tween& t) { Stop(t, complete); });
}

// Paused tweens are still active, so they answer true here and are included in Count.
bool TweenService::IsTweening(std::string_view id) const { return Any(ById(id)); }

bool TweenService::IsTweening(const Object& target) const {
  return Any([&](const Tween& t) { return t.Matches(target); });
}

int TweenService::Pause(std::string_view id) {
  return Each(ById(id), [](Tween& t) { t.paused = true; });
}
int TweenService::Pause(const Object& target) {
  return Each([&](const Tween& t) { return t.Matches(target); }, [](Tween& t) { t.paused = true; });
}
int TweenService::Play(std::string_view id) {
  return Each(ById(id), [](Tween& t) { t.paused = false; });
}
int TweenService::Play(const Object& target) {
  return Each([&](const Tween& t) { return t.Matches(target); }, [](Tween& t) { t.paused = false; });
}

int TweenService::Count() const {
  int n = 0;
  for (const auto& t : tweens_) n += t->active();
  return n;
}

void TweenService::Step() {
  const TimeState& time = world_.time;
  // A tween skips the frame it was added in, since that frame's delta covers time before it
  // existed.
  Each([&](const Tween& t) { return t.bornFrame_ != time.frameCount; },
       [&](Tween& t) {
         const double seconds = t.unscaled ? time.unscaledDeltaTime : time.deltaTime;
         if (t.Advance(seconds, defaultEase) == Tween::Progress::Completed) {
           // Marked dead first, so during its completion action the tween no longer counts as
           // tweening and a kill by id or target passes it over.
           t.alive_ = false;
           Completed(t);
         }
       });
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->active(); });
}

}  // namespace Engine
