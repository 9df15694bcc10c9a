/*
 * Reports leave by two ways: user properties go straight to AmplitudeService, events through the
 * plugin that KestrovaLocator returns. Only SessionStart consults AnaliticsSettings, and it does
 * so first, so a switched-off session start skips the user properties as well as the event.
 */
#include "game/publisher/analytics/Analytics.h"

#include "game/analytics/AmplitudeService.h"
#include "game/publisher/IKestrova.h"
#include "game/publisher/analytics/AnaliticsSettings.h"
#include "game/save/facade/PlayerData.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "game/sdk/referrer/ReferrerReceiver.h"

namespace Game::Scripts::AnalyticsScripts {

using Kestrova::KestrovaLocator;
using Kestrova::Analytics::AmplitudeService;
using Kestrova::Analytics::AnalyticsMap;
using Kestrova::Analytics::AnalyticsNetwork;

void Analytics::SetMainUsersProperties() { AmplitudeService::Instance().SetUserProperties(GetNewClearDictionary()); }

void Analytics::SetTrafficParametr() {
  Kestrova::ReferrerReceiver::ReferrerReceiver referrer;
  AmplitudeService::Instance().SetUserProperties(AnalyticsMap{{"Referrer_Type", referrer.GetTypeReferrer()},
                                                              {"Referrer_String", referrer.GetFullReferrerString()}});
}

void Analytics::SessionStart() {
  if (!AnaliticsSettings::IsAnaliticsAvailable()) return;
  SetMainUsersProperties();
  auto* statistic = CoreScripts::PlayerData::PlayerData::DataStatistic();
  AnalyticsMap map = GetNewClearDictionary();
  // DataStatistic() is null until PlayerData::Init has built the wrappers, and again after
  // Destroy; a session start reported then carries a count of 0.
  map["count"] = statistic ? statistic->GetNowSession() : 0;
  KestrovaLocator::getPlugin()->SendEventForced(SessionStartEvent, map);
}

void Analytics::LevelPassed() {
  KestrovaLocator::getPlugin()->SendEventForced(LevelPassEvent, AnalyticsNetwork::Amplitude);
}

}  // namespace Game::Scripts::AnalyticsScripts
