#pragma once
// Kept for scenes that carry it: its report handlers do nothing.
#include "game/foundation/singletons/Singleton.h"

namespace Game::Scripts::AnalyticsScripts {

class AcceptAnalytics final : public Utilities::Singleton<AcceptAnalytics> {
 public:
  bool SessionStartAccepted() const { return sessionStartAccepted; }
  void OnSessionStart() {}
  void OnLevelPassed() {}
  void OnLevelBegun() {}

 private:
  bool sessionStartAccepted = false;
};

}  // namespace Game::Scripts::AnalyticsScripts
