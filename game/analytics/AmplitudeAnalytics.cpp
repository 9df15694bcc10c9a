/*
 * Forwards the manager's analytics calls to the client that AmplitudeService::Instance() returns
 * at the moment of each call. No pointer to the client is kept here, so one installed or removed
 * between two calls takes effect at the next. Init decides whether the wrapper counts as started,
 * and the string overloads of SendEvent turn their extra strings into a property map before they
 * log.
 */
#include "game/analytics/AmplitudeAnalytics.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/analytics/AmplitudeService.h"
#include "game/sdk/IDChecker/KestrovaIDChecker.h"

namespace Kestrova::Analytics {

void AmplitudeAnalytics::Init(bool allowPersonalized, bool /*isNewUser*/) {
  std::string key = IDChecker::KestrovaIDChecker::GetTokenByType(IDChecker::TokenType::Amplitude);
  if (key.empty()) return;
  try {
    IAmplitudeService& service = AmplitudeService::Instance();
    service.Initialize(key);
    service.SetOptOut(!allowPersonalized);
    service.SetLogging(false);
    // Set last, so it is reached only when the three client calls above have returned without
    // throwing. While the flag stays false, a later AnalyticsManager::SetValues calls Init again.
    SetIsInited(true);
  } catch (const std::exception& e) {
    SetIsInited(false);
    Engine::Log::Warning("Amplitude analytics did not start: {}", e.what());
  }
}

void AmplitudeAnalytics::SetCollectDataAvailable(bool isAvailable) {
  AmplitudeService::Instance().SetOptOut(!isAvailable);
}

void AmplitudeAnalytics::SessionStart(const AnalyticsMap& dict) { SendEvent("Session_Start", dict); }

void AmplitudeAnalytics::SendEvent(const std::string& p1) { AmplitudeService::Instance().LogEvent(p1); }

void AmplitudeAnalytics::SendEvent(const std::string& p1, const AnalyticsMap& properties) {
  AmplitudeService::Instance().LogEvent(p1, properties);
}

void AmplitudeAnalytics::SendEvent(const std::string& p1, const std::string& p2) {
  AmplitudeService::Instance().LogEvent(p1, ParameterProperties({p2}));
}

void AmplitudeAnalytics::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3) {
  AmplitudeService::Instance().LogEvent(p1, ParameterProperties({p2, p3}));
}

void AmplitudeAnalytics::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                                   const std::string& p4) {
  AmplitudeService::Instance().LogEvent(p1, ParameterProperties({p2, p3, p4}));
}

void AmplitudeAnalytics::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                                   const std::string& p4, const std::string& p5) {
  AmplitudeService::Instance().LogEvent(p1, ParameterProperties({p2, p3, p4, p5}));
}

// Quantity is 1, so the price equals the whole revenue: 0.02 under title "x" becomes
// LogRevenue("x", 1, 0.02), with no currency conversion. A default title follows the static type
// of the caller's expression: "af_interstitial" through the base class, "af_revenue" through this
// one.
void AmplitudeAnalytics::TrackRevenue(const std::string& /*item*/, double revenue, const std::string& /*currency*/,
                                      const std::string& title, const std::string& /*category*/) {
  AmplitudeService::Instance().LogRevenue(title, 1, revenue);
}

// Numbering starts at 1 and leaves out the event name: SendEvent("buy", "gold", "5") logs "buy"
// with "parameter 1" = "gold" and "parameter 2" = "5".
AnalyticsMap AmplitudeAnalytics::ParameterProperties(std::initializer_list<std::string> parameters) {
  AnalyticsMap properties;
  int number = 1;
  for (const std::string& value : parameters) properties["parameter " + std::to_string(number++)] = value;
  return properties;
}

}  // namespace Kestrova::Analytics
