/*
 * Holds typed preferences in memory for one world and moves them to and from a JSON file. Getters,
 * setters and Save first call EnsureLoaded, which reads the file on first use and again when the
 * data path changes. Setters only change the map and mark it dirty; Save then rewrites the whole
 * file. Trouble while loading still leaves a usable store: a file that cannot be read or parsed is
 * set aside, and single entries of an unknown kind are skipped. The static PlayerPrefs calls
 * forward to the current world's store.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/KeptCopies.h"
#include "engine/json/LimitedJson.h"

namespace Engine {

namespace {

constexpr std::size_t kKeptCopies = 5;

// One stored entry, or nothing when it is not a form this store writes.
std::optional<std::variant<std::string, int, float>> ReadEntry(const nlohmann::json& entry) {
  if (entry.is_string()) return entry.get<std::string>();
  if (entry.is_number_integer()) {
    // An integer past int's range would come back as another number.
    if (entry.is_number_unsigned() ? entry.get<std::uint64_t>() > INT32_MAX
                                   : (entry.get<std::int64_t>() < INT32_MIN || entry.get<std::int64_t>() > INT32_MAX))
      return std::nullopt;
    return entry.get<int>();
  }
  // Save writes floats as {"float": x}, but a bare number with a fraction is accepted too. So 1
  // loads as an int, while 1.5 and {"float": 1} load as floats.
  const nlohmann::json* number = &entry;
  if (entry.is_object() && entry.size() == 1 && entry.contains("float")) number = &entry["float"];
  if (!number->is_number() || (number == &entry && !entry.is_number_float())) return std::nullopt;
  // A number past float's range would come back as infinity, which the file cannot hold.
  double value = number->get<double>();
  if (!std::isfinite(static_cast<float>(value))) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace

PrefsStore::PrefsStore(World& world)
    : world(world), failures("Preferences", "the game goes on from memory and tries again at the next save") {}

// Writes only if something changed since the last good save. Save asks the world for its data
// path, so the world's App() must still be usable here.
PrefsStore::~PrefsStore() {
  if (!dirty || Save()) return;
  Log::Error("Quitting while saves fail ({}): what changed since the last good save is lost", failures.Detail());
}

// An empty path means memory only: EnsureLoaded then skips the read and Save returns true without
// writing.
std::filesystem::path PrefsStore::FilePath() const {
  const std::string& dir = world.App().dataPath;
  return dir.empty() ? std::filesystem::path{} : std::filesystem::path(dir) / "prefs.json";
}

void PrefsStore::EnsureLoaded() {
  std::filesystem::path file = FilePath();
  if (loaded && file == loadedFrom) return;
  // The data path was set (or changed) after first use: start from that folder's file.
  values.clear();
  // Set before the read, so a file that fails to load is not tried again on every access; the
  // store counts as loaded and empty.
  loaded = true;
  loadedFrom = file;
  dirty = false;
  if (!file.empty()) Load(file);
}

// When there is no text to read, the store stays empty without a warning. A read error or a root
// that is not an object goes to KeepAside first, because the next Save would write over the file.
void PrefsStore::Load(const std::filesystem::path& file) {
  std::optional<std::string> text;
  try {
    text = ReadWholeFile(file);
  } catch (const std::exception& e) {
    KeepAside(file, e.what());
    return;
  }
  if (!text) return;
  // The size limit is 16 << 20 = 16777216 bytes.
  nlohmann::json doc = ParseLimitedJsonOrDiscarded(*text, {.maxBytes = std::size_t{16} << 20});
  if (doc.is_discarded() || !doc.is_object()) {
    KeepAside(file, "not a JSON object");
    return;
  }
  LoadEntries(file, doc);
}

// Good entries go into the map and bad ones are gathered into a single warning. Five bad keys a to
// e are reported as "a", "b", "c" and 2 more.
void PrefsStore::LoadEntries(const std::filesystem::path& file, const nlohmann::json& doc) {
  std::string unreadable;
  std::size_t count = 0;
  for (auto& [key, entry] : doc.items()) {
    if (auto value = ReadEntry(entry)) {
      values[key] = std::move(*value);
      continue;
    }
    // Key names only: the values may be anything.
    if (++count <= 3) unreadable += (unreadable.empty() ? "\"" : ", \"") + key + "\"";
  }
  if (count == 0) return;
  if (count > 3) unreadable += fmt::format(" and {} more", count - 3);
  // The copy has to be made now: the next Save writes only what is in the map, so the skipped
  // entries would vanish from the file.
  KeepCopy(file, fmt::format("{} entr{} of a kind the store does not keep: {}", count, count == 1 ? "y" : "ies",
                             unreadable));
}

void PrefsStore::KeepAside(const std::filesystem::path& file, const std::string& why) {
  std::string error;
  // The Engine:: prefix is needed, since the member of the same name would hide the free function.
  // The false asks for the file to be moved, where KeepCopy passes true to leave it in place.
  auto aside = Engine::KeepAside({file, ".bad", kKeptCopies}, false, &error);
  Log::Warning("Preferences file {} is unreadable ({}); {} and starting empty", file.string(), why,
               aside ? "kept as " + aside->string() : "it cannot be moved aside (" + error + ")");
}

void PrefsStore::KeepCopy(const std::filesystem::path& file, const std::string& why) {
  std::string error;
  auto aside = Engine::KeepAside({file, ".bad", kKeptCopies}, true, &error);
  Log::Warning("Preferences file {} has {}; they are left out, the rest is read, and {}", file.string(), why,
               aside ? "a copy of the file is kept as " + aside->string()
                     : "no copy could be kept (" + error + ")");
}

// Writes every value, not just the changed ones, and does so even when nothing is dirty. After a
// failed write dirty stays set, so the destructor tries once more.
bool PrefsStore::Save() {
  EnsureLoaded();
  std::filesystem::path file = FilePath();
  if (file.empty()) return true;
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : values) {
    if (auto* s = std::get_if<std::string>(&value))
      doc[key] = *s;
    else if (auto* i = std::get_if<int>(&value))
      doc[key] = *i;
    else
      doc[key] = {{"float", std::get<float>(value)}};  // keeps 1.0f a float across a reload
  }
  try {
    WriteFileAtomically(file, doc.dump(1));
  } catch (const FileWriteError& e) {
    failures.Failed(e);
    return false;
  }
  failures.Succeeded();
  // Cleared only once the write has succeeded, or a failure would be forgotten.
  dirty = false;
  return true;
}

// Loading must come first, as it clears the map and would drop the new value. Setting a key again
// replaces its type as well as its value.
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
// Nothing is converted: a key set to 2.0f gives defaultValue here, not 2.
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
// True whatever the type, so a typed getter may still return its default for this key.
bool PrefsStore::HasKey(const std::string& key) {
  EnsureLoaded();
  return values.contains(key);
}
void PrefsStore::DeleteKey(const std::string& key) {
  EnsureLoaded();
  // Deleting an absent key does not mark the store dirty, and |= keeps an earlier change marked.
  dirty |= values.erase(key) > 0;
}
// The file keeps its old entries until the next successful save.
void PrefsStore::DeleteAll() {
  EnsureLoaded();
  values.clear();
  dirty = true;
}

namespace {
// Looked up on each call rather than cached, so the static calls follow a change of current world.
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
bool PlayerPrefs::Save() { return Store().Save(); }
std::optional<std::string> PlayerPrefs::WriteFailure() { return Store().WriteFailure(); }

}  // namespace Engine
