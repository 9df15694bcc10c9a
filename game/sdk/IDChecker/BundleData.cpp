/*
 * Turns one JSON element into a platform entry, where a part that is missing or null stays empty.
 * The platform text is trimmed and then matched exactly, so " google_play " is recognised while
 * "Google_Play" becomes Unknown.
 */
#include "game/sdk/IDChecker/BundleData.h"

#include "game/sdk/IDChecker/TokenJson.h"

namespace IDCheckerInternalKestrova {

using Kestrova::IDChecker::TokenText;
using Kestrova::IDChecker::TrimSpace;

namespace {

std::string TrimmedText(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || it->is_null()) return {};
  return TrimSpace(TokenText(*it));
}

}  // namespace

BundleData BundleData::FromJson(const nlohmann::json& entry) {
  BundleData data;
  if (!entry.is_object()) return data;
  data.Bundle = TrimmedText(entry, "bundle");
  data.PlatformName = TrimmedText(entry, "platform");
  data.PlatformType = ParsePlatform(data.PlatformName);
  if (auto params = entry.find("params"); params != entry.end() && params->is_object()) {
    // An empty "params" object still gives a map, just an empty one, unlike the nullopt of a
    // missing one.
    data.Tokens.emplace();
    // Names keep their case here, but TokenInformation::Lookup searches by lower-case key, so the
    // configuration must spell them in lower case.
    for (const auto& [name, value] : params->items()) (*data.Tokens)[name] = value;
  }
  return data;
}

BundleData::Platform BundleData::ParsePlatform(std::string_view name) {
  if (name == "google_play") return Platform::GooglePlay;
  if (name == "appstore") return Platform::AppStore;
  if (name == "amazon") return Platform::Amazon;
  return Platform::Unknown;
}

std::string_view BundleData::PlatformNameFull() const {
  switch (PlatformType) {
    case Platform::GooglePlay:
      return "GooglePlay";
    case Platform::AppStore:
      return "AppStore";
    case Platform::Amazon:
      return "Amazon";
    case Platform::Unknown:
      break;
  }
  return "Unknown";
}

}  // namespace IDCheckerInternalKestrova
