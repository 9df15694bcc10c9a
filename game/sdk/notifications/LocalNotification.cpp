#include "game/sdk/notifications/LocalNotification.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/native/NativeBridge.h"
#include "engine/render/Texture2D.h"
#include "game/save/storage/StoreCipher.h"
#include "game/sdk/native/NativeContract.h"

namespace Kestrova {

namespace {

namespace NotificationContract = NativeContract::Notifications;
namespace Intent = NativeContract::LaunchIntent;

std::string BigIconText(const Engine::Texture2D* bigIcon) {
  if (!bigIcon) return "";
  std::vector<std::uint8_t> png = bigIcon->EncodeToPNG();
  return CoreScripts::Saves::StoreCipher::Base64Encode(
      std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

std::string StringExtra(const char* name) {
  return Engine::NativeBridge::CallStaticString(NativeContract::CurrentActivity, Intent::GetStringExtra, {name});
}

}  // namespace

int LocalNotification::SendNotification(int id, std::int64_t delayInSec, const std::string& title,
                                        const std::string& message, AndroidSmallIcon smallIcon,
                                        const Engine::Texture2D* bigIcon, const std::string& key, bool sound,
                                        bool vibrate) {
  id = ReduceId(id);
  std::string picture = BigIconText(bigIcon);
  Engine::NativeBridge::CallStatic(NotificationContract::Class, NotificationContract::SendNotification,
                                   {id, delayInSec * 1000, title, message, static_cast<int>(smallIcon), picture,
                                    message, sound, vibrate, key, NotificationContract::MainActivityClass});
  Engine::Log::Info("Send android notification {}", id);
  return id;
}

void LocalNotification::CancelNotification(int id) {
  Engine::NativeBridge::CallStatic(NotificationContract::Class, NotificationContract::CancelNotification, {id});
}

void LocalNotification::CancelAllNotifications() {
  for (int id = 0; id < 32; ++id) CancelNotification(id);
}

void LocalNotification::ClearAllNotifications() {
  Engine::NativeBridge::CallStatic(NotificationContract::Class, NotificationContract::ClearAll);
}

bool LocalNotification::IsLaunchedFromNotification() {
  return Engine::NativeBridge::CallStaticBool(NativeContract::CurrentActivity, Intent::GetBooleanExtra,
                                              {Intent::FromNotification, false});
}

std::string LocalNotification::GetNotificationKey() { return StringExtra(Intent::Key); }

std::int64_t LocalNotification::GetLaunchNotificationTime() {
  std::string text = StringExtra(Intent::NotificationTime);
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace Kestrova
