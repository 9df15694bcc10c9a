#include "app/lawnslide/LocalServices.h"

#include <string>

#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/PublisherServer.h"
#include "platform/analytics/AnalyticsClientSettings.h"

namespace App {

void UseLocalServices(Utilities::SettingsStore& settings, int port) {
  std::string url = "http://127.0.0.1:" + std::to_string(port);
  settings.SetOverride(Game::Scripts::Tools::ServerUrlSetting, url);
  settings.SetOverride(Kestrova::Analytics::AnalyticsUrlSetting, url + Kestrova::Analytics::AnalyticsUploadPath);
}

}  // namespace App
