/*
 * Puts a hashing and enciphering layer between callers, who use plain key names and values, and
 * the engine's preferences store. Setters turn a value into text, encipher it and ask for a flush;
 * getters go through Read, which reverses those steps and falls back to the caller's default. The
 * cipher settings are taken from StoreSecrets::Current() at each call.
 */
#include "game/save/storage/SPlayerPrefs.h"

#include <optional>

#include "engine/prefs/PrefsStore.h"
#include "game/save/storage/StoreSecrets.h"
#include "game/save/storage/ValueText.h"

namespace CoreScripts::Saves {

using Engine::PlayerPrefs;

// Changing the secret, the device identifier or the order of the three parts gives another name,
// under which values already stored are not found. SaveManagerBase also calls this directly, to
// fetch the save's text without deciphering it.
std::string SPlayerPrefs::Md5(const std::string& s) {
  const StoreSecrets& secrets = StoreSecrets::Current();
  return StoreCipher::Md5Hex(s + secrets.SecretKey + secrets.DeviceIdentifier);
}

std::string SPlayerPrefs::Encrypt(const std::string& s) {
  const StoreSecrets& secrets = StoreSecrets::Current();
  return StoreCipher::EncipherText(s, secrets.Key, secrets.InitializationVector);
}

std::string SPlayerPrefs::Decrypt(const std::string& s) {
  const StoreSecrets& secrets = StoreSecrets::Current();
  return StoreCipher::DecipherText(s, secrets.Key, secrets.InitializationVector);
}

bool SPlayerPrefs::HasKey(const std::string& key) { return PlayerPrefs::HasKey(GetEncryptKey(key)); }
// Asks for no flush itself, unlike the setters.
void SPlayerPrefs::DeleteKey(const std::string& key) { PlayerPrefs::DeleteKey(GetEncryptKey(key)); }
// Clears the whole engine store, including entries kept under plain names, such as a save copy
// that SaveManagerBase could not put in a file.
void SPlayerPrefs::DeleteAll() { PlayerPrefs::DeleteAll(); }
bool SPlayerPrefs::Save() { return PlayerPrefs::Save(); }

bool SPlayerPrefs::Store(const std::string& key, const std::string& text) {
  PlayerPrefs::SetString(GetEncryptKey(key), Encrypt(text));
  return PlayerPrefs::Save();
}

bool SPlayerPrefs::SetString(const std::string& key, const std::string& value) { return Store(key, value); }
bool SPlayerPrefs::SetStringInBackground(const std::string& key, std::string value) {
  // The writer thread sees no world: it gets the cipher's settings as they are now.
  const StoreSecrets& secrets = StoreSecrets::Current();
  // Inside the lambda, key is the cipher key and hides the parameter of that name. Both settings
  // are captured by value, so the lambda holds no reference to secrets when it runs later.
  PlayerPrefs::SetStringInBackground(GetEncryptKey(key), std::move(value),
                                     [key = secrets.Key, iv = secrets.InitializationVector](const std::string& text) {
                                       return StoreCipher::EncipherText(text, key, iv);
                                     });
  return PlayerPrefs::Save();
}
bool SPlayerPrefs::SetStringDurably(const std::string& key, const std::string& value) {
  PlayerPrefs::SetString(GetEncryptKey(key), Encrypt(value));
  return PlayerPrefs::SaveDurably();
}
bool SPlayerPrefs::SetInt(const std::string& key, int value) { return Store(key, ValueText::FormatInt(value)); }
bool SPlayerPrefs::SetFloat(const std::string& key, float value) { return Store(key, ValueText::FormatFloat(value)); }
bool SPlayerPrefs::SetBool(const std::string& key, bool value) { return Store(key, ValueText::FormatBool(value)); }

// The parser returns an empty optional for text it does not accept, which gives the default just
// as a missing key or a CipherError does.
template <class T, class Parse>
T SPlayerPrefs::Read(const std::string& key, T defaultValue, Parse parse) {
  std::string hashed = GetEncryptKey(key);
  if (!PlayerPrefs::HasKey(hashed)) return defaultValue;
  try {
    std::optional<T> value = parse(Decrypt(PlayerPrefs::GetString(hashed, "")));
    return value ? *value : defaultValue;
  } catch (const CipherError&) {
    return defaultValue;
  }
}

// This parser accepts all text, so a stored value that deciphers to an empty string is returned as
// empty and not replaced by the default.
std::string SPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Read<std::string>(key, defaultValue,
                           [](std::string text) { return std::optional<std::string>(std::move(text)); });
}
// The store holds text with no mark of its type; the getter chosen decides how it is parsed, so a
// key should be read with the type it was written with.
int SPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  return Read<int>(key, defaultValue, [](const std::string& text) { return ValueText::ParseInt(text); });
}
float SPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Read<float>(key, defaultValue, [](const std::string& text) { return ValueText::ParseFloat(text); });
}
bool SPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
  return Read<bool>(key, defaultValue, [](const std::string& text) { return ValueText::ParseBool(text); });
}

}  // namespace CoreScripts::Saves
