#pragma once
// The engine's plain key-value preferences: strings, ints and floats, one JSON file in the data
// folder (Application::dataPath()/prefs.json; memory only while no data path is set). Set* change
// memory; Save() writes the file atomically (also done when the world ends). A torn or unreadable
// file is kept aside as prefs.json.bad and the store starts empty, with a warning.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Engine {

class World;

class PrefsStore {
 public:
  explicit PrefsStore(World& world);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  // A value stored under another type reads as the default, as a typed store would.
  std::string GetString(const std::string& key, const std::string& defaultValue = "");
  int GetInt(const std::string& key, int defaultValue = 0);
  float GetFloat(const std::string& key, float defaultValue = 0.0f);
  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  void Save();

  std::filesystem::path FilePath() const;

 private:
  using Value = std::variant<std::string, int, float>;
  void EnsureLoaded();
  void Load(const std::filesystem::path& file);
  void KeepAside(const std::filesystem::path& file, const std::string& why);
  World& world;
  std::map<std::string, Value> values;
  std::filesystem::path loadedFrom;
  bool loaded = false;
  bool dirty = false;
};

// Static facade on the current world's store.
class PlayerPrefs {
 public:
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
};

}  // namespace Engine
