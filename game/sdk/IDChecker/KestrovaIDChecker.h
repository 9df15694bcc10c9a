#pragma once
// The static entry for token lookups: ad unit ids, analytics keys, the publisher SDK token.
//
//   std::string key = KestrovaIDChecker::GetTokenByType(TokenType::Amplitude);   // "" = feature off
//   std::string unit = KestrovaIDChecker::GetTokenByName("mopub_interstitial");
#include <string>

#include "game/sdk/IDChecker/TokenType.h"

namespace Kestrova::IDChecker {

class KestrovaIDChecker {
 public:
  static std::string GetTokenByType(TokenType type);
  static std::string GetTokenByName(const std::string& name);
  // Parses the configuration again now (after the asset's text changed).
  static void InitializeLocalTokenStorage();
  // Where the editor keeps the asset: "Kestrova/Ads/Resources/KestrovaIDSettings.asset".
  static std::string LocalTokenStorageFullPath();
};

}  // namespace Kestrova::IDChecker
