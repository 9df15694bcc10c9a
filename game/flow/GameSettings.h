#pragma once
// GameSettings: the game's small persisted settings — the master sound switch and a version
// text — kept as JSON under "GameSettings" in the plain preferences:
//   {"currentVersion":"...","soundsAreEnabled":true}
// The switch drives the engine's master listener volume (1 on, 0 off). Every change is written
// and flushed to disk at once. Text that cannot be read as these settings (torn, not JSON, a
// member of the wrong kind) reads as the defaults, which are then stored in its place.
#include <string>

namespace MainScripts {

class GameSettings {
 public:
  static constexpr const char* PrefsKey = "GameSettings";

  // The stored settings, or the defaults (sound on, master volume 1), stored when nothing
  // readable was there.
  static GameSettings Load();

  // Takes the stored settings, applies the switch and saves.
  void Init();
  void Init(const GameSettings& newSettings);

  const std::string& CurrentVersion() const { return currentVersion; }
  void SetCurrentVersion(std::string value) { currentVersion = std::move(value); }
  bool SoundsAreEnabled() const { return soundsAreEnabled; }
  // Stores, applies and saves.
  void SetSoundsAreEnabled(bool value);

  void ApplyChanges();
  void SetDefaultValues();
  void Save() const;

  std::string ToJson() const;
  // Throws Engine::JsonError for text that does not hold these settings.
  static GameSettings FromJson(const std::string& text);

 private:
  void ApplySoundSwitch() const;

  std::string currentVersion;
  bool soundsAreEnabled = true;
};

}  // namespace MainScripts
