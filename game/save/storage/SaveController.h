#pragma once
// Typed helpers over the encrypted store, and the save and load of a whole record tree as tagged
// JSON text. A typed Get of a key that exists but cannot be read gives the type's zero value
// (not the caller's default); one of a missing key gives the default.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "game/save/json/SaveJson.h"
#include "game/save/storage/SPlayerPrefs.h"

namespace CoreScripts::Saves {

class SaveController {
 public:
  static bool HasSaveGame(const std::string& prefKey) { return SPlayerPrefs::HasKey(prefKey); }

  // False when the store refuses the write (*failure then says why: "No space left on device");
  // errors of the JSON writer (SaveWriteError) propagate. The text is enciphered and written on
  // the store's writer thread; a write it is refused shows in the next answer.
  template <class T>
  static bool SavePrefData(const std::string& prefKey, const T& serializableObject, std::string* failure = nullptr);
  // The same, enciphered and written here and flushed to the disk before it returns.
  template <class T>
  static bool SavePrefDataDurably(const std::string& prefKey, const T& serializableObject) {
    return SPlayerPrefs::SetStringDurably(prefKey, WriteTaggedJson(serializableObject));
  }

  // Nothing when the key is absent or its value cannot be deciphered or read as a T.
  template <class T>
  static std::optional<T> LoadPrefData(const std::string& prefKey) {
    return TryLoadPrefData<T>(prefKey, nullptr);
  }
  // The same; on a failed read of a present value, *failure says why (no stored text in it).
  // Given `problems`, members of the wrong kind or range keep their defaults and are listed there
  // instead of failing the read.
  template <class T>
  static std::optional<T> TryLoadPrefData(const std::string& prefKey, std::string* failure,
                                          FieldProblems* problems = nullptr);

  // Imports a save kept as a file: "<data folder>/../Saves/SavedData_<key>_<version>.xml", plain
  // JSON text in UTF-16LE. Throws std::invalid_argument for a key or version holding a path
  // separator or "..", std::runtime_error for a missing or unreadable file, SaveFormatError for
  // text that is not a T.
  template <class T>
  static T LoadPrefDataFromDisk(const std::string& prefKey, const std::string& version) {
    return ReadTaggedJson<T>(ReadSaveFile(SaveFilePath(prefKey, version)));
  }
  static std::filesystem::path SaveFilePath(const std::string& prefKey, const std::string& version);

  static std::vector<std::uint8_t> GetSaveBytes();
  static void DeleteSaveGame();

  static bool GetBool(const std::string& key, bool defaultValue);
  static float GetFloat(const std::string& key, float defaultValue);
  static int GetInt(const std::string& key, int defaultValue);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static void SetBool(const std::string& key, bool value);
  static void SetFloat(const std::string& key, float value);
  static void SetInt(const std::string& key, int value = 0);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key) { SPlayerPrefs::DeleteKey(key); }
  static bool HasKey(const std::string& key) { return SPlayerPrefs::HasKey(key); }
  static void DeleteAll() { Engine::PlayerPrefs::DeleteAll(); }

 private:
  // The deciphered text, or nothing (with *failure set) when it does not decipher.
  static std::optional<std::string> StoredText(const std::string& prefKey, std::string* failure);
  static std::string ReadSaveFile(const std::filesystem::path& path);
};

template <class T>
bool SaveController::SavePrefData(const std::string& prefKey, const T& serializableObject, std::string* failure) {
  if (SPlayerPrefs::SetStringInBackground(prefKey, WriteTaggedJson(serializableObject))) return true;
  // The store keeps the value in memory and logs the failure; the next save tries again.
  if (failure) *failure = Engine::PlayerPrefs::WriteFailure().value_or("the store refused the write");
  return false;
}

template <class T>
std::optional<T> SaveController::TryLoadPrefData(const std::string& prefKey, std::string* failure,
                                                 FieldProblems* problems) {
  if (!HasSaveGame(prefKey)) return std::nullopt;
  std::optional<std::string> text = StoredText(prefKey, failure);
  if (!text) return std::nullopt;
  try {
    return ReadTaggedJson<T>(*text, problems);
  } catch (const SaveFormatError& e) {
    if (failure) *failure = std::string("not a readable save: ") + e.what();
    return std::nullopt;
  }
}

}  // namespace CoreScripts::Saves
