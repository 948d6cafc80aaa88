/*
 * Pending calls sit unsorted in calls_, each stamped with a due time on the world's clock. Step
 * first moves the due ones into a vector of its own, so a call that schedules another does not
 * disturb the loop; even a zero delay then waits for the next Step.
 */
#include "platform/core/DelayedCalls.h"

#include "platform/core/Component.h"
#include "platform/core/World.h"

#include <algorithm>

namespace Engine {

void DelayedCalls::Invoke(Component& owner, std::string name, std::function<void()> call, float delay) {
  calls_.push_back({&owner, owner.life(), std::move(name), std::move(call), world_.time.time + delay, nextOrder_++});
}

void DelayedCalls::CancelInvoke(const Component& owner) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner == &owner; });
}

void DelayedCalls::CancelInvoke(const Component& owner, const std::string& name) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner == &owner && c.name == name; });
}

bool DelayedCalls::IsInvoking(const Component& owner, const std::string& name) const {
  // Calls of a dead owner stay in calls_ until the next Step, so they are discounted here.
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.owner == &owner && c.name == name && c.ownerLife->alive; });
}

void DelayedCalls::Step() {
  std::erase_if(calls_, [](const Call& c) { return !c.ownerLife->alive; });
  std::vector<Call> due;
  const double now = world_.time.time;
  for (auto it = calls_.begin(); it != calls_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = calls_.erase(it);
    } else {
      ++it;
    }
  }
  // Calls due at the same time run in the order they were scheduled.
  std::stable_sort(due.begin(), due.end(),
                   [](const Call& a, const Call& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  // Checked again because an earlier call of this batch may have destroyed the owner.
  for (auto& c : due)
    if (c.ownerLife->alive) c.call();
}

void Invoke(Component& owner, std::string name, std::function<void()> call, float delaySeconds) {
  owner.world().delayedCalls().Invoke(owner, std::move(name), std::move(call), delaySeconds);
}
void CancelInvoke(Component& owner) { owner.world().delayedCalls().CancelInvoke(owner); }

}  // namespace Engine
