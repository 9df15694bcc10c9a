#pragma once
// Shared pieces of the fuzz targets. Each target is one file defining LLVMFuzzerTestOneInput; it
// is built as a libFuzzer program by `./do fuzz` and, linked with FuzzReplay.cpp, as an ordinary
// test that runs it over its saved inputs in tests/fuzz/corpus/<target>/.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Bad input is expected to log; printing every line would slow the fuzzer to a crawl.
inline void QuietLog() {
  static bool done = [] {
    Engine::Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)done;
}

// A folder of this process under the temp folder, removed at exit, for targets whose input is a
// file: Folder("queue") is /tmp/lawnslide-fuzz-queue-<pid>.
class Scratch {
 public:
  static const std::filesystem::path& Folder(std::string_view name) {
    static Scratch scratch(name);
    return scratch.folder;
  }

 private:
  explicit Scratch(std::string_view name)
      : folder(std::filesystem::temp_directory_path() /
               ("lawnslide-fuzz-" + std::string(name) + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder);
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path folder;
};

// A property that must hold for every input; breaking it is a finding like a crash.
[[noreturn]] inline void Broken(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
  std::abort();
}

}  // namespace Fuzz

#define FUZZ_CHECK(condition) ((condition) ? static_cast<void>(0) : ::Fuzz::Broken(#condition, __FILE__, __LINE__))
