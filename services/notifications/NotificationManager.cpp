/*
 * Holds notifications in a list and lets the change of focus decide what happens to them.
 * AddNotification only stores an entry; losing focus translates and schedules each one, and
 * gaining focus runs Initialize, which empties the list and has the plug-in cancel what is
 * pending. Entries must therefore be added again after each return to the game.
 */
#include "services/notifications/NotificationManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/ui/Localization.h"

namespace NorrikLab {

BALTRIX_REGISTER_COMPONENT(NotificationManager)

void NotificatinoInfor::Fields(Engine::FieldVisitor& v) {
  // Milliseconds as a double: exact far beyond any delay, where an int32 would end at 24 days.
  double delayMs = static_cast<double>(TimeDelayFromNow.count());
  BALTRIX_FIELD(v, Text);
  BALTRIX_FIELD_AS(v, "TimeDelayFromNow", delayMs);
  BALTRIX_FIELD(v, SmallIcon);
  BALTRIX_FIELD(v, LargeIcon);
  BALTRIX_FIELD(v, CustomData);
  // The visitor works on the local delayMs, so a value it loads reaches the member only through
  // this line. The cast drops fractions: 1500.7 becomes 1500 ms.
  TimeDelayFromNow = std::chrono::milliseconds(static_cast<std::int64_t>(delayMs));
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
  // The delay is stored as given and starts to matter only at scheduling: time spent in the game
  // between this call and the loss of focus is not subtracted.
  NotificatinoInforList.emplace_back(text, timeDelayFromNow, smallIcon, largeIcon, customData);
}

// The product name and the text are catalogue texts: the player reads them in the game's language.
void NotificationManager::SendNotification(const NotificatinoInfor& infor) {
  auto& words = world().Service<Engine::Localization>();
  // Calls the overload below, which translates nothing; callers that use it directly must pass
  // texts ready to show.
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
  // Emptied after the hand-over, so a second loss of focus in a row does not schedule the same
  // entries twice.
  NotificatinoInforList.clear();
}

void NotificationManager::Fields(Engine::FieldVisitor& v) {
  MonoSingleton::Fields(v);
  BALTRIX_FIELD(v, NotificatinoStatus);
  BALTRIX_FIELD(v, NotificatinoInforList);
}

}  // namespace NorrikLab
