#pragma once
// Where the ad networks find the ad-mediation service of the current world. The platform layer
// registers its service at start-up (Platform::Mediation::InstallMediationStandIn); until then,
// and in worlds without one, the service is a null one that never starts, so every format simply
// stays unloaded.
#include "game/ads/mediation/IMediationService.h"

namespace Engine {
class World;
}

namespace Kestrova {

// Never starts and answers no request.
class NullMediationService final : public IMediationService {
 public:
  void InitializeSdk(const MediationConfiguration&) override {}
  bool IsSdkInitialized() const override { return false; }
  void GrantConsent() override {}
  void RevokeConsent() override {}
  void LoadAdUnits(AdPlacement, const std::vector<std::string>&) override {}
  void RequestInterstitialAd(const std::string&, const std::string&) override {}
  void ShowInterstitialAd(const std::string&) override {}
  void RequestRewardedVideo(const RewardedVideoRequest&) override {}
  void ShowRewardedVideo(const std::string&) override {}
};

class MediationLocator {
 public:
  // The registered service outlives every use of it; Set(nullptr) goes back to the null service.
  void Set(IMediationService* service) { registered = service; }
  IMediationService& Get() { return registered ? *registered : nullService; }
  bool HasService() const { return registered != nullptr; }

  // The current world's service.
  static IMediationService& Current();

 private:
  IMediationService* registered = nullptr;
  NullMediationService nullService;
};

}  // namespace Kestrova
