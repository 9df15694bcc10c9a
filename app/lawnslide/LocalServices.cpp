#include "app/lawnslide/LocalServices.h"

#include <string>

#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/PublisherServer.h"
#include "platform/analytics/AnalyticsClientSettings.h"

namespace App {

void UseLocalServices(Utilities::SettingsStore& settings) {
  settings.SetOverride(Game::Scripts::Tools::ServerUrlSetting, LocalServicesUrl);
  settings.SetOverride(Kestrova::Analytics::AnalyticsUrlSetting,
                       std::string(LocalServicesUrl) + Kestrova::Analytics::AnalyticsUploadPath);
}

}  // namespace App
