#pragma once
// The analytics project key as the game picks it: the setting "analytics_api_key" when set, else
// the "amplitude" token of the token configuration file. lawnslide-server checks uploads against
// the same key, so both agree without extra configuration.
#include <filesystem>
#include <string>

namespace Utilities {
class SettingsStore;
}

namespace Platform::Analytics {

// "" when neither gives a key (the file missing or unreadable is logged, never its contents).
std::string ConfiguredAnalyticsApiKey(Utilities::SettingsStore& settings, const std::filesystem::path& tokenFile);

}  // namespace Platform::Analytics
