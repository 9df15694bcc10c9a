#pragma once
// One store platform's entry of the token configuration:
//   {"bundle": "com.example.game", "platform": "google_play", "params": {"amplitude": "..."}}
// This build answers as the Google Play platform: only "google_play" entries are its own.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace IDCheckerInternalKestrova {

class BundleData {
 public:
  enum class Platform { Unknown = 0, GooglePlay = 1, AppStore = 2, Amazon = 3 };

  // From one element of the "platforms" array; a non-object reads as an empty entry.
  static BundleData FromJson(const nlohmann::json& entry);

  std::string Bundle;        // "" when missing or null; trimmed
  std::string PlatformName;  // trimmed
  // The platform's tokens by name, as JSON values (a null value falls through to the shared
  // tokens); nullopt when "params" is missing or not an object.
  std::optional<std::map<std::string, nlohmann::json>> Tokens;
  Platform PlatformType = Platform::Unknown;

  bool IsCurrentPlatform() const { return PlatformType == Platform::GooglePlay; }
  // The name of PlatformType ("GooglePlay").
  std::string_view PlatformNameFull() const;

  static std::string CurrentPlatform() { return "google_play"; }
  static Platform ParsePlatform(std::string_view name);
};

}  // namespace IDCheckerInternalKestrova
