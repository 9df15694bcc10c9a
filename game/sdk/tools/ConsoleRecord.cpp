/*
 * Turns engine log levels into the console's entry kinds and cuts long messages at a character
 * boundary.
 */
#include "game/sdk/tools/ConsoleRecord.h"

#include "engine/text/Utf8.h"

namespace KestrovaSDK {

LogType LogTypeFromLevel(Engine::LogLevel level) {
  switch (level) {
    case Engine::LogLevel::Error:
      return LogType::Error;
    case Engine::LogLevel::Warning:
      return LogType::Warning;
    case Engine::LogLevel::Trace:
    case Engine::LogLevel::Debug:
    case Engine::LogLevel::Info:
      break;
  }
  return LogType::Log;
}

std::string Log::GetTruncatedMessage() const {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (Engine::Text::IsUtf8Continuation(message[i])) continue;
    // Reached at the first byte of character 16383, so the cut keeps whole characters; a message
    // of exactly 16382 is returned unchanged.
    if (characters == MaxMessageLength) return message.substr(0, i);
    ++characters;
  }
  return message;
}

}  // namespace KestrovaSDK
