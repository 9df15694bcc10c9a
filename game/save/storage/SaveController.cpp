/*
 * Supplies the steps of loading a save that do not depend on the record type, plus typed settings
 * over the encrypted store. A load from the store takes its text from StoredText; an import from
 * disk builds a path with SaveFilePath and reads it with ReadSaveFile. Both hand UTF-8 text to the
 * JSON reader, but the store route reports failure through an empty result and a reason, while the
 * file route throws.
 */
#include "game/save/storage/SaveController.h"

#include "engine/core/Application.h"
#include "engine/files/AtomicFile.h"
#include "game/save/storage/Constants.h"
#include "game/save/storage/StoreCipher.h"

namespace CoreScripts::Saves {

namespace {

// A key or version that could lead the path out of the saves folder.
bool UnsafePathPart(const std::string& part) {
  // The length 3 keeps the zero character in the search set; without it the literal would end
  // there. Two dots are refused even inside a name, so version "1.2" passes and "1..2" does not.
  return part.find_first_of(std::string("/\\\0", 3)) != std::string::npos || part.find("..") != std::string::npos;
}

}  // namespace

// Reads the entry directly because SPlayerPrefs::GetString would replace a cipher failure with its
// default and lose the reason. TryLoadPrefData checks that the key exists before calling this.
std::optional<std::string> SaveController::StoredText(const std::string& prefKey, std::string* failure) {
  try {
    return SPlayerPrefs::Decrypt(Engine::PlayerPrefs::GetString(SPlayerPrefs::Md5(prefKey), ""));
  } catch (const CipherError& e) {
    if (failure) *failure = std::string("cannot be deciphered: ") + e.what();
    return std::nullopt;
  }
}

std::filesystem::path SaveController::SaveFilePath(const std::string& prefKey, const std::string& version) {
  if (UnsafePathPart(prefKey) || UnsafePathPart(version))
    throw std::invalid_argument("Save key \"" + prefKey + "\" and version \"" + version +
                                "\" may not hold path separators or \"..\"");
  // Key "Data" and version "1.2" give the file name SavedData_Data_1.2.xml.
  return Engine::Application::dataPath() + "/../Saves/SavedData_" + prefKey + "_" + version + ".xml";
}

std::string SaveController::ReadSaveFile(const std::filesystem::path& path) {
  std::optional<std::string> bytes = Engine::ReadWholeFile(path);
  if (!bytes) throw std::runtime_error("Save by path " + path.string() + " doesn't exist!");
  try {
    return StoreCipher::Utf16LeToUtf8(*bytes);
  } catch (const CipherError& e) {
    // Rethrown as the error the JSON reader uses, so an importer handles bad content of either
    // sort in one place.
    throw SaveFormatError(path.string() + ": not UTF-16LE text (" + e.what() + ")");
  }
}

std::vector<std::uint8_t> SaveController::GetSaveBytes() {
  std::string text = SPlayerPrefs::GetString(Constants::PrefsSaveKey, "");
  // These are the bytes of the deciphered UTF-8 text, not of the stored form; a missing or
  // unreadable save gives an empty vector.
  return {text.begin(), text.end()};
}

void SaveController::DeleteSaveGame() { SPlayerPrefs::DeleteKey(Constants::PrefsSaveKey); }

// With a default of true, a missing key gives true but an unreadable value gives false, because
// the inner call passes its own fallback. The other typed getters follow the same pattern.
bool SaveController::GetBool(const std::string& key, bool defaultValue) {
  return SPlayerPrefs::HasKey(key) ? SPlayerPrefs::GetBool(key, false) : defaultValue;
}
float SaveController::GetFloat(const std::string& key, float defaultValue) {
  return SPlayerPrefs::HasKey(key) ? SPlayerPrefs::GetFloat(key, 0.0f) : defaultValue;
}
int SaveController::GetInt(const std::string& key, int defaultValue) {
  return SPlayerPrefs::HasKey(key) ? SPlayerPrefs::GetInt(key, 0) : defaultValue;
}
std::string SaveController::GetString(const std::string& key, const std::string& defaultValue) {
  return SPlayerPrefs::HasKey(key) ? SPlayerPrefs::GetString(key, "") : defaultValue;
}

// The typed setters drop the flush result; a caller that must know it uses SPlayerPrefs directly.
void SaveController::SetBool(const std::string& key, bool value) {
  SPlayerPrefs::SetBool(key, value);
  SPlayerPrefs::Save();
}
void SaveController::SetFloat(const std::string& key, float value) {
  SPlayerPrefs::SetFloat(key, value);
  SPlayerPrefs::Save();
}
void SaveController::SetInt(const std::string& key, int value) {
  SPlayerPrefs::SetInt(key, value);
  SPlayerPrefs::Save();
}
void SaveController::SetString(const std::string& key, const std::string& value) {
  SPlayerPrefs::SetString(key, value);
  SPlayerPrefs::Save();
}

}  // namespace CoreScripts::Saves
