#pragma once
// One shared wrapper per wrapper class: Amplitude → AmplitudeAnalytics, Kestrova →
// KestrovaAnalytics, every other network → the one DummyAnalytics. Created on first request and
// kept for the life of the world (the process's one world in the game). Each wrapper remembers
// the networks it was handed out for (see AbstractAnalytics::AnswersFor).
#include "game/analytics/AbstractAnalytics.h"
#include "game/analytics/AbstractAnalyticsWithImpressionLevel.h"

namespace Kestrova::Analytics {

class AnalyticsFactory {
 public:
  static AbstractAnalytics& GetWrapperFor(AnalyticsNetwork network);
  static AbstractAnalytics& GetDummy();
  // No network tracks impression-level revenue: always null.
  static AbstractAnalyticsWithImpressionLevel* GetWrapperForImpressionLevel(AnalyticsNetwork network);
};

}  // namespace Kestrova::Analytics
