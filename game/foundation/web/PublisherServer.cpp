/*
 * Joins the configured server address and an endpoint's path into a full address.
 */
#include "game/foundation/web/PublisherServer.h"

#include "game/foundation/settings/Settings.h"

namespace Game::Scripts::Tools {

std::string PublisherServerUrl(Utilities::SettingsStore& settings) {
  // Paths bring their own leading slash, so a base ending in "//" loses both here.
  std::string url = settings.GetString(ServerUrlSetting, DefaultServerUrl);
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

std::string PublisherServerUrl() { return PublisherServerUrl(Utilities::Settings::Store()); }

std::string PublisherServerAddress(std::string_view path) { return PublisherServerUrl() + std::string(path); }

}  // namespace Game::Scripts::Tools
