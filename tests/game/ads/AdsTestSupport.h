#pragma once
// A scripted ad-mediation service and a world with ad tokens, for the ad layer's tests. The test
// answers each request by hand (Load, Fail, Expire, …); rewarded outcomes can be reported from
// another thread as a real network does.
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "game/ads/IAdsHost.h"
#include "game/ads/mediation/MediationLocator.h"
#include "game/sdk/IDChecker/KestrovaIDSettings.h"
#include "tests/support/TestWorld.h"

namespace Testing {

inline constexpr const char* kInterstitialUnit = "unit-interstitial";
inline constexpr const char* kRewardedUnit = "unit-rewarded";

class ScriptedMediation final : public Kestrova::IMediationService {
 public:
  struct Request {
    Kestrova::AdPlacement format;
    std::string adUnit;
    bool personalized;
  };

  void InitializeSdk(const Kestrova::MediationConfiguration& configuration) override {
    configurations.push_back(configuration);
  }
  bool IsSdkInitialized() const override { return initialized; }
  void GrantConsent() override {
    consent = true;
    ++consentCalls;
  }
  void RevokeConsent() override {
    consent = false;
    ++consentCalls;
  }
  void LoadAdUnits(Kestrova::AdPlacement format, const std::vector<std::string>& units) override {
    for (const auto& unit : units) registered.push_back({format, unit, consent});
  }
  void RequestInterstitialAd(const std::string& unit, const std::string&) override {
    requests.push_back({Kestrova::AdPlacement::Interstitial, unit, consent});
  }
  void ShowInterstitialAd(const std::string& unit) override { shows.push_back(unit); }
  void RequestRewardedVideo(const Kestrova::RewardedVideoRequest& request) override {
    requests.push_back({Kestrova::AdPlacement::Rewarded, request.AdUnitId, consent});
  }
  void ShowRewardedVideo(const std::string& unit) override { shows.push_back(unit); }

  // What the service would report.
  void FinishStartUp() {
    initialized = true;
    SdkInitializedEvent.Raise(configurations.empty() ? "" : configurations.back().AdUnitId);
  }
  std::size_t RequestCount(Kestrova::AdPlacement format) const {
    std::size_t count = 0;
    for (const auto& r : requests) count += r.format == format;
    return count;
  }
  // Reward then close, as a network does, from a thread of its own; returns once both were handed on.
  void FinishRewardedOnAnotherThread(const std::string& unit, bool rewarded) {
    std::thread network([this, unit, rewarded] {
      if (rewarded) NotifyRewardGranted(unit);
      NotifyRewardedClosed(unit);
    });
    network.join();
    if (rewarded) RewardedVideoReceivedRewardEvent.Raise(unit, "coins", 1.0f);
    RewardedVideoClosedEvent.Raise(unit);
  }
  void GrantRewardOnThisThread(const std::string& unit) { NotifyRewardGranted(unit); }
  void CloseRewardedOnThisThread(const std::string& unit) { NotifyRewardedClosed(unit); }

  std::vector<Kestrova::MediationConfiguration> configurations;
  std::vector<Request> registered;
  std::vector<Request> requests;
  std::vector<std::string> shows;
  bool consent = false;
  int consentCalls = 0;
  bool initialized = false;
};

// A test world whose mediation service is a ScriptedMediation and whose token configuration holds
// the given ad units ("" leaves a format without one).
class AdsWorld {
 public:
  explicit AdsWorld(const std::string& interstitialUnit = kInterstitialUnit,
                    const std::string& rewardedUnit = kRewardedUnit) {
    UseTokens(interstitialUnit, rewardedUnit);
    t.world().Service<Kestrova::MediationLocator>().Set(&mediation);
  }
  // Replaces the token configuration asset (also after content installed the shipped one).
  void UseTokens(const std::string& interstitialUnit, const std::string& rewardedUnit) {
    std::string json = R"({"params": {"mopub_interstitial": ")" + interstitialUnit + R"(", "mopub_rewarded": ")" +
                       rewardedUnit + R"(", "kestrova_token": "sdk-token"}})";
    t.world().Assets().AddAsset(Kestrova::IDChecker::KestrovaIDSettings::AssetName, [json] {
      auto asset = std::make_unique<Kestrova::IDChecker::KestrovaIDSettings>();
      asset->JsonString = json;
      return asset;
    });
  }
  ~AdsWorld() { t.world().Service<Kestrova::MediationLocator>().Set(nullptr); }

  Kestrova::LocalAdsHost& host() { return Kestrova::AdsHost::Local(); }

  Engine::LogCapture log;
  ScriptedMediation mediation;  // outlives the world
  TestWorld t;
};

}  // namespace Testing
