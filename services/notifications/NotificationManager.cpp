#include "services/notifications/NotificationManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/ui/Localization.h"

namespace NorrikLab {

BALTRIX_REGISTER_COMPONENT(NotificationManager)

void NotificatinoInfor::Fields(Engine::FieldVisitor& v) {
  std::int64_t delayMs = TimeDelayFromNow.count();
  Engine::Field(v, "Text", Text);
  Engine::Field(v, "TimeDelayFromNow", delayMs);
  Engine::Field(v, "SmallIcon", SmallIcon);
  Engine::Field(v, "LargeIcon", LargeIcon);
  Engine::Field(v, "CustomData", CustomData);
  TimeDelayFromNow = std::chrono::milliseconds(delayMs);
}

void NotificationManager::OnSingletonAwake() { Initialize(true); }

void NotificationManager::Initialize(bool cancelPendingNotifications) {
  NotificatinoInforList.clear();
  auto& plugin = world().Service<Engine::LocalNotifications>();
  plugin.Initialize(cancelPendingNotifications);
  NotificatinoStatus = plugin.AppOpenedFrom();
  Engine::Debug::Log(NotificatinoStatus);
}

void NotificationManager::AddNotification(const std::string& text, std::chrono::milliseconds timeDelayFromNow,
                                          const std::string& smallIcon, const std::string& largeIcon,
                                          const std::string& customData) {
  NotificatinoInforList.emplace_back(text, timeDelayFromNow, smallIcon, largeIcon, customData);
}

// The product name and the text are catalogue texts: the player reads them in the game's language.
void NotificationManager::SendNotification(const NotificatinoInfor& infor) {
  auto& words = world().Service<Engine::Localization>();
  SendNotification(words.Translate(ProductName), words.Translate(infor.Text), infor.TimeDelayFromNow, infor.SmallIcon,
                   infor.LargeIcon, infor.CustomData);
}

void NotificationManager::SendNotification(const std::string& title, const std::string& text,
                                           std::chrono::milliseconds timeDelayFromNow, const std::string& smallIcon,
                                           const std::string& largeIcon, const std::string& customData) {
  world().Service<Engine::LocalNotifications>().Schedule(
      {title, text, smallIcon, largeIcon, customData, timeDelayFromNow, 0});
}

void NotificationManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    Initialize(true);
    return;
  }
  for (const NotificatinoInfor& infor : NotificatinoInforList) SendNotification(infor);
  NotificatinoInforList.clear();
}

void NotificationManager::Fields(Engine::FieldVisitor& v) {
  MonoSingleton::Fields(v);
  Engine::Field(v, "NotificatinoStatus", NotificatinoStatus);
  Engine::Field(v, "NotificatinoInforList", NotificatinoInforList);
}

}  // namespace NorrikLab
