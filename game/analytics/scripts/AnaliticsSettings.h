#pragma once
// Switches of the game's own analytics reports (Analytics.h), per world.
#include "engine/core/World.h"

namespace Game::Scripts::AnalyticsScripts {

struct AnaliticsSettingsValues {
  bool IsAnaliticsAvailable = true;  // false: no session report
  bool IsTestDevice = false;         // read by nothing
};

struct AnaliticsSettings {
  static AnaliticsSettingsValues& Values() { return Engine::World::Current().Service<AnaliticsSettingsValues>(); }
  static bool IsAnaliticsAvailable() { return Values().IsAnaliticsAvailable; }
  static void SetIsAnaliticsAvailable(bool value) { Values().IsAnaliticsAvailable = value; }
};

}  // namespace Game::Scripts::AnalyticsScripts
