/*
 * Sends each log line to the console and then to the registered receivers, all under one lock. The
 * shared state is created on first use. LogCapture is a receiver that stores lines under its own
 * lock, so reading them does not hold up logging elsewhere for longer than a copy or a search.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace Engine::Log {
namespace {

struct LogState {
  // Recursive: a receiver may log (console only) or remove a receiver while it runs.
  std::recursive_mutex mutex;
  // Ids only grow, so walking the map calls receivers in the order they were added.
  std::map<int, std::shared_ptr<const Receiver>> receivers;
  int nextId = 1;
  bool consoleEnabled = true;
  std::shared_ptr<spdlog::logger> console;

  LogState() {
    console = spdlog::stderr_color_mt("lawnslide");
    console->set_pattern("%H:%M:%S.%e [%^%l%$] %v");
    // Trace and debug lines stay off the console until SetConsoleLevel lowers this.
    console->set_level(spdlog::level::info);
  }
};

LogState& CurrentLogState() {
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

// Set while this thread runs receivers, so a line logged from inside one is not handed round again.
thread_local bool inReceiver = false;

// Resets the flag even when a receiver throws; otherwise this thread would stop reaching receivers
// for good.
struct ReceiverScope {
  ReceiverScope() { inReceiver = true; }
  ~ReceiverScope() { inReceiver = false; }
  ReceiverScope(const ReceiverScope&) = delete;
  ReceiverScope& operator=(const ReceiverScope&) = delete;
};

// Called under the state's lock: that is what lets RemoveReceiver promise no call is in flight.
void CallReceivers(LogState& state, LogLevel level, std::string_view message) {
  if (inReceiver || state.receivers.empty()) return;
  ReceiverScope scope;
  // A receiver may add or remove receivers while it runs, which would upset a loop over the map.
  // The copied pointers also keep one alive while it removes itself.
  std::vector<std::shared_ptr<const Receiver>> receivers;
  receivers.reserve(state.receivers.size());
  for (auto& [id, receiver] : state.receivers) receivers.push_back(receiver);
  std::string text(message);
  for (auto& receiver : receivers) {
    // One removed by an earlier receiver of this line is not called.
    bool present = std::any_of(state.receivers.begin(), state.receivers.end(),
                               [&](const auto& entry) { return entry.second == receiver; });
    if (present) (*receiver)(level, text);
  }
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  LogState& state = CurrentLogState();
  std::lock_guard lock(state.mutex);
  // The message is passed as an argument, so braces in it are printed and not parsed as a format.
  if (state.consoleEnabled) state.console->log(ToSpd(level), "{}", message);
  CallReceivers(state, level, message);
}

int AddReceiver(Receiver receiver) {
  LogState& state = CurrentLogState();
  std::lock_guard lock(state.mutex);
  int id = state.nextId++;
  state.receivers.emplace(id, std::make_shared<const Receiver>(std::move(receiver)));
  return id;
}

void RemoveReceiver(int id) {
  LogState& state = CurrentLogState();
  // Waits for a line in progress on another thread; the thread already running receivers gets
  // through because the mutex is recursive.
  std::lock_guard lock(state.mutex);
  state.receivers.erase(id);
}

void SetConsoleLevel(LogLevel level) {
  LogState& state = CurrentLogState();
  std::lock_guard lock(state.mutex);
  state.console->set_level(ToSpd(level));
}

void SetConsoleEnabled(bool enabled) {
  LogState& state = CurrentLogState();
  std::lock_guard lock(state.mutex);
  state.consoleEnabled = enabled;
}

}  // namespace Engine::Log

namespace Engine {

// The receiver is registered last, after the mutex and the lines exist, because another thread may
// log into them at once.
LogCapture::LogCapture()
    : receiverId(Log::AddReceiver([this](LogLevel level, const std::string& message) {
        std::lock_guard lock(mutex);
        lines.push_back({level, message});
      })) {}

// Unregisters before the members are destroyed, since the receiver holds `this`.
LogCapture::~LogCapture() { Log::RemoveReceiver(receiverId); }

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex);
  return lines;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex);
  lines.clear();
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex);
  return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) {
    return line.level == level && line.message.find(text) != std::string::npos;
  });
}

// Counts matching lines, not occurrences: one line holding the text twice adds 1.
int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(mutex);
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [&](const LogLine& line) { return line.message.find(text) != std::string::npos; }));
}

}  // namespace Engine
