#pragma once
// The parsed token configuration. Its text (KestrovaIDSettings.JsonString) is a JSON object:
//   {"params":    {"amplitude": "...", ...},                       shared tokens
//    "platforms": [{"bundle": "...", "platform": "google_play",
//                   "params": {"mopub_interstitial": "...", ...}}]}   per store platform
// A configuration holding the key "error" is rejected. It is parsed on the first lookup; until a
// parse succeeds every lookup tries again, and with no usable configuration every token is "".
//
// Lookup of a name: its lower-case key in the current platform's tokens, else in the shared
// tokens (a null value counts as missing), as text trimmed at both ends.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/sdk/IDChecker/BundleData.h"
#include "game/sdk/IDChecker/TokenType.h"

namespace IDCheckerInternalKestrova {

class TokenInformation {
 public:
  std::string JSON;
  std::vector<BundleData> Data;
  std::map<std::string, nlohmann::json> Params;

  static std::string GetTokenByName(const std::string& name);
  static std::string GetTokenByName(Kestrova::IDChecker::TokenType type);
  // The first entry of the current platform, or null; parses the configuration when needed.
  static const BundleData* GetBundleData();

  // Parses KestrovaIDSettings' text; null when there is no usable configuration.
  static std::shared_ptr<TokenInformation> Read();
  // Parses a configuration text; null when it is empty, unreadable or holds "error".
  static std::shared_ptr<TokenInformation> Parse(const std::string& text);

  // The parsed configuration of the current world; null until the first successful parse.
  static std::shared_ptr<TokenInformation>& CurrentInstance();

  // The token in this configuration ("" when absent).
  std::string Lookup(const std::string& name) const;

 private:
  static TokenInformation* EnsureParsed();
};

}  // namespace IDCheckerInternalKestrova
