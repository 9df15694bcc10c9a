#include "engine/core/LogFile.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// The engine's levels are spdlog's first five, in the same order.
static_assert(static_cast<int>(LogLevel::Error) == spdlog::level::err);
spdlog::level::level_enum ToSpd(LogLevel level) { return static_cast<spdlog::level::level_enum>(level); }
}  // namespace

LogFile::LogFile(const LogFileDef& def) {
  std::filesystem::create_directories(def.path.parent_path());
  auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(def.path.string(), def.maxBytes, def.keptFiles);
  file = std::make_shared<spdlog::logger>("lawnslide-file", sink);
  file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
  file->set_level(spdlog::level::debug);
  file->flush_on(spdlog::level::warn);  // a crash after a warning still leaves it on disk
  std::shared_ptr<spdlog::logger> target = file;
  receiverId = Log::AddReceiver(
      [target](LogLevel level, const std::string& message) { target->log(ToSpd(level), "{}", message); });
}

LogFile::~LogFile() {
  Log::RemoveReceiver(receiverId);
  if (file) file->flush();
}

}  // namespace Engine
