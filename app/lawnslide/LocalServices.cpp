#include "app/lawnslide/LocalServices.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/web/WebService.h"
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

void BoundWebTransfers(Engine::World& world) {
  auto& settings = world.Service<Utilities::SettingsStore>();
  Engine::Web::TransferBounds bounds;
  auto total = settings.GetInt(WebTransfersSetting, static_cast<std::int64_t>(bounds.total));
  auto perHost = settings.GetInt(WebTransfersPerHostSetting, static_cast<std::int64_t>(bounds.perHost));
  // Clamped, not refused: a mistyped 0 still lets one request through, and past 16 the desktop has
  // no more threads for them anyway.
  bounds.total = static_cast<std::size_t>(std::clamp<std::int64_t>(total, 1, 16));
  bounds.perHost = static_cast<std::size_t>(std::clamp<std::int64_t>(perHost, 1, 16));
  world.Service<Engine::WebService>().SetBounds(bounds);
}

}  // namespace App
