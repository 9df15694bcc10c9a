#include "game/foundation/settings/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/AtomicFile.h"
#include "engine/json/LimitedJson.h"
#include "game/foundation/json/JsonErrorPlace.h"

namespace Utilities {

namespace {

std::string Trim(const std::string& text) {
  auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  auto end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

// The whole trimmed text must be one decimal number: "12px", an empty text and a value beyond 64
// bits all give nullopt. from_chars does not accept a leading '+', so it is removed first.
std::optional<std::int64_t> ParseInt(const std::string& raw) {
  std::string text = Trim(raw);
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// from_chars ignores the locale, so the decimal separator is '.' on every machine. A number out of
// range, such as "1e400", gives nullopt.
std::optional<double> ParseDouble(const std::string& raw) {
  std::string text = Trim(raw);
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(const std::string& raw) {
  std::string text = Trim(raw);
  // The lambda takes unsigned char because tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
  if (text == "false" || text == "0" || text == "no" || text == "off") return false;
  return std::nullopt;
}

// Two digits make one byte: "0a1b" gives 0x0a, 0x1b. An empty text is a valid, empty result.
std::optional<std::vector<std::uint8_t>> ParseHex(const std::string& raw) {
  std::string text = Trim(raw);
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    std::uint8_t byte = 0;
    auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
    // A pair with one bad digit, such as "0g", parses without an error but stops after one
    // character; the end check rejects it. An "0x" prefix fails the same way.
    if (error != std::errc{} || end != text.data() + i + 2) return std::nullopt;
    bytes.push_back(byte);
  }
  return bytes;
}

}  // namespace

SettingsStore::SettingsStore(Engine::World& world) : world(&world) {}

std::string SettingsStore::EnvironmentName(const std::string& key) {
  std::string name = "LAWNSLIDE_";
  // Different keys can share a variable: "server.url" and "server_url" both read
  // LAWNSLIDE_SERVER_URL.
  for (unsigned char c : key) name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
  return name;
}

void SettingsStore::EnsureLoaded() {
  if (loaded) return;
  // Set before any reading, so a missing folder or a failed load is not tried again at every
  // lookup.
  loaded = true;
  // A default-constructed store has no world and works from overrides, the environment and
  // explicitly loaded files.
  if (!world || world->Assets().Root().empty()) return;
  std::filesystem::path folder = world->Assets().Root() / "settings";
  std::error_code error;
  // The error_code overload does not throw; a missing folder is normal and is passed over without
  // a log entry.
  if (std::filesystem::is_directory(folder, error)) LoadFolder(folder);
}

void SettingsStore::LoadFolder(const std::filesystem::path& folder) {
  // An explicit load also counts as the load, here and in LoadFile, so the world's own folder is
  // not read on top of it later.
  loaded = true;
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (error) Engine::Log::Error("Settings folder {} cannot be read: {}", folder.string(), error.message());
  // Directory iteration order is unspecified; sorting makes it predictable which file wins for a
  // repeated key.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) LoadFile(file);
}

bool SettingsStore::LoadFile(const std::filesystem::path& file) {
  loaded = true;
  std::string text;
  try {
    std::optional<std::string> read = Engine::ReadWholeFile(file, std::size_t{1} << 20);
    if (!read) {
      Engine::Log::Error("Settings file {} cannot be opened: no such file", file.string());
      return false;
    }
    text = std::move(*read);
  } catch (const Engine::FileReadError& e) {
    Engine::Log::Error("Settings file: {}; the file is ignored", e.what());
    return false;
  }
  nlohmann::json doc;
  try {
    doc = Engine::ParseLimitedJson(text, {.maxBytes = std::size_t{1} << 20});
  } catch (const nlohmann::json::parse_error& e) {
    Utilities::JSON::JsonErrorPlace place = Utilities::JSON::PlaceOf(text, e);
    Engine::Log::Error("Settings file {}:{}:{}: not valid JSON ({}); the file is ignored", file.string(), place.line,
                       place.column, place.reason);
    return false;
  } catch (const nlohmann::json::out_of_range&) {
    // A number too large for a double (1e400); the parser's message would quote it.
    Engine::Log::Error("Settings file {}: a number is out of range; the file is ignored", file.string());
    return false;
  }
  if (!doc.is_object()) {
    Engine::Log::Error("Settings file {}: expected a JSON object of named settings; the file is ignored",
                       file.string());
    return false;
  }
  for (auto& [key, value] : doc.items()) fileValues[key] = Found{value, "file " + file.filename().string()};
  return true;
}

// A null value does not clear an override: it is still found, fails every getter's type check and
// yields the default. Use ClearOverride to uncover the lower sources.
void SettingsStore::SetOverride(const std::string& key, nlohmann::json value) { overrides[key] = std::move(value); }
void SettingsStore::ClearOverride(const std::string& key) { overrides.erase(key); }

std::optional<SettingsStore::Found> SettingsStore::Lookup(const std::string& key) {
  if (auto it = overrides.find(key); it != overrides.end()) return Found{it->second, "override"};
  std::string variable = EnvironmentName(key);
  // A variable set to an empty text still counts as found and hides the files: GetString returns
  // the empty text, GetInt rejects it.
  if (const char* env = std::getenv(variable.c_str())) return Found{std::string(env), "environment " + variable};
  EnsureLoaded();
  if (auto it = fileValues.find(key); it != fileValues.end()) return it->second;
  return std::nullopt;
}

void SettingsStore::Reject(const std::string& key, const Found& found, const char* expected) {
  Engine::Log::Error("Setting \"{}\" from {} is not {}; using the built-in value", key, found.source, expected);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
  auto found = Lookup(key);
  if (!found) return defaultValue;
  // A bare 42 in a file is rejected here, while the same 42 from the environment is already text
  // and is accepted.
  if (found->value.is_string()) return found->value.get<std::string>();
  Reject(key, *found, "a text");
  return defaultValue;
}

std::int64_t SettingsStore::GetInt(const std::string& key, std::int64_t defaultValue) {
  auto found = Lookup(key);
  if (!found) return defaultValue;
  // A file's 5 passes, but 5.0 is stored as floating point and is rejected.
  if (found->value.is_number_integer()) return found->value.get<std::int64_t>();
  if (found->value.is_string())
    if (auto parsed = ParseInt(found->value.get<std::string>())) return *parsed;
  Reject(key, *found, "a whole number");
  return defaultValue;
}

double SettingsStore::GetDouble(const std::string& key, double defaultValue) {
  auto found = Lookup(key);
  if (!found) return defaultValue;
  // Integers count as numbers too, so a file's 5 gives 5.0.
  if (found->value.is_number()) return found->value.get<double>();
  if (found->value.is_string())
    if (auto parsed = ParseDouble(found->value.get<std::string>())) return *parsed;
  Reject(key, *found, "a number");
  return defaultValue;
}

bool SettingsStore::GetBool(const std::string& key, bool defaultValue) {
  auto found = Lookup(key);
  if (!found) return defaultValue;
  // A JSON 1 is rejected here, though the text "1" gives true.
  if (found->value.is_boolean()) return found->value.get<bool>();
  if (found->value.is_string())
    if (auto parsed = ParseBool(found->value.get<std::string>())) return *parsed;
  Reject(key, *found, "true or false");
  return defaultValue;
}

std::vector<std::uint8_t> SettingsStore::GetBytes(const std::string& key, const std::vector<std::uint8_t>& defaultValue,
                                                  bool exactSize) {
  auto found = Lookup(key);
  if (!found) return defaultValue;
  if (found->value.is_string())
    if (auto parsed = ParseHex(found->value.get<std::string>()))
      if (!exactSize || parsed->size() == defaultValue.size()) return *parsed;
  if (exactSize) {
    // Kept in a named string because Reject takes a plain pointer that must stay valid during the
    // call.
    std::string expected = std::to_string(defaultValue.size() * 2) + " hexadecimal digits";
    Reject(key, *found, expected.c_str());
  } else {
    Reject(key, *found, "hexadecimal text");
  }
  return defaultValue;
}

nlohmann::json SettingsStore::GetObject(const std::string& key, const nlohmann::json& defaultValue) {
  auto found = Lookup(key);
  if (!found) return defaultValue;
  // The table is returned as found, without the default's entries merged in, so a key missing from
  // it stays missing.
  if (found->value.is_object()) return found->value;
  if (found->value.is_string()) {
    nlohmann::json parsed = Engine::ParseLimitedJsonOrDiscarded(found->value.get<std::string>());
    // Text that does not parse to an object, including valid JSON such as an array, goes on to
    // Reject.
    if (parsed.is_object()) return parsed;
  }
  Reject(key, *found, "a JSON object");
  return defaultValue;
}

// Looked up on every call rather than cached, so the facade follows a change of current world.
SettingsStore& Settings::Store() { return Engine::World::Current().Service<SettingsStore>(); }
std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
std::int64_t Settings::GetInt(const std::string& key, std::int64_t defaultValue) {
  return Store().GetInt(key, defaultValue);
}
double Settings::GetDouble(const std::string& key, double defaultValue) { return Store().GetDouble(key, defaultValue); }
bool Settings::GetBool(const std::string& key, bool defaultValue) { return Store().GetBool(key, defaultValue); }
std::vector<std::uint8_t> Settings::GetBytes(const std::string& key, const std::vector<std::uint8_t>& defaultValue,
                                             bool exactSize) {
  return Store().GetBytes(key, defaultValue, exactSize);
}
nlohmann::json Settings::GetObject(const std::string& key, const nlohmann::json& defaultValue) {
  return Store().GetObject(key, defaultValue);
}
void Settings::SetOverride(const std::string& key, nlohmann::json value) { Store().SetOverride(key, std::move(value)); }

}  // namespace Utilities
