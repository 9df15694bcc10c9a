// The command lines of lawnslide and lawnslide-server: the input's first byte picks the program,
// the rest, split at NUL bytes, is its argument list. Whatever the arguments, parsing ends in
// options within their checked ranges or in an exit code, never in an escaping exception.
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/lawnslide/Options.h"
#include "platform/server/ServerCommandLine.h"
#include "platform/server/ServerModules.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

// Each argument list ends with a null pointer, as main's does.
struct Arguments {
  std::vector<std::string> texts;
  std::vector<char*> pointers;
  Arguments(const char* program, std::string_view rest) {
    texts.emplace_back(program);
    constexpr std::size_t maxArguments = 64;
    std::size_t start = 0;
    while (start <= rest.size() && texts.size() < maxArguments) {
      std::size_t end = rest.find('\0', start);
      if (end == std::string_view::npos) end = rest.size();
      texts.emplace_back(rest.substr(start, end - start));
      start = end + 1;
    }
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
  }
  int Count() const { return static_cast<int>(texts.size()); }
};

template <class T>
bool Within(const T& value, long long low, long long high) {
  return value >= low && value <= high;
}
template <class T>
bool Within(const std::optional<T>& value, long long low, long long high) {
  return !value || Within(*value, low, high);
}

bool OneOf(const std::string& value, std::initializer_list<const char*> allowed) {
  for (const char* a : allowed)
    if (value == a) return true;
  return false;
}

void GameCommandLine(Arguments& args) {
  App::Options options;
  if (App::ParseOptions(args.Count(), args.pointers.data(), options)) return;
  FUZZ_CHECK(!options.level || *options.level >= 0);
  FUZZ_CHECK(options.autoplay >= 0 && options.frames >= 0);
  FUZZ_CHECK(Within(options.width, 180, 8192) && Within(options.height, 320, 8192));
  FUZZ_CHECK(OneOf(options.consent, {"", "accept", "decline"}));
  FUZZ_CHECK(OneOf(options.open, {"", "settings"}));
  FUZZ_CHECK(OneOf(options.logLevel, {"trace", "debug", "info", "warning", "error"}));
}

void ServerCommandLine(Arguments& args) {
  LocalServices::ServerConfig config;
  auto modules = LocalServices::MakeServerModules();
  CLI::App app{"lawnslide-server"};
  LocalServices::AddServerOptions(app, config, modules);
  try {
    app.parse(args.Count(), args.pointers.data());
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return;
  }
  FUZZ_CHECK(Within(config.port, 0, 65535));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietLog();
  // Help and error texts would flood the fuzzer's output.
  static bool quiet = [] {
    std::cout.setstate(std::ios::badbit);
    std::cerr.setstate(std::ios::badbit);
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  std::string_view rest = Fuzz::Text(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    Arguments args("lawnslide", rest);
    GameCommandLine(args);
  } else {
    Arguments args("lawnslide-server", rest);
    ServerCommandLine(args);
  }
  return 0;
}
