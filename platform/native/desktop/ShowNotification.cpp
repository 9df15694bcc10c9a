// The desktop shows a notification with notify-send, started without a shell; title and message
// come after "--", so neither reads as an option.
#include "engine/core/Log.h"
#include "platform/native/NotificationManagerStandIn.h"
#include "platform/native/desktop/StartProgram.h"

namespace Platform::Native {

bool ShowDesktopNotification(const DesktopNotification& notification) {
  int error = StartProgram("notify-send", {"--app-name=lawnslide", "--", notification.title, notification.message});
  if (error != 0) {
    Engine::Log::Info("Notification {} is due; notify-send is not available to show it (error {})", notification.id,
                      error);
    return false;
  }
  return true;
}

}  // namespace Platform::Native
