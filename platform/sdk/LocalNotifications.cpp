/*
 * Holds scheduled notifications until the world's unscaled time reaches their due time, then
 * records them and passes them to show. Schedule fills pending_, and DeliverDue, run in each
 * Routines phase, empties it of what is due. The custom data of the last one delivered decides
 * what AppOpenedFrom answers.
 */
#include "platform/sdk/LocalNotifications.h"

#include "platform/core/Log.h"
#include "platform/os/DetachedProcess.h"

#include <algorithm>
#include <cstring>

namespace Engine {

LocalNotifications::LocalNotifications(World& world) : world_(world) {
  world.AddPhaseHandler(Phase::Routines, [this] { DeliverDue(); });
}

void LocalNotifications::Initialize(bool cancelPending) {
  if (!cancelPending) return;
  // Copied to the record before pending_ is cleared; earlier cancellations stay in the list.
  cancelled.insert(cancelled.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

std::string LocalNotifications::AppOpenedFrom() const {
  return openedWith_.empty() ? "Not opened from a notification" : "Opened from a notification: " + openedWith_;
}

void LocalNotifications::Schedule(LocalNotification notification) {
  // A delay of 1500 ms at time 10 is due at 11.5; a negative delay counts as zero and is due at
  // the next check.
  notification.dueAt = world_.time.unscaledTime +
                       std::chrono::duration<double>(std::max(notification.delay, std::chrono::milliseconds(0))).count();
  pending_.push_back(std::move(notification));
}

void LocalNotifications::DeliverDue() {
  const double now = world_.time.unscaledTime;
  // Stable: notifications due in the same frame arrive in the order they were scheduled.
  auto due = std::stable_partition(pending_.begin(), pending_.end(), [now](const auto& n) { return n.dueAt > now; });
  // The partition left the waiting ones in front and the due ones, including any due exactly now,
  // from here to the end.
  for (auto it = due; it != pending_.end(); ++it) {
    delivered.push_back(*it);
    openedWith_ = it->customData;
    if (show) show(*it);
  }
  pending_.erase(due, pending_.end());
}

std::vector<std::string> LocalNotifications::DesktopCommand(const std::string& program,
                                                           const LocalNotification& notification) {
  return {program, "--", notification.title, notification.text};
}

bool LocalNotifications::UseDesktopNotifier(const std::vector<std::string>& withheld) {
  const auto program = FindOnPath("notify-send");
  if (!program) {
    Debug::Log("notify-send is not on PATH: notifications are only recorded");
    return false;
  }
  // The closure runs long after this call, so it keeps its own copies of the program path and the
  // withheld names.
  show = [program = program->string(), withheld](const LocalNotification& notification) {
    if (const int err = StartDetached(DesktopCommand(program, notification), withheld); err != 0)
      Debug::LogWarning("could not show a notification on the desktop: " + std::string(std::strerror(err)));
  };
  return true;
}

}  // namespace Engine
