// The settings readers: a settings file, a JSON object given as text in the environment, the
// SDK's token configuration and the stored game settings. Whatever the text, the readers log and fall back to defaults,
// and a parse error never shows the text it stopped at (settings hold secrets).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/json/JsonUtility.h"
#include "engine/json/LimitedJson.h"
#include "game/flow/GameSettings.h"
#include "game/foundation/settings/Settings.h"
#include "game/sdk/IDChecker/TokenJson.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

// Seeds and the dictionary use this as a secret value.
constexpr std::string_view kSecret = "SECRETVALUE";

// The settings store reads files: one scratch file per process, removed at exit.
struct ScratchFile {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lawnslide-fuzz-settings-" + std::to_string(getpid()));
  ScratchFile() { std::filesystem::create_directories(folder); }
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

std::filesystem::path FilePath() {
  static ScratchFile scratch;
  return scratch.folder / "fuzz.json";
}

void QueryEveryGetter(Utilities::SettingsStore& store, const std::string& key) {
  (void)store.GetString(key, "default");
  (void)store.GetInt(key, 7);
  (void)store.GetDouble(key, 0.5);
  (void)store.GetBool(key, true);
  FUZZ_CHECK(store.GetBytes(key, std::vector<std::uint8_t>(8, 1)).size() == 8);
  (void)store.GetBytes(key, {}, false);
  FUZZ_CHECK(store.GetObject(key, nlohmann::json::object()).is_object());
}

bool LoggedSecret(const Engine::LogCapture& log) {
  for (const auto& line : log.Lines())
    if (line.message.find(kSecret) != std::string::npos) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietLog();
  std::string text(Fuzz::Text(data, size));
  {
    std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
    out << text;
  }
  // What the store reads: files past its size or nesting limit are refused like malformed ones.
  nlohmann::json doc = Engine::ParseLimitedJsonOrDiscarded(text, {.maxBytes = std::size_t{1} << 20});
  {
    Engine::LogCapture log;
    Utilities::SettingsStore store;
    bool loaded = store.LoadFile(FilePath());
    FUZZ_CHECK(loaded == (!doc.is_discarded() && doc.is_object()));
    // Messages name keys; only a file refused whole has no key to name.
    if (!loaded) FUZZ_CHECK(!LoggedSecret(log));
    if (loaded) {
      int queried = 0;
      for (auto& [key, value] : doc.items())
        if (++queried <= 8) QueryEveryGetter(store, key);
    }
  }
  if (text.find('\0') == std::string::npos) {
    Engine::LogCapture log;
    setenv("LAWNSLIDE_FUZZ_OBJECT", text.c_str(), 1);
    Utilities::SettingsStore store;
    nlohmann::json object = store.GetObject("fuzz_object", nlohmann::json::object());
    FUZZ_CHECK(object.is_object());
    FUZZ_CHECK(!LoggedSecret(log));
    unsetenv("LAWNSLIDE_FUZZ_OBJECT");
  }
  {
    Engine::LogCapture log;
    std::optional<nlohmann::json> tokens = Kestrova::IDChecker::ParseTokenObject(text, "tokens.json");
    if (tokens)
      for (auto& [key, value] : tokens->items())
        (void)Kestrova::IDChecker::TrimSpace(Kestrova::IDChecker::TokenText(value));
    else
      FUZZ_CHECK(!LoggedSecret(log));
  }
  try {
    MainScripts::GameSettings settings = MainScripts::GameSettings::FromJson(text);
    MainScripts::GameSettings again = MainScripts::GameSettings::FromJson(settings.ToJson());
    FUZZ_CHECK(again.CurrentVersion() == settings.CurrentVersion());
    FUZZ_CHECK(again.SoundsAreEnabled() == settings.SoundsAreEnabled());
  } catch (const Engine::JsonError&) {
  }
  return 0;
}
