#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace Engine::Log {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Receiver> receivers;
  int nextId = 1;
  bool consoleEnabled = true;
  std::shared_ptr<spdlog::logger> console;

  LogState() {
    console = spdlog::stderr_color_mt("lawnslide");
    console->set_pattern("%H:%M:%S.%e [%^%l%$] %v");
    console->set_level(spdlog::level::info);
  }
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Trace:
      return spdlog::level::trace;
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  std::vector<Receiver> receivers;
  {
    std::lock_guard lock(state.mutex);
    receivers.reserve(state.receivers.size());
    for (auto& [id, receiver] : state.receivers) receivers.push_back(receiver);
    if (state.consoleEnabled) state.console->log(ToSpd(level), "{}", message);
  }
  std::string text(message);
  for (auto& receiver : receivers) receiver(level, text);
}

int AddReceiver(Receiver receiver) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  int id = state.nextId++;
  state.receivers.emplace(id, std::move(receiver));
  return id;
}

void RemoveReceiver(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.receivers.erase(id);
}

void SetConsoleLevel(LogLevel level) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.console->set_level(ToSpd(level));
}

void SetConsoleEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.consoleEnabled = enabled;
}

}  // namespace Engine::Log

namespace Engine {

LogCapture::LogCapture()
    : receiverId(Log::AddReceiver([this](LogLevel level, const std::string& message) {
        lines.push_back({level, message});
      })) {}

LogCapture::~LogCapture() { Log::RemoveReceiver(receiverId); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) {
    return line.level == level && line.message.find(text) != std::string::npos;
  });
}

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [&](const LogLine& line) { return line.message.find(text) != std::string::npos; }));
}

}  // namespace Engine
