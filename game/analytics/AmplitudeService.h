#pragma once
// The analytics vendor's client library, as the Amplitude wrapper and the game's own reports use
// it. The desktop build installs a real client (platform/analytics); without one, calls go to a
// service that keeps nothing. One per world:
//
//   AmplitudeService::Instance().LogEvent("level_pass");
//
// Consent gate: a client sends nothing until SetConsentStepOver(true) — the player has answered
// the consent step (or was asked before) — and nothing at all while opted out.
#include <string>

#include "game/analytics/AnalyticsMap.h"

namespace Engine {
class World;
}

namespace Kestrova::Analytics {

class IAmplitudeService {
 public:
  virtual ~IAmplitudeService() = default;

  // Starts the client with the project's API key; may throw when the client cannot start.
  virtual void Initialize(const std::string& apiKey) = 0;
  // While opted out, events are dropped and nothing is sent.
  virtual void SetOptOut(bool optOut) = 0;
  // The client's own informational log lines.
  virtual void SetLogging(bool enabled) = 0;
  virtual void SetConsentStepOver(bool over) = 0;

  virtual void LogEvent(const std::string& eventType) = 0;
  virtual void LogEvent(const std::string& eventType, const AnalyticsMap& eventProperties) = 0;
  virtual void LogRevenue(const std::string& productId, int quantity, double price) = 0;
  virtual void SetUserProperties(const AnalyticsMap& userProperties) = 0;
};

class AmplitudeService {
 public:
  // The current world's client; a do-nothing one until Install.
  static IAmplitudeService& Instance();
  // Makes service the world's client. Not owned: a service uninstalls itself before it goes away.
  static void Install(Engine::World& world, IAmplitudeService* service);
  // Back to the do-nothing client, when service is the installed one.
  static void Uninstall(Engine::World& world, const IAmplitudeService* service);
};

}  // namespace Kestrova::Analytics
