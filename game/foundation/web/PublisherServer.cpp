#include "game/foundation/web/PublisherServer.h"

#include "game/analytics/AnalyticsSettings.h"
#include "game/foundation/settings/Settings.h"

namespace Game::Scripts::Tools {

std::string PublisherServerUrl(Utilities::SettingsStore& settings) {
  std::string url = settings.GetString(ServerUrlSetting, DefaultServerUrl);
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

std::string PublisherServerUrl() { return PublisherServerUrl(Utilities::Settings::Store()); }

std::string PublisherServerAddress(std::string_view path) { return PublisherServerUrl() + std::string(path); }

void UseLocalServices(Utilities::SettingsStore& settings) {
  settings.SetOverride(ServerUrlSetting, LocalServicesUrl);
  settings.SetOverride(Kestrova::Analytics::AnalyticsUrlSetting,
                       std::string(LocalServicesUrl) + Kestrova::Analytics::AnalyticsUploadPath);
}

}  // namespace Game::Scripts::Tools
