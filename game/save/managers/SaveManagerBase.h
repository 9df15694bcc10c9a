#pragma once
// Owns the one live save: loads it at start (or makes a new default save) and writes it.
// A stored save that exists but cannot be read is replaced by a default save, as before, but
// its stored text is first copied aside (Saves/unreadable-<time>.dat in the data folder) with a
// warning, so that the first automatic save does not destroy the player's progress. A save with a
// member of the wrong kind or range (a negative count) keeps every other member, puts the default
// in that one, warns naming it, and keeps the same copy. A save the
// store cannot write keeps the progress in memory; SaveFailure() says why until a save succeeds
// (the store logs each kind of failure once; the next periodic save tries again).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/save/models/SaveData.h"

namespace CoreScripts::PlayerData::SaveManagers {

class SaveManagerBase {
 public:
  virtual ~SaveManagerBase() = default;

  SaveModels::SaveData SaveData;

  // forceSaveToCloud is for managers that keep a cloud copy; this one has none.
  virtual void Save(bool forceSaveToCloud);
  virtual void Load();
  // Save, with the save on the disk before it returns: for a won level, shown right after.
  void SaveDurably();

  // Why saves cannot be written ("No space left on device"); empty once one succeeds. Writes
  // finish on the store's writer thread, so this follows them, not the calls of Save.
  std::optional<std::string> SaveFailure() const;
  // Why the stored progress could not be read at start ("Permission denied"): the run goes on
  // from a default save in memory and nothing is written over the stored one.
  std::optional<std::string> ReadFailure() const;

 protected:
  std::optional<SaveModels::SaveData> LoadPlayerSaveData();
  void SetDefaultSettings(SaveModels::SaveData& data);
  void SafeSave();
  // The save with the larger SaveCount; current on a tie.
  const SaveModels::SaveData& GetActualSave(const SaveModels::SaveData& current,
                                            const SaveModels::SaveData& fromICloud) const;

 private:
  void CountSave();
  void KeepUnreadableCopy(const std::string& why);
  // Where a copy of the stored text (still enciphered) is kept: a file, or a preferences key.
  std::string KeepStoredCopy();
  std::string lastLoadFailure;
  std::vector<std::string> lastFieldProblems;
};

}  // namespace CoreScripts::PlayerData::SaveManagers
