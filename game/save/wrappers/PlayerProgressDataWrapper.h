/*
 * Reads and writes the current level directly in the save section, with no copy of its own, so the
 * section must outlive its use here. Both accessors go through Data(), which throws
 * std::logic_error once Dispose has run.
 */
#pragma once
// The progress section of the live save (non-owning); Dispose forgets it.
#include <cstdint>

#include "game/save/models/PlayerProgressData.h"

namespace CoreScripts::PlayerData::WrappersOfSaveModels::PlayerDatas {

class PlayerProgressDataWrapper {
 public:
  explicit PlayerProgressDataWrapper(SaveModels::PlayerDatas::PlayerProgressData& data) : playerProgressData(&data) {}

  std::int64_t CurrentLevelIndex() const { return Data().currentLevel; }
  void SetCurrentLevelIndex(std::int64_t value) { Data().currentLevel = value; }
  void Dispose() { playerProgressData = nullptr; }

 private:
  SaveModels::PlayerDatas::PlayerProgressData& Data() const;
  SaveModels::PlayerDatas::PlayerProgressData* playerProgressData;
};

}  // namespace CoreScripts::PlayerData::WrappersOfSaveModels::PlayerDatas
