#include "game/sdk/notifications/NotificatorExample.h"

#include "engine/render/Texture2D.h"
#include "game/sdk/notifications/LocalNotification.h"

namespace Kestrova {

void NotificatorExample::NotifyIn1Minute() {
  notificationId =
      LocalNotification::SendNotification(0, 30, "NotificatorExample title", "NotificatorExample description",
                                          LocalNotification::AndroidSmallIcon::Cat, BigIcon.get(), "", true, false);
}

void NotificatorExample::CancelNotification() { LocalNotification::CancelNotification(notificationId); }

void NotificatorExample::CancelAllNotification() { LocalNotification::CancelAllNotifications(); }

void NotificatorExample::ClearNotifications() { LocalNotification::ClearAllNotifications(); }

}  // namespace Kestrova
