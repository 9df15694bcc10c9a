/*
 * Tries two sources in turn: a non-empty setting wins and the token file is then not opened;
 * otherwise the file's text is parsed and its "amplitude" token looked up.
 */
#include "platform/analytics/AnalyticsApiKey.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "game/foundation/settings/Settings.h"
#include "game/sdk/IDChecker/TokenInformation.h"
#include "platform/analytics/AnalyticsClientSettings.h"

namespace Platform::Analytics {

std::string ConfiguredAnalyticsApiKey(Utilities::SettingsStore& settings, const std::filesystem::path& tokenFile) {
  std::string key = settings.GetString(Kestrova::Analytics::AnalyticsApiKeySetting, "");
  if (!key.empty()) return key;
  std::optional<std::string> text;
  try {
    text = Engine::ReadWholeFile(tokenFile);
  } catch (const std::exception& e) {
    Engine::Log::Warning("{}", e.what());
  }
  // Reached both when the read threw and when it gave no text, so a throwing read logs two
  // warnings.
  if (!text) {
    Engine::Log::Warning("No analytics key: {} cannot be read", tokenFile.string());
    return "";
  }
  auto tokens = IDCheckerInternalKestrova::TokenInformation::Parse(*text);
  return tokens ? tokens->Lookup("amplitude") : "";
}

}  // namespace Platform::Analytics
