#pragma once
// The encrypted layer over the engine's preferences store. A logical key K is stored under
// MD5(K + SecretKey + device id) as 32 lower-case hex digits; a value V is stored as Base64 of
// DES-CBC (PKCS#7) of V's UTF-16LE bytes. Typed reads of a value that is absent or unreadable
// give the caller's default; no error escapes them. Every Set flushes the store to disk and says
// whether the flush worked; a refused write never throws (the value stays in memory, the store
// logs the failure and its next flush tries again).
#include <string>

namespace CoreScripts::Saves {

class SPlayerPrefs {
 public:
  static std::string Md5(const std::string& s);
  static std::string Encrypt(const std::string& s);
  // Throws CipherError for text that does not decipher.
  static std::string Decrypt(const std::string& s);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();

  static bool SetString(const std::string& key, const std::string& value);
  static bool SetInt(const std::string& key, int value = 0);
  static bool SetFloat(const std::string& key, float value);
  static bool SetBool(const std::string& key, bool value);
  // As SetString, with the enciphering and the write on the store's writer thread (for the
  // save, whose cipher would otherwise cost the frame tens of microseconds).
  static bool SetStringInBackground(const std::string& key, std::string value);
  // As SetString, with the store's journal flushed to the disk before it returns (a won level).
  static bool SetStringDurably(const std::string& key, const std::string& value);

  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static bool GetBool(const std::string& key, bool defaultValue = false);

 private:
  static std::string GetEncryptKey(const std::string& key) { return Md5(key); }
  static bool Store(const std::string& key, const std::string& text);
  template <class T, class Parse>
  static T Read(const std::string& key, T defaultValue, Parse parse);
};

}  // namespace CoreScripts::Saves
