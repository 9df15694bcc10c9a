#pragma once
// The desktop stand-in of the ad-mediation service, one per world: it "mediates" a single network
// of our own, house ads drawn by the game's UI (content templates of HouseAdsContract.h).
//
//   InitializeSdk        initialised after ads_init_ms (SdkInitializedEvent)
//   Grant/RevokeConsent  whether later requests may be personalised (each request records it)
//   Request…             answered after ads_load_ms: loaded (with probability ads_fill_rate) or
//                        failed "NO_FILL" ("NETWORK_ERROR" with ads_offline, "AD_UNIT_NOT_REGISTERED"
//                        for a unit not registered with LoadAdUnits, "SDK_NOT_INITIALIZED" before
//                        start-up); a loaded ad expires after ads_expiry_s. A loaded ad is also
//                        reported to the object "MopubReceiver" as "OnInterstitialLoaded" /
//                        "OnRewardedLoaded" with the placement "ad unit|house".
//   ShowInterstitialAd   the full-screen house interstitial; dismissed when closed
//   ShowRewardedVideo    the house video: reward after its countdown, closed when closed
// Each show reports an impression whose revenue is the placement's price (MopubReceiver's table,
// read as dollars per thousand impressions); without a price the impression has no revenue.
//
// Times are real time on the world's clock (a manual clock in tests). Events are raised on the
// main thread at the start of a later frame. Rewards and closes of rewarded videos are handed on
// from the stand-in's own network thread (the rewarded outcome listeners), before their
// main-thread events are queued, as a real network does.
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ads/mediation/IMediationService.h"
#include "platform/mediation/NetworkThread.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace Kestrova {
class MediationLocator;
}

namespace Platform::Mediation {

class HouseAdView;

class MediationStandIn final : public Kestrova::IMediationService {
 public:
  static constexpr const char* HouseNetworkName = "house";

  struct RequestRecord {
    Kestrova::AdPlacement format;
    std::string adUnit;
    bool personalized;
  };

  // Registers itself as the world's mediation service (and leaves when destroyed).
  explicit MediationStandIn(Engine::World& world);
  ~MediationStandIn() override;
  MediationStandIn(const MediationStandIn&) = delete;
  MediationStandIn& operator=(const MediationStandIn&) = delete;

  void InitializeSdk(const Kestrova::MediationConfiguration& configuration) override;
  bool IsSdkInitialized() const override { return initialized; }
  void GrantConsent() override { consent = true; }
  void RevokeConsent() override { consent = false; }
  void LoadAdUnits(Kestrova::AdPlacement format, const std::vector<std::string>& adUnitIds) override;
  void RequestInterstitialAd(const std::string& adUnitId, const std::string& keywords) override;
  void ShowInterstitialAd(const std::string& adUnitId) override;
  void RequestRewardedVideo(const Kestrova::RewardedVideoRequest& request) override;
  void ShowRewardedVideo(const std::string& adUnitId) override;

  bool HasConsent() const { return consent; }
  const std::vector<RequestRecord>& Requests() const { return requests; }
  // The house ad on screen, if any.
  HouseAdView* Showing() const;
  // Blocks until the network thread has handed on everything so far (the events it queued are
  // raised in the next frame).
  void WaitForNetworkThread() { network.WaitIdle(); }
  std::thread::id NetworkThreadId() const { return network.Id(); }

  static std::string Placement(const std::string& adUnitId) { return adUnitId + "|" + HouseNetworkName; }

 private:
  enum class SlotState { Idle, Loading, Ready, Showing };
  struct Slot {
    Kestrova::AdPlacement format = Kestrova::AdPlacement::Interstitial;
    SlotState state = SlotState::Idle;
    double dueAt = 0;     // Loading: when the answer comes; Ready: when the ad expires (0: never)
    std::string failure;  // Loading: the error the answer will carry, "" for an ad
  };

  void Request(Kestrova::AdPlacement format, const std::string& adUnitId);
  std::string FailureFor(Kestrova::AdPlacement format, const std::string& adUnitId);
  void Show(Kestrova::AdPlacement format, const std::string& adUnitId);
  void Step();
  void FinishLoad(const std::string& adUnitId, Slot& slot);
  void Expire(const std::string& adUnitId, Slot& slot);
  bool OpenAd(const std::string& adUnitId, bool rewarded);
  void OnAdClosed(const std::string& adUnitId, bool rewarded, bool rewardEarned);
  void TrackImpression(const std::string& adUnitId, bool rewarded);
  void Later(std::function<void()> raise);        // main thread: raised at the next frame
  void FromNetwork(std::function<void()> raise);  // network thread: raised at the next frame
  double Now() const;

  Engine::World& world;
  Kestrova::MediationLocator& locator;
  Engine::SubscriptionId hook = 0;
  bool initializing = false;
  bool initialized = false;
  double initializedAt = 0;
  std::string initAdUnit;
  bool consent = false;
  std::map<std::string, Kestrova::AdPlacement> registered;
  std::map<std::string, Slot> slots;
  std::vector<RequestRecord> requests;
  std::vector<std::function<void()>> nextFrame;  // main thread only
  std::mutex inboxLock;
  std::vector<std::function<void()>> inbox;  // from the network thread
  Engine::Ref<Engine::GameObject> overlay;
  std::mt19937 random{std::random_device{}()};
  NetworkThread network;  // last: stopped first, before anything it might touch
};

// Makes the world's stand-in (World::Service), which registers itself as its mediation service.
void InstallMediationStandIn(Engine::World& world);

}  // namespace Platform::Mediation
