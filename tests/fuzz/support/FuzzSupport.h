#pragma once
// Shared pieces of the fuzz targets. Each target is one file defining LLVMFuzzerTestOneInput; it
// is built as a libFuzzer program by `./do fuzz` and, linked with FuzzReplay.cpp, as an ordinary
// test that runs it over its saved inputs in tests/fuzz/corpus/<target>/.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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

// A property that must hold for every input; breaking it is a finding like a crash.
[[noreturn]] inline void Broken(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
  std::abort();
}

}  // namespace Fuzz

#define FUZZ_CHECK(condition) ((condition) ? static_cast<void>(0) : ::Fuzz::Broken(#condition, __FILE__, __LINE__))
