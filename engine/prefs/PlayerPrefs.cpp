#include "engine/prefs/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/AtomicFile.h"
#include "engine/json/LimitedJson.h"

namespace Engine {

PrefsStore::PrefsStore(World& world) : world(world) {}

PrefsStore::~PrefsStore() {
  try {
    if (dirty) Save();
  } catch (const std::exception& e) {
    Log::Error("Preferences not saved: {}", e.what());
  }
}

std::filesystem::path PrefsStore::FilePath() const {
  const std::string& dir = world.App().dataPath;
  return dir.empty() ? std::filesystem::path{} : std::filesystem::path(dir) / "prefs.json";
}

void PrefsStore::EnsureLoaded() {
  std::filesystem::path file = FilePath();
  if (loaded && file == loadedFrom) return;
  // The data path was set (or changed) after first use: start from that folder's file.
  values.clear();
  loaded = true;
  loadedFrom = file;
  dirty = false;
  if (!file.empty()) Load(file);
}

void PrefsStore::Load(const std::filesystem::path& file) {
  std::optional<std::string> text;
  try {
    text = ReadWholeFile(file);
  } catch (const std::exception& e) {
    KeepAside(file, e.what());
    return;
  }
  if (!text) return;
  nlohmann::json doc = ParseLimitedJsonOrDiscarded(*text, {.maxBytes = std::size_t{16} << 20});
  if (doc.is_discarded() || !doc.is_object()) {
    KeepAside(file, "not a JSON object");
    return;
  }
  for (auto& [key, entry] : doc.items()) {
    if (entry.is_string())
      values[key] = entry.get<std::string>();
    else if (entry.is_number_integer())
      values[key] = entry.get<int>();
    else if (entry.is_number_float())
      values[key] = entry.get<float>();
    else if (entry.is_object() && entry.contains("float") && entry["float"].is_number())
      values[key] = entry["float"].get<float>();
  }
}

void PrefsStore::KeepAside(const std::filesystem::path& file, const std::string& why) {
  std::filesystem::path bad = file;
  bad += ".bad";
  std::error_code error;
  std::filesystem::rename(file, bad, error);
  Log::Warning("Preferences file {} is unreadable ({}); kept as {} and starting empty", file.string(), why,
               bad.string());
}

void PrefsStore::Save() {
  EnsureLoaded();
  std::filesystem::path file = FilePath();
  if (file.empty()) return;
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : values) {
    if (auto* s = std::get_if<std::string>(&value))
      doc[key] = *s;
    else if (auto* i = std::get_if<int>(&value))
      doc[key] = *i;
    else
      doc[key] = {{"float", std::get<float>(value)}};  // keeps 1.0f a float across a reload
  }
  WriteFileAtomically(file, doc.dump(1));
  dirty = false;
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
  EnsureLoaded();
  values[key] = value;
  dirty = true;
}
void PrefsStore::SetInt(const std::string& key, int value) {
  EnsureLoaded();
  values[key] = value;
  dirty = true;
}
void PrefsStore::SetFloat(const std::string& key, float value) {
  EnsureLoaded();
  values[key] = value;
  dirty = true;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) {
  EnsureLoaded();
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  auto* s = std::get_if<std::string>(&it->second);
  return s ? *s : defaultValue;
}
int PrefsStore::GetInt(const std::string& key, int defaultValue) {
  EnsureLoaded();
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  auto* i = std::get_if<int>(&it->second);
  return i ? *i : defaultValue;
}
float PrefsStore::GetFloat(const std::string& key, float defaultValue) {
  EnsureLoaded();
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  auto* f = std::get_if<float>(&it->second);
  return f ? *f : defaultValue;
}
bool PrefsStore::HasKey(const std::string& key) {
  EnsureLoaded();
  return values.contains(key);
}
void PrefsStore::DeleteKey(const std::string& key) {
  EnsureLoaded();
  dirty |= values.erase(key) > 0;
}
void PrefsStore::DeleteAll() {
  EnsureLoaded();
  values.clear();
  dirty = true;
}

namespace {
PrefsStore& Store() { return World::Current().Service<PrefsStore>(); }
}  // namespace

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace Engine
