#pragma once
// Switches of the game's own analytics reports (Analytics.h), per world.
#include "engine/core/World.h"

namespace Game::Scripts::AnalyticsScripts {

struct AnalyticsSettingsValues {
  bool IsAnaliticsAvailable = true;  // false: no session report
  bool IsTestDevice = false;         // read by nothing
};

struct AnaliticsSettings {
  static AnalyticsSettingsValues& Values() { return Engine::World::Current().Service<AnalyticsSettingsValues>(); }
  static bool IsAnaliticsAvailable() { return Values().IsAnaliticsAvailable; }
  static void SetAnalyticsAvailable(bool value) { Values().IsAnaliticsAvailable = value; }
};

}  // namespace Game::Scripts::AnalyticsScripts
