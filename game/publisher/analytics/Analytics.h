#pragma once
// The game's own reports: the session start, each won level and the install source. Events go
// through the SDK facade to the analytics manager; the install-source properties go straight to
// the analytics vendor's client, whose consent gate holds them until the networks have started
// with the player's choice (and drops them when that choice is no).
#include <string>

#include "game/analytics/AnalyticsMap.h"

namespace Game::Scripts::AnalyticsScripts {

class Analytics {
 public:
  static constexpr const char* SessionStartEvent = "Session_Start";
  static constexpr const char* LevelPassEvent = "level_pass";

  static Kestrova::Analytics::AnalyticsMap GetNewClearDictionary() { return {}; }
  // Sets the vendor's user properties from an empty map: nothing is sent.
  static void SetMainUsersProperties();
  // "Referrer_Type" and "Referrer_String" from the install referrer.
  static void SetTrafficParametr();
  // "Session_Start" with {"count": sessions before this one}, unless reports are switched off.
  static void SessionStart();
  static void LevelPassed();
  static void PurchaseRestored(const std::string&, const std::string&) {}
  static void PurchaseFailed(const std::string&, const std::string&) {}
};

}  // namespace Game::Scripts::AnalyticsScripts
