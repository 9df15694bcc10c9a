// The browser shows a notification through the page's Notification API, only where the player
// has already granted it (the game never asks: a prompt out of the blue is what players refuse).
// Without the grant, or where the page may not make one itself (phones want the service worker's
// showNotification), it is inert and says so in the log, never in the console.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <string>

#include "engine/core/Log.h"
#include "platform/native/NotificationManagerStandIn.h"

namespace Platform::Native {
namespace {

// 1 shown (or handed to the service worker), 0 not allowed here.
// clang-format off
EM_JS(int, LawnslideShowNotification, (const char* title, const char* body, const char* tag, int silent), {
  if (typeof Notification === "undefined" || Notification.permission !== "granted") return 0;
  var options = {body : UTF8ToString(body), tag : UTF8ToString(tag), silent : silent !== 0};
  var heading = UTF8ToString(title);
  try {
    new Notification(heading, options);
    return 1;
  } catch (error) {
    if (!navigator.serviceWorker) return 0;
    navigator.serviceWorker.getRegistration()
        .then(function(registration) { if (registration) return registration.showNotification(heading, options); })
        .catch(function() {});
    return 1;
  }
});
// clang-format on

}  // namespace

bool ShowDesktopNotification(const DesktopNotification& notification) {
  // The same id replaces the notification shown before, as the phone's manager does.
  std::string tag = "lawnslide-" + std::to_string(notification.id);
  if (LawnslideShowNotification(notification.title.c_str(), notification.message.c_str(), tag.c_str(),
                                notification.sound ? 0 : 1))
    return true;
  Engine::Log::Info("Notification {} is due; the browser has not allowed notifications", notification.id);
  return false;
}

}  // namespace Platform::Native
