#pragma once
// One entry of the on-screen console: a log message with its kind and how many times it came in
// a row (when the console collapses repeats).
#include <string>

#include "engine/core/Log.h"

namespace KestrovaSDK {

enum class LogType { Error, Assert, Warning, Log, Exception };

LogType LogTypeFromLevel(Engine::LogLevel level);

struct Log {
  static constexpr std::size_t MaxMessageLength = 16382;

  int count = 1;
  std::string message;
  std::string stackTrace;
  LogType type = LogType::Log;

  // The message cut to MaxMessageLength characters (code points of its UTF-8 text, so a
  // character is never split).
  std::string GetTruncatedMessage() const;
  // Same message, stack trace and type; the count does not matter.
  bool Equals(const Log& other) const {
    return message == other.message && stackTrace == other.stackTrace && type == other.type;
  }
};

}  // namespace KestrovaSDK
