#pragma once
// The address of the publisher's API server (time, currency and the other web endpoints): the
// setting "server_url" (environment LAWNSLIDE_SERVER_URL). http and https are both accepted.
#include <string>
#include <string_view>

namespace Utilities {
class SettingsStore;
}

namespace Game::Scripts::Tools {

inline constexpr const char* ServerUrlSetting = "server_url";
// No publisher server exists for the desktop build: a name that never resolves, so the game runs
// on its local clock until a real address is configured or --local-services is given.
inline constexpr const char* DefaultServerUrl = "https://api.kestrova.invalid";

// The configured base address without a trailing '/'.
std::string PublisherServerUrl(Utilities::SettingsStore& settings);
std::string PublisherServerUrl();  // the current world's settings
// Base address + path ("/timestamp.php").
std::string PublisherServerAddress(std::string_view path);

}  // namespace Game::Scripts::Tools
