#pragma once
// Local-notifications stand-in. Scheduled notifications wait for their delay of the world's real
// time, checked every frame; one still pending when due moves to `delivered` and is handed to
// `show` (the desktop's notifier once UseDesktopNotifier found one). Initialise with the cancel
// flag drops every pending one into `cancelled`; one already on the desktop stays there.
#include "platform/core/World.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct LocalNotification {
  std::string title, text, smallIcon, largeIcon, customData;
  std::chrono::milliseconds delay{0};
  double dueAt = 0;  // world unscaled time
};

class LocalNotifications : public WorldService {
 public:
  explicit LocalNotifications(World& world);

  void Initialize(bool cancelPending);
  // How the application was opened: from a notification (with its custom data) or not.
  std::string AppOpenedFrom() const;
  void Schedule(LocalNotification notification);

  const std::vector<LocalNotification>& pending() const { return pending_; }
  std::vector<LocalNotification> delivered;
  std::vector<LocalNotification> cancelled;
  std::function<void(const LocalNotification&)> show;

  // Shows due notifications on the desktop through `notify-send` when it is on PATH, started
  // without the `withheld` environment variables; false (and they are only recorded) when it
  // is not.
  bool UseDesktopNotifier(const std::vector<std::string>& withheld = {});
  // The notifier's argument vector: options, then "--" so that no title or text is taken for one.
  static std::vector<std::string> DesktopCommand(const std::string& program, const LocalNotification& notification);

 private:
  void DeliverDue();

  World& world_;
  std::vector<LocalNotification> pending_;
  std::string openedWith_;  // custom data of the last notification delivered
};

}  // namespace Engine
