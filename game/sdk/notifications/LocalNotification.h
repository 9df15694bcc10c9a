#pragma once
// Local notifications through the native notification manager, and what the launch intent says
// about a notification that opened the game. Ids live in −31 … 31.
//
// The launch extras come from outside the game: they are plain values to show or compare, never
// a path, an address or a command, and a "fromNotification" launch proves nothing about the player.
#include <cstdint>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Kestrova {

class LocalNotification {
 public:
  enum class AndroidSmallIcon { Cat = 0, Done, Chest, Crystal, Flash, Info, Lamp, Plane, Tank, Target, Train };

  // Schedules one notification delayInSec seconds from now; the id actually used is id
  // remainder 32 with its sign kept. Without a big icon the native side gets "" for the picture.
  static int SendNotification(int id, std::int64_t delayInSec, const std::string& title, const std::string& message,
                              AndroidSmallIcon smallIcon = AndroidSmallIcon::Done,
                              const Engine::Texture2D* bigIcon = nullptr, const std::string& key = "",
                              bool sound = true, bool vibrate = false);
  // id is passed unchanged.
  static void CancelNotification(int id);
  // Ids 0 … 31; negative ids stay scheduled.
  static void CancelAllNotifications();
  // Removes notifications already shown.
  static void ClearAllNotifications();
  static void RegisterIOSNotifications() {}

  static bool IsLaunchedFromNotification();
  static std::string GetNotificationKey();
  // 0 when absent or not a decimal 64-bit number.
  static std::int64_t GetLaunchNotificationTime();

  static int ReduceId(int id) { return id % 32; }
};

}  // namespace Kestrova
