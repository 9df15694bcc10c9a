#pragma once
// LogFile: every line from debug up into a file, rotated (lawnslide.log, lawnslide.1.log, …) so
// it never grows without bound, while the terminal shows only what its level lets through.
#include <cstddef>
#include <filesystem>
#include <memory>

namespace spdlog {
class logger;
}

namespace Engine {

struct LogFileDef {
  std::filesystem::path path;          // e.g. <data>/logs/lawnslide.log
  std::size_t maxBytes = 1024 * 1024;  // per file
  std::size_t keptFiles = 3;           // rotated copies besides the current one
};

class LogFile {
 public:
  // Creates the folder; throws spdlog's error (a std::runtime_error) when the file cannot open.
  explicit LogFile(const LogFileDef& def);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

 private:
  std::shared_ptr<spdlog::logger> file;
  int receiverId = 0;
};

}  // namespace Engine
