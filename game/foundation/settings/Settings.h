#pragma once
// Settings: named values the game reads at run time (server addresses, access keys, cipher keys).
// A value comes from, in this order of precedence:
//   1. an override set by the program (command-line switches such as --local-services),
//   2. the environment variable LAWNSLIDE_<KEY> (key upper-cased, other characters as '_'),
//   3. the settings files assets/settings/*.json (flat JSON objects, read in name order; a key in a
//      later file replaces the same key in an earlier one),
//   4. the default the caller passes, which is the value the game ships with.
// Values are never logged: diagnostics name the key and where the value came from, nothing more,
// because several settings are secrets.
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Utilities {

class SettingsStore {
 public:
  SettingsStore() = default;
  // Reads the settings files of the world's resource folder lazily, on first use.
  explicit SettingsStore(Engine::World& world);

  // Reads every *.json of folder in name order. A file that cannot be read or parsed is logged
  // (file, line, column, what was wrong) and skipped; the others still count.
  void LoadFolder(const std::filesystem::path& folder);
  // False (with the logged error) when the file cannot be used.
  bool LoadFile(const std::filesystem::path& file);

  void SetOverride(const std::string& key, nlohmann::json value);
  void ClearOverride(const std::string& key);

  std::string GetString(const std::string& key, const std::string& defaultValue);
  std::int64_t GetInt(const std::string& key, std::int64_t defaultValue);
  double GetDouble(const std::string& key, double defaultValue);
  bool GetBool(const std::string& key, bool defaultValue);
  // Bytes written as hexadecimal text ("0a1b…"); the length must match the default's when
  // exactSize is set (cipher keys), else any even number of digits is accepted.
  std::vector<std::uint8_t> GetBytes(const std::string& key, const std::vector<std::uint8_t>& defaultValue,
                                     bool exactSize = true);
  // A table of named values: a JSON object in a settings file, or its JSON text in the
  // environment. Anything else is rejected (logged, without the value) and gives the default.
  nlohmann::json GetObject(const std::string& key, const nlohmann::json& defaultValue);

  // LAWNSLIDE_SERVER_URL for "server_url".
  static std::string EnvironmentName(const std::string& key);

 private:
  struct Found {
    nlohmann::json value;
    std::string source;  // for messages: "environment LAWNSLIDE_X", "file a.json", "override"
  };
  std::optional<Found> Lookup(const std::string& key);
  void EnsureLoaded();
  static void Reject(const std::string& key, const Found& found, const char* expected);

  Engine::World* world = nullptr;
  bool loaded = false;
  std::map<std::string, Found> fileValues;
  std::map<std::string, nlohmann::json> overrides;
};

// Static facade on the current world's settings.
class Settings {
 public:
  static SettingsStore& Store();
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static std::int64_t GetInt(const std::string& key, std::int64_t defaultValue);
  static double GetDouble(const std::string& key, double defaultValue);
  static bool GetBool(const std::string& key, bool defaultValue);
  static std::vector<std::uint8_t> GetBytes(const std::string& key, const std::vector<std::uint8_t>& defaultValue,
                                            bool exactSize = true);
  static nlohmann::json GetObject(const std::string& key, const nlohmann::json& defaultValue);
  static void SetOverride(const std::string& key, nlohmann::json value);
};

}  // namespace Utilities
