/*
 * The settings are kept as one JSON text in the player preferences, and the sound switch acts
 * through the audio listener's global volume. Init loads them into this object, and the changing
 * methods here set the listener and then write everything back at once. StoredSettings is the form
 * that goes to and from JSON, so the class itself is never serialised directly.
 */
#include "game/flow/GameSettings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/json/JsonUtility.h"
#include "engine/prefs/PrefsStore.h"

namespace MainScripts {

namespace {

// The stored form, member for member.
struct StoredSettings {
  std::string currentVersion;
  bool soundsAreEnabled = true;
};
ENGINE_JSON_RECORD(StoredSettings, currentVersion, soundsAreEnabled)

}  // namespace

std::string GameSettings::ToJson() const {
  return Engine::JsonUtility::ToJson(StoredSettings{currentVersion, soundsAreEnabled});
}

// Lets a JsonError through to the caller; Load is the one that catches it.
GameSettings GameSettings::FromJson(const std::string& text) {
  auto stored = Engine::JsonUtility::FromJson<StoredSettings>(text);
  GameSettings settings;
  settings.currentVersion = std::move(stored.currentVersion);
  settings.soundsAreEnabled = stored.soundsAreEnabled;
  return settings;
}

GameSettings GameSettings::Load() {
  std::string text = Engine::PlayerPrefs::GetString(PrefsKey);
  if (!text.empty()) {
    try {
      return FromJson(text);
    } catch (const Engine::JsonError& e) {
      Engine::Log::Warning("The stored game settings cannot be read ({}); the defaults are used", e.what());
    }
  }
  // Reached for an empty or an unreadable text alike, and the save below replaces that text with
  // the defaults.
  GameSettings defaults;
  Engine::AudioListener::SetVolume(1);
  defaults.Save();
  return defaults;
}

void GameSettings::Init() {
  Init(Load());
  ApplySoundSwitch();
  Save();
}

void GameSettings::Init(const GameSettings& newSettings) {
  currentVersion = newSettings.currentVersion;
  soundsAreEnabled = newSettings.soundsAreEnabled;
  ApplySoundSwitch();
  Save();
}

void GameSettings::SetSoundsAreEnabled(bool value) {
  soundsAreEnabled = value;
  ApplySoundSwitch();
  Save();
}

void GameSettings::ApplyChanges() {
  ApplySoundSwitch();
  Save();
}

void GameSettings::SetDefaultValues() {
  // Only the sound switch is reset; currentVersion keeps its value and is saved with it.
  soundsAreEnabled = true;
  Engine::AudioListener::SetVolume(1);
  Save();
}

void GameSettings::Save() const {
  // Sets the value first, then has the preferences saved, so the new text is part of that save.
  Engine::PlayerPrefs::SetString(PrefsKey, ToJson());
  Engine::PlayerPrefs::Save();
}

void GameSettings::ApplySoundSwitch() const { Engine::AudioListener::SetVolume(soundsAreEnabled ? 1.0f : 0.0f); }

}  // namespace MainScripts
