/*
 * Counts sessions directly in the save section, so NewSession shows at once to whoever reads that
 * section. Counting and reading go through Data(), which throws std::logic_error after Dispose;
 * the section must outlive its use here.
 */
#pragma once
// The statistics section of the live save (non-owning); Dispose forgets it.
#include <cstdint>

#include "game/save/models/PlayerStatisticData.h"

namespace CoreScripts::PlayerData::WrappersOfSaveModels::PlayerDatas {

class PlayerStatisticDataWrapper {
 public:
  explicit PlayerStatisticDataWrapper(SaveModels::PlayerDatas::PlayerStatisticData& data)
      : playerStatisticData(&data) {}

  void NewSession() { Data().Session += 1; }
  std::int32_t GetNowSession() const { return Data().Session; }
  void Dispose() { playerStatisticData = nullptr; }

 private:
  SaveModels::PlayerDatas::PlayerStatisticData& Data() const;
  SaveModels::PlayerDatas::PlayerStatisticData* playerStatisticData;
};

}  // namespace CoreScripts::PlayerData::WrappersOfSaveModels::PlayerDatas
