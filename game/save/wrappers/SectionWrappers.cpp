/*
 * Gives the progress and statistics wrappers their checked way to the section: both Data() methods
 * pass their pointer to Live, which turns a null left by Dispose into a std::logic_error naming
 * the wrapper, instead of a null dereference.
 */
#include <stdexcept>
#include <string>

#include "game/save/wrappers/PlayerProgressDataWrapper.h"
#include "game/save/wrappers/PlayerStatisticDataWrapper.h"

namespace CoreScripts::PlayerData::WrappersOfSaveModels::PlayerDatas {

namespace {
template <class T>
T& Live(T* section, const char* wrapper) {
  if (!section) throw std::logic_error(std::string("The ") + wrapper + " was disposed");
  return *section;
}
}  // namespace

SaveModels::PlayerDatas::PlayerProgressData& PlayerProgressDataWrapper::Data() const {
  return Live(playerProgressData, "progress data wrapper");
}

SaveModels::PlayerDatas::PlayerStatisticData& PlayerStatisticDataWrapper::Data() const {
  return Live(playerStatisticData, "statistic data wrapper");
}

}  // namespace CoreScripts::PlayerData::WrappersOfSaveModels::PlayerDatas
