#pragma once
// The engine's log: info / warning / error lines through spdlog, plus receivers that see every
// line (tests read them through LogCapture; the game may forward them to a console).
#include <spdlog/fmt/fmt.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Trace, Debug, Info, Warning, Error };

namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Trace, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

using Receiver = std::function<void(LogLevel, const std::string&)>;
// Receivers are called on the thread that logs, one line at a time across all threads, so a
// receiver needs no lock of its own for what only receivers touch. A line a receiver logs itself
// goes to the console only. Once RemoveReceiver returns, that receiver is not running on any
// thread and is never called again, so its captures may go.
int AddReceiver(Receiver receiver);
void RemoveReceiver(int id);

// Lines below this level are not written to the console (receivers still see them).
void SetConsoleLevel(LogLevel level);
// Quiet the console entirely (tests keep their output readable).
void SetConsoleEnabled(bool enabled);

}  // namespace Log

struct LogLine {
  LogLevel level;
  std::string message;
};

// Collects every line logged while it lives, from any thread; it may be read while server or
// worker threads still log.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // A copy: another thread may add a line while the caller walks it.
  std::vector<LogLine> Lines() const;
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear();

 private:
  mutable std::mutex mutex;
  std::vector<LogLine> lines;
  int receiverId;
};

}  // namespace Engine
