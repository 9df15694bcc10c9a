#include "tests/web/backends/StoredValues.h"

#include <exception>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/device/SystemInfo.h"
#include "game/save/storage/StoreCipher.h"
#include "game/sdk/tools/Crypt.h"

namespace Testing::StoredValues {

namespace {

namespace StoreCipher = CoreScripts::Saves::StoreCipher;
using nlohmann::json;

// Stand-ins for the settings' save_secret, save_key and save_iv and for a device id.
const std::string kSecret = "round-trip-secret";
const CoreScripts::Saves::DesBlock kKey = {0x4c, 0x61, 0x77, 0x6e, 0x53, 0x6c, 0x69, 0x64};
const CoreScripts::Saves::DesBlock kIv = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
const std::string kDeviceId = "5f0c8e6a9b2d4173a1c3e5f7092b4d6e";
const std::string kMachineId = "0123456789abcdef0123456789abcdef\n";
const std::string kPassPhrase = "lawnslide";

// A save large enough to cross the browser glue's 8 KiB chunks, with text from beyond the Basic
// Multilingual Plane (UTF-16 surrogate pairs).
std::string SaveText() {
  std::string levels;
  for (int i = 1; i <= 2500; ++i) levels += (i > 1 ? "," : "") + std::to_string(i * 7 % 97);
  return R"({"level":4,"coins":1250,"name":"Ёлка İstanbul straße 🌱","moves":[)" + levels + "]}";
}

struct Pref {
  std::string name;
  std::string text;
};

// Lengths 0, 3 and 4 characters are 0, 6 and 8 bytes of UTF-16: a whole pad block, a short one, a
// full block that gains one.
std::vector<Pref> Prefs() {
  return {{"SavedData", SaveText()}, {"coins", "1250"}, {"sound", "True"}, {"empty", ""}, {"abc", "abc"},
          {"four", "ёжик"}};
}

std::vector<std::string> CryptTexts() { return {"hello", "", "12345678", "ёж 🌱 in the grass"}; }

std::string AllBytes() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  return bytes;
}

// SPlayerPrefs's key names and values, with these secrets instead of a running world's.
std::string PrefKey(const std::string& name) { return StoreCipher::Md5Hex(name + kSecret + kDeviceId); }
std::string PrefValue(const std::string& text) { return StoreCipher::EncipherText(text, kKey, kIv); }
std::string ReadPrefValue(const std::string& stored) { return StoreCipher::DecipherText(stored, kKey, kIv); }

std::string DerivedId() {
  return Engine::Crypto::LowerHex(
      Engine::Crypto::Sha256("advertising" + std::string(1, '\0') + kDeviceId).substr(0, 16));
}

void Expect(std::vector<std::string>& faults, const std::string& what, const std::string& got,
            const std::string& wanted) {
  if (got != wanted) faults.push_back(what + ": got \"" + got + "\", wanted \"" + wanted + "\"");
}

// Runs one check; a throw (bad Base64, padding, UTF-16) is a fault too.
template <typename Check>
void Checked(std::vector<std::string>& faults, const std::string& what, Check check) {
  try {
    check();
  } catch (const std::exception& e) {
    faults.push_back(what + ": " + e.what());
  }
}

}  // namespace

json WriteAll() {
  json prefs = json::array();
  for (const Pref& pref : Prefs())
    prefs.push_back({{"name", pref.name}, {"key", PrefKey(pref.name)}, {"value", PrefValue(pref.text)}});
  json crypt = json::array();
  for (const std::string& text : CryptTexts()) crypt.push_back(*KestrovaSDK::Crypt::Encrypt(text, kPassPhrase));
  return {{"prefs", prefs},
          {"crypt", crypt},
          {"deviceId", Engine::AppSpecificIdFromMachineId(kMachineId)},
          {"derivedId", DerivedId()},
          {"bytes", Engine::Crypto::Base64Encode(AllBytes())},
          // A save file (SaveController): the text as UTF-16LE, carried here as Base64.
          {"saveFile", Engine::Crypto::Base64Encode(StoreCipher::Utf8ToUtf16Le(SaveText()))}};
}

std::vector<std::string> Faults(const json& written) {
  std::vector<std::string> faults;
  Checked(faults, "layout", [&] {
    std::vector<Pref> prefs = Prefs();
    const json& stored = written.at("prefs");
    if (stored.size() != prefs.size()) throw std::runtime_error("the number of prefs differs");
    for (std::size_t i = 0; i < prefs.size(); ++i) {
      Checked(faults, "pref " + prefs[i].name, [&] {
        Expect(faults, "key of " + prefs[i].name, stored[i].at("key").get<std::string>(), PrefKey(prefs[i].name));
        Expect(faults, "value of " + prefs[i].name, ReadPrefValue(stored[i].at("value").get<std::string>()),
               prefs[i].text);
      });
    }
    std::vector<std::string> texts = CryptTexts();
    const json& crypt = written.at("crypt");
    if (crypt.size() != texts.size()) throw std::runtime_error("the number of Crypt values differs");
    for (std::size_t i = 0; i < texts.size(); ++i)
      Checked(faults, "Crypt value " + std::to_string(i), [&] {
        Expect(faults, "Crypt value " + std::to_string(i),
               KestrovaSDK::Crypt::Decrypt(crypt[i].get<std::string>(), kPassPhrase).value_or("(nothing)"), texts[i]);
      });
    Expect(faults, "device id", written.at("deviceId").get<std::string>(),
           Engine::AppSpecificIdFromMachineId(kMachineId));
    Expect(faults, "derived id", written.at("derivedId").get<std::string>(), DerivedId());
    Expect(faults, "bytes", Engine::Crypto::Base64Decode(written.at("bytes").get<std::string>()), AllBytes());
    Expect(faults, "save file",
           StoreCipher::Utf16LeToUtf8(Engine::Crypto::Base64Decode(written.at("saveFile").get<std::string>())),
           SaveText());
  });
  return faults;
}

}  // namespace Testing::StoredValues
