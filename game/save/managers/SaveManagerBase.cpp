/*
 * Moves the save between the SaveData member and the enciphered store. Load fills the member
 * through LoadPlayerSaveData, which leaves the reason for a failure and the list of unreadable
 * members in two fields for the warnings. Save and SaveDurably both raise the count first and then
 * hand the record to SaveController, one for a background write and the other for a write finished
 * before the return.
 */
#include "game/save/managers/SaveManagerBase.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/KeptCopies.h"
#include "engine/prefs/PrefsStore.h"
#include "game/save/storage/Constants.h"
#include "game/save/storage/SaveController.h"

namespace CoreScripts::PlayerData::SaveManagers {

using Saves::Constants;
using Saves::SaveController;

namespace {

// A name in folder that no earlier copy holds.
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& stem) {
  std::filesystem::path path = folder / (stem + ".dat");
  // Numbering starts at 2, so a stem already used gives stem-2.dat, then stem-3.dat.
  for (int n = 2; std::filesystem::exists(path); ++n) path = folder / (stem + "-" + std::to_string(n) + ".dat");
  return path;
}

}  // namespace

void SaveManagerBase::Load() {
  if (SaveController::HasSaveGame(Constants::PrefsSaveKey)) {
    if (auto loaded = LoadPlayerSaveData()) {
      SaveData = std::move(*loaded);
      return;
    }
    // The copy has to be taken before any save runs, because saving writes under the same key and
    // would replace the text.
    KeepUnreadableCopy(lastLoadFailure);
  }
  SaveData = SaveModels::SaveData{};
  SetDefaultSettings(SaveData);
}

std::optional<SaveModels::SaveData> SaveManagerBase::LoadPlayerSaveData() {
  lastLoadFailure.clear();
  lastFieldProblems.clear();
  auto save = SaveController::TryLoadPrefData<SaveModels::SaveData>(Constants::PrefsSaveKey, &lastLoadFailure,
                                                                    &lastFieldProblems);
  // An empty result goes back without a copy here, since Load keeps one for that case; copying in
  // both places would leave two.
  if (!save || lastFieldProblems.empty()) return save;
  std::string fields;
  for (const std::string& problem : lastFieldProblems) fields += (fields.empty() ? "" : "; ") + problem;
  std::string kept = KeepStoredCopy();
  Engine::Log::Warning(
      "The stored save has {} member(s) that cannot be read ({}); they start from their defaults, "
      "the rest is kept, and a copy of the save is kept as {}",
      lastFieldProblems.size(), fields, kept);
  return save;
}

void SaveManagerBase::SetDefaultSettings(SaveModels::SaveData& data) {
  // Applies to a new save only. A stored save whose Diamonds member cannot be read gets the
  // record's own default of 0, not these 5.
  data.ResourcesData.Diamonds = 5;
  data.ResourcesData.Money = 0;
}

void SaveManagerBase::CountSave() {
  // With both times at -1.0 the assignment changes nothing, so it is repeated at each save until
  // LastSaveSynchronized is positive; from then on the first time stays fixed.
  if (SaveData.FirstSaveSynchronized <= 0) SaveData.FirstSaveSynchronized = SaveData.LastSaveSynchronized;
  SaveData.SaveCount += 1;
}

void SaveManagerBase::Save(bool /*forceSaveToCloud*/) {
  CountSave();
  SafeSave();
}

void SaveManagerBase::SaveDurably() {
  CountSave();
  // A refused write is logged by the store and retried by the next periodic save.
  (void)SaveController::SavePrefDataDurably(Constants::PrefsSaveKey, SaveData);
}

void SaveManagerBase::SafeSave() {
  // A refused write is logged by the store and retried by the next periodic save.
  (void)SaveController::SavePrefData(Constants::PrefsSaveKey, SaveData);
}

std::optional<std::string> SaveManagerBase::SaveFailure() const { return Engine::PlayerPrefs::WriteFailure(); }
std::optional<std::string> SaveManagerBase::ReadFailure() const { return Engine::PlayerPrefs::ReadFailure(); }

// Returns a reference to one of its arguments, so both must outlive the use of the result. Counts
// 8 in fromICloud and 7 in current pick fromICloud.
const SaveModels::SaveData& SaveManagerBase::GetActualSave(const SaveModels::SaveData& current,
                                                           const SaveModels::SaveData& fromICloud) const {
  return fromICloud.SaveCount > current.SaveCount ? fromICloud : current;
}

void SaveManagerBase::KeepUnreadableCopy(const std::string& why) {
  std::string kept = KeepStoredCopy();
  Engine::Log::Warning(
      "The stored save cannot be read ({}); a copy of it is kept as {} and the game starts from a new save",
      why.empty() ? "unknown reason" : why, kept);
}

std::string SaveManagerBase::KeepStoredCopy() {
  // The copy is the stored text as it is (still enciphered), so nothing secret is written out.
  std::string stored = Engine::PlayerPrefs::GetString(Saves::SPlayerPrefs::Md5(Constants::PrefsSaveKey), "");
  std::string name = "unreadable-" + Engine::UtcTimeStamp();
  std::string kept;
  std::string dataPath = Engine::Application::dataPath();
  try {
    if (dataPath.empty()) throw std::runtime_error("no data folder");
    // An error thrown while looking for a free name or writing the file also ends in the handler
    // below, so the text still gets a place.
    std::filesystem::path file = FreeName(std::filesystem::path(dataPath) / "Saves", name);
    Engine::WriteFileAtomically(file, stored);
    kept = file.string();
  } catch (const std::exception&) {
    // No file to hold it: the plain store keeps it instead, under a key no save uses.
    Engine::PlayerPrefs::SetString(name, stored);
    kept = "preferences key \"" + name + "\"";
  }
  return kept;
}

}  // namespace CoreScripts::PlayerData::SaveManagers
