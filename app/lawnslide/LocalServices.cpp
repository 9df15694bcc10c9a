#include "app/lawnslide/LocalServices.h"

#include <string>

#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/PublisherServer.h"
#include "platform/analytics/AnalyticsClientSettings.h"

namespace App {
namespace {

// Each service's setting and its path below the server's base address. The prices and the
// currency rates are endpoints of the publisher's server; experiments stay off unless configured.
struct ServiceAddress {
  const char* setting;
  const char* path;
};
constexpr ServiceAddress kServices[] = {
    {Game::Scripts::Tools::ServerUrlSetting, ""},
    {Kestrova::Analytics::AnalyticsUrlSetting, Kestrova::Analytics::AnalyticsUploadPath},
};

}  // namespace

void UseLocalServices(Utilities::SettingsStore& settings, int port) {
  std::string url = "http://127.0.0.1:" + std::to_string(port);
  for (const ServiceAddress& service : kServices) settings.SetOverride(service.setting, url + service.path);
}

void UsePageServices(Utilities::SettingsStore& settings, const std::string& origin) {
  if (origin.empty()) return;
  for (const ServiceAddress& service : kServices)
    if (settings.GetString(service.setting, "").empty()) settings.SetOverride(service.setting, origin + service.path);
}

}  // namespace App
