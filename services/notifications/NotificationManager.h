#pragma once
// Collects local notifications while the game is in front, hands them to the notifications
// plug-in when the game loses focus, and cancels everything scheduled when it comes back, so a
// notification can only arrive while the game is away. Creation empties the editor's list.
#include "foundation/singleton/NorrikLab/MonoSingleton.h"
#include "platform/ui/Localization.h"

#include <chrono>
#include <string>
#include <vector>

namespace NorrikLab {

struct NotificatinoInfor {
  NotificatinoInfor() = default;
  NotificatinoInfor(std::string text, std::chrono::milliseconds timeDelayFromNow, std::string smallIcon,
                    std::string largeIcon, std::string customData)
      : Text(std::move(text)), TimeDelayFromNow(timeDelayFromNow), SmallIcon(std::move(smallIcon)),
        LargeIcon(std::move(largeIcon)), CustomData(std::move(customData)) {}

  std::string Text;
  std::chrono::milliseconds TimeDelayFromNow{0};
  std::string SmallIcon, LargeIcon, CustomData;
  void Fields(Engine::FieldVisitor& v);
};

class NotificationManager : public MonoSingleton<NotificationManager> {
  BALTRIX_COMPONENT_NS(NorrikLab, NotificationManager)

 public:
  static constexpr const char* ProductName = Engine::TrMark("Baltrix");

  std::string NotificatinoStatus;
  std::vector<NotificatinoInfor> NotificatinoInforList;

  void Initialize(bool cancelPendingNotifications);
  void AddNotification(const std::string& text, std::chrono::milliseconds timeDelayFromNow,
                       const std::string& smallIcon, const std::string& largeIcon, const std::string& customData);
  void SendNotification(const NotificatinoInfor& infor);
  void SendNotification(const std::string& title, const std::string& text, std::chrono::milliseconds timeDelayFromNow,
                        const std::string& smallIcon, const std::string& largeIcon, const std::string& customData);
  void OnApplicationFocus(bool hasFocus) override;

  void Fields(Engine::FieldVisitor& v) override;

 protected:
  void OnSingletonAwake() override;
};

}  // namespace NorrikLab
