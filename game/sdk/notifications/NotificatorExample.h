#pragma once
// The example screen's notification buttons: schedule one in 30 seconds, cancel it, cancel all,
// clear those shown.
#include <memory>

#include "engine/core/Component.h"

namespace Engine {
class Texture2D;
}

namespace Kestrova {

class NotificatorExample : public Engine::Component {
 public:
  std::shared_ptr<Engine::Texture2D> BigIcon;

  void NotifyIn1Minute();  // 30 seconds, as the example has always done
  void CancelNotification();
  void CancelAllNotification();
  void ClearNotifications();
  int NotificationId() const { return notificationId; }

 private:
  int notificationId = 0;
};

}  // namespace Kestrova
