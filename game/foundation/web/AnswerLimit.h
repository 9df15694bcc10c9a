#pragma once
// The longest answer the game takes from one endpoint, so that a flooding server cannot fill the
// memory: each endpoint has a setting "<endpoint>_max_answer_bytes" with a default that fits what
// it sends (the time server's body is a dozen bytes). A longer answer fails the request.
#include <cstddef>
#include <string>

namespace Utilities {
class SettingsStore;
}

namespace Game::Scripts::Tools {

// The setting in bytes when it is a positive whole number, else fallback.
std::size_t AnswerLimit(Utilities::SettingsStore& settings, const std::string& setting, std::size_t fallback);
std::size_t AnswerLimit(const std::string& setting, std::size_t fallback);  // the current world's settings

}  // namespace Game::Scripts::Tools
