/*
 * Reads an endpoint's size limit from a settings store and hands it back as a byte count.
 */
#include "game/foundation/web/AnswerLimit.h"

#include "game/foundation/settings/Settings.h"

namespace Game::Scripts::Tools {

std::size_t AnswerLimit(Utilities::SettingsStore& settings, const std::string& setting, std::size_t fallback) {
  std::int64_t bytes = settings.GetInt(setting, static_cast<std::int64_t>(fallback));
  // Tested while still signed: -1 would otherwise turn into an enormous size.
  return bytes > 0 ? static_cast<std::size_t>(bytes) : fallback;
}

std::size_t AnswerLimit(const std::string& setting, std::size_t fallback) {
  return AnswerLimit(Utilities::Settings::Store(), setting, fallback);
}

}  // namespace Game::Scripts::Tools
