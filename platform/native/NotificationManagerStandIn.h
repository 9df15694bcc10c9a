#pragma once
// Desktop stand-in of the native notification manager ("com.kestrova.notifications.
// NotificationManager") and of the current activity's launch intent, one per world.
//   SendNotification(id, delayMs, title, message, smallIcon, picture, ticker, sound, vibrate, key,
//                    activity)   schedules (or replaces) notification id, due delayMs from now
//   CancelNotification(id)       drops a scheduled notification
//   ClearAll()                   forgets the notifications already shown
// Scheduled notifications are kept in "notifications.json" in the data folder (whole-file atomic
// writes), so they survive the game closing. One falls due while the game runs (checked each
// frame) or at the next start; it is then shown (ShowDesktopNotification below). A start that
// finds notifications fell due while the game was closed counts as opened from the latest of them:
// "fromNotification" is true, "key" is its key and "notificationTime" its due time (milliseconds
// since 1970) in the launch intent.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {
class NativeRegistry;
class World;
}  // namespace Engine

namespace Platform::Native {

struct DesktopNotification {
  int id = 0;
  std::int64_t dueMs = 0;  // milliseconds since 1970
  std::string title;
  std::string message;
  int smallIcon = 0;
  std::string key;
  bool sound = true;
  bool vibrate = false;
};

class NotificationManagerStandIn {
 public:
  static constexpr const char* FileName = "notifications.json";
  using Clock = std::function<std::int64_t()>;  // milliseconds since 1970
  using Shower = std::function<void(const DesktopNotification&)>;

  explicit NotificationManagerStandIn(Engine::World& world);
  ~NotificationManagerStandIn();
  NotificationManagerStandIn(const NotificationManagerStandIn&) = delete;
  NotificationManagerStandIn& operator=(const NotificationManagerStandIn&) = delete;

  void Register(Engine::NativeRegistry& registry);
  // Tests set these before the first frame or call.
  void SetClock(Clock value) { clock = std::move(value); }
  void SetShower(Shower value) { shower = std::move(value); }

  const std::vector<DesktopNotification>& Scheduled();
  const std::vector<int>& Shown();
  // Shows what is due now; runs every frame.
  void ShowDue();

 private:
  void StartOnce();
  void Load();
  void Save() const;
  std::vector<DesktopNotification> TakeDue();
  void Send(const std::vector<std::string>& args);
  void Cancel(const std::vector<std::string>& args);
  std::string Extra(const std::string& name) const;

  Engine::World& world;
  Engine::SubscriptionId hook = 0;
  Clock clock;
  Shower shower;
  bool started = false;
  bool unreadable = false;  // the file is there but could not be read: it is never written over
  std::vector<DesktopNotification> scheduled;
  std::vector<int> shown;
  std::optional<DesktopNotification> launchedFrom;
};

// Shows the notification: on the desktop through notify-send, started with the title and message
// after "--" (so neither reads as an option); in the browser through its Notification API where
// the player has granted it. False when it cannot be shown.
bool ShowDesktopNotification(const DesktopNotification& notification);

}  // namespace Platform::Native
