/*
 * Runs the house ads as a small state machine per ad unit: a request moves its slot from Idle to
 * Loading, Step turns that into Ready or back to Idle once the time is due, and a show holds it in
 * Showing until the ad closes. Listeners are not called from inside these transitions. Each event
 * is queued as a closure, by Later on the main thread or by FromNetwork on the network's, and Step
 * raises what has gathered. Step hangs on the world's Input phase, so without frames nothing is
 * answered.
 */
#include "platform/mediation/MediationStandIn.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/native/NativeBridge.h"
#include "engine/ui/UI.h"
#include "game/ads/mediation/HouseAdsContract.h"
#include "game/ads/mediation/MediationLocator.h"
#include "game/ads/prices/MopubReceiver.h"
#include "game/foundation/settings/Settings.h"
#include "platform/mediation/HouseAdView.h"
#include "platform/mediation/MediationSettings.h"

namespace Platform::Mediation {

namespace {

using Kestrova::AdPlacement;

const char* FormatName(AdPlacement format) { return format == AdPlacement::Rewarded ? "rewarded" : "interstitial"; }

// Read afresh on each call, so a changed setting counts from the next request or load; a slot
// already waiting keeps the time it was given.
MediationSettings CurrentSettings(Engine::World& world) {
  return MediationSettings::Read(world.Service<Utilities::SettingsStore>());
}

}  // namespace

// The locator is made first, so it outlives the stand-in.
MediationStandIn::MediationStandIn(Engine::World& owner)
    : world(owner), locator(owner.Service<Kestrova::MediationLocator>()) {
  hook = world.AddPhaseHook(Engine::FramePhase::Input, [this] { Step(); });
  locator.Set(this);
}

// The body runs before the members are destroyed, so the frame hook is gone by the time the
// network thread finishes its last jobs. Those jobs can still notify listeners and fill the inbox,
// but the events they queue there are not raised.
MediationStandIn::~MediationStandIn() {
  world.RemovePhaseHook(Engine::FramePhase::Input, hook);
  // Another service may have been set in the meantime; only our own registration is withdrawn.
  if (&locator.Get() == this) locator.Set(nullptr);
}

double MediationStandIn::Now() const { return world.GetTime().unscaledTime; }

// --- Start-up and requests ------------------------------------------------------------------

void MediationStandIn::InitializeSdk(const Kestrova::MediationConfiguration& configuration) {
  // A second call is ignored whole, its configuration included, so the ad unit reported by the
  // event is the first call's.
  if (initializing || initialized) {
    Engine::Log::Info("House ads: already started");
    return;
  }
  initializing = true;
  initAdUnit = configuration.AdUnitId;
  initializedAt = Now() + CurrentSettings(world).initSeconds;
  Engine::Log::Info("House ads: starting ({} mediated networks)", configuration.MediatedNetworks.size());
}

void MediationStandIn::LoadAdUnits(AdPlacement format, const std::vector<std::string>& adUnitIds) {
  // A unit has one format: registering it again under the other replaces the first, and requests
  // for the first format then fail.
  for (const std::string& unit : adUnitIds) registered[unit] = format;
}

void MediationStandIn::RequestInterstitialAd(const std::string& adUnitId, const std::string&) {
  Request(AdPlacement::Interstitial, adUnitId);
}

void MediationStandIn::RequestRewardedVideo(const Kestrova::RewardedVideoRequest& request) {
  Request(AdPlacement::Rewarded, request.AdUnitId);
}

void MediationStandIn::Request(AdPlacement format, const std::string& adUnitId) {
  // Recorded before any early return, with the consent of this moment, so requests that start no
  // load are listed too.
  requests.push_back({format, adUnitId, consent});
  Engine::Log::Info("House ads: {} request ({})", FormatName(format), consent ? "personalised" : "not personalised");
  Slot& slot = slots[adUnitId];
  // A load under way answers both requests with one event. A unit on screen starts no new load
  // until its ad has closed.
  if (slot.state == SlotState::Loading || slot.state == SlotState::Showing) return;
  if (slot.state == SlotState::Ready && slot.format == format) {
    // Already loaded: the answer is the same ad again.
    Later([this, format, adUnitId] {
      (format == AdPlacement::Rewarded ? RewardedVideoLoadedEvent : InterstitialLoadedEvent).Raise(adUnitId);
    });
    return;
  }
  slot.format = format;
  slot.state = SlotState::Loading;
  // With the default 1.5 s, a request at 20.0 is due at 21.5 and answered by the first frame at or
  // after that.
  slot.dueAt = Now() + CurrentSettings(world).loadSeconds;
  // The outcome is settled now and only delivered later: initialising or registering the unit
  // while it loads does not rescue the request.
  slot.failure = FailureFor(format, adUnitId);
}

// Returns the error, or an empty string for an ad. The first check that fails names it, so an
// unregistered unit reports that even when offline.
std::string MediationStandIn::FailureFor(AdPlacement format, const std::string& adUnitId) {
  if (!initialized) return "SDK_NOT_INITIALIZED";
  auto known = registered.find(adUnitId);
  if (known == registered.end() || known->second != format) return "AD_UNIT_NOT_REGISTERED";
  MediationSettings settings = CurrentSettings(world);
  if (settings.offline) return "NETWORK_ERROR";
  if (settings.fillRate >= 1) return "";
  // With a rate of 0.3, a draw of 0.25 loads and one of 0.7 does not; at rate 0 no draw is below
  // it.
  return std::uniform_real_distribution<double>(0, 1)(random) < settings.fillRate ? "" : "NO_FILL";
}

// --- The frame ------------------------------------------------------------------------------

void MediationStandIn::Step() {
  // Timed changes first: their events queue behind those of earlier frames.
  double now = Now();
  if (initializing && now >= initializedAt) {
    initializing = false;
    // Set before the event is raised, so a handler of it can already request ads.
    initialized = true;
    Later([this] { SdkInitializedEvent.Raise(initAdUnit); });
  }
  for (auto& [unit, slot] : slots) {
    if (slot.state == SlotState::Loading && now >= slot.dueAt)
      FinishLoad(unit, slot);
    else if (slot.state == SlotState::Ready && slot.dueAt > 0 && now >= slot.dueAt)
      Expire(unit, slot);
  }
  std::vector<std::function<void()>> due;
  {
    // The lock covers only the swap. Held while handlers run, it would block the network thread,
    // and a handler waiting for that thread would never return.
    std::lock_guard guard(inboxLock);
    due.swap(inbox);
  }
  // Network events go ahead of the main thread's. Emptying the queue before raising lets handlers
  // call Later without disturbing the loop below.
  for (auto& raise : nextFrame) due.push_back(std::move(raise));
  nextFrame.clear();
  // What the handlers cause in turn (a new request, a show) is answered in a later frame.
  for (auto& raise : due) raise();
}

void MediationStandIn::FinishLoad(const std::string& adUnitId, Slot& slot) {
  bool rewarded = slot.format == AdPlacement::Rewarded;
  if (!slot.failure.empty()) {
    slot.state = SlotState::Idle;
    // Copied, because the slot's text may be overwritten by a new request before the event is
    // raised.
    std::string error = slot.failure;
    Later([this, rewarded, adUnitId, error] {
      (rewarded ? RewardedVideoFailedEvent : InterstitialFailedEvent).Raise(adUnitId, error);
    });
    return;
  }
  double expiry = CurrentSettings(world).expirySeconds;
  slot.state = SlotState::Ready;
  // The same field now holds the expiry, counted from this frame: loaded at 21.51 with 3600 s, the
  // ad lapses at 3621.51. Step skips a value of 0.
  slot.dueAt = expiry > 0 ? Now() + expiry : 0;
  Later(
      [this, rewarded, adUnitId] { (rewarded ? RewardedVideoLoadedEvent : InterstitialLoadedEvent).Raise(adUnitId); });
  // The native adapter names the loaded placement to the price table's receiver.
  if (Kestrova::MopubReceiver::instance())
    world.Service<Engine::NativeRegistry>().SendMessage(Kestrova::MopubReceiver::ObjectName,
                                                        rewarded ? Kestrova::MopubReceiver::OnRewardedLoadedMethod
                                                                 : Kestrova::MopubReceiver::OnInterstitialLoadedMethod,
                                                        Placement(adUnitId));
}

// Reached only from Ready, so an ad on screen cannot expire under the player.
void MediationStandIn::Expire(const std::string& adUnitId, Slot& slot) {
  slot.state = SlotState::Idle;
  bool rewarded = slot.format == AdPlacement::Rewarded;
  Later([this, rewarded, adUnitId] {
    (rewarded ? RewardedVideoExpiredEvent : InterstitialExpiredEvent).Raise(adUnitId);
  });
}

void MediationStandIn::Later(std::function<void()> raise) { nextFrame.push_back(std::move(raise)); }

void MediationStandIn::FromNetwork(std::function<void()> raise) {
  std::lock_guard guard(inboxLock);
  inbox.push_back(std::move(raise));
}

}  // namespace Platform::Mediation

namespace Platform::Mediation {

// --- Shows ------------------------------------------------------------------------------------

void MediationStandIn::ShowInterstitialAd(const std::string& adUnitId) { Show(AdPlacement::Interstitial, adUnitId); }

void MediationStandIn::ShowRewardedVideo(const std::string& adUnitId) { Show(AdPlacement::Rewarded, adUnitId); }

HouseAdView* MediationStandIn::Showing() const {
  Engine::GameObject* root = overlay.Get();
  return root ? root->GetComponent<HouseAdView>() : nullptr;
}

void MediationStandIn::Show(AdPlacement format, const std::string& adUnitId) {
  auto it = slots.find(adUnitId);
  // The format must match as well: a unit loaded as an interstitial cannot be shown as a rewarded
  // video. A refused show raises no event and leaves the slot as it was.
  if (it == slots.end() || it->second.state != SlotState::Ready || it->second.format != format) {
    Engine::Log::Warning("House ads: no {} ad loaded to show", FormatName(format));
    return;
  }
  if (Showing()) {
    Engine::Log::Warning("House ads: another ad is on screen");
    return;
  }
  // Must precede OpenAd: if that fails, OnAdClosed returns only a Showing slot to Idle, and one
  // left Ready could be shown again.
  it->second.state = SlotState::Showing;
  bool rewarded = format == AdPlacement::Rewarded;
  TrackImpression(adUnitId, rewarded);
  if (!OpenAd(adUnitId, rewarded)) OnAdClosed(adUnitId, rewarded, false);
}

bool MediationStandIn::OpenAd(const std::string& adUnitId, bool rewarded) {
  const char* name = rewarded ? Kestrova::HouseAds::RewardedTemplate : Kestrova::HouseAds::InterstitialTemplate;
  auto* recipe = world.Assets().Load<Engine::Template>(name);
  if (!recipe) {
    Engine::Log::Warning("House ads: no template {}; the ad closes at once", name);
    return false;
  }
  Engine::GameObject* root = nullptr;
  {
    // The view's fields must be in place before its creation hook runs.
    Engine::BuildScope scope;
    root = Engine::Instantiate(recipe);
    if (!root) return false;
    auto* view = root->AddComponent<HouseAdView>();
    view->rewarded = rewarded;
    view->closeDelay = rewarded ? 0 : HouseAdView::InterstitialCloseDelay;
    view->onRewardEarned = [this, adUnitId] {
      // Listeners hear of the reward on the network thread first; only then is the main-thread
      // event queued.
      network.Post([this, adUnitId] {
        NotifyRewardGranted(adUnitId);
        FromNetwork([this, adUnitId] { RewardedVideoReceivedRewardEvent.Raise(adUnitId, "reward", 1.0f); });
      });
    };
    view->onClosed = [this, adUnitId, rewarded](bool earned) { OnAdClosed(adUnitId, rewarded, earned); };
  }
  // Keys go to the ad, not the game below: the back key closes an interstitial once its close
  // button works, as a phone's back button does; a video's back press is swallowed. The close
  // button takes the keyboard focus as soon as it can be pressed.
  auto* view = root->GetComponent<HouseAdView>();
  Engine::Ref<HouseAdView> shown(view);
  root->AddComponent<Engine::UI::ModalOverlay>()->onBack = [shown, rewarded] {
    if (shown && !rewarded) shown->Close();
  };
  root->AddComponent<Engine::UI::FocusScope>()->firstSelected =
      Engine::Ref<Engine::UI::Selectable>(view->CloseButton());
  world.MarkSurvivesSceneLoads(root);
  // From here Showing finds the view, and further shows are refused until OnAdClosed clears this.
  overlay = Engine::Ref<Engine::GameObject>(root);
  return true;
}

// Also the way out when the ad could not be opened, so a show that got past the checks still ends
// in a closing event. The unit needs a new request before it can be shown again.
void MediationStandIn::OnAdClosed(const std::string& adUnitId, bool rewarded, bool) {
  overlay = {};
  if (auto it = slots.find(adUnitId); it != slots.end() && it->second.state == SlotState::Showing)
    it->second.state = SlotState::Idle;
  if (!rewarded) {
    Later([this, adUnitId] { InterstitialDismissedEvent.Raise(adUnitId); });
    return;
  }
  // Jobs run in the order posted, so a reward earned before closing is handed on before the close.
  network.Post([this, adUnitId] {
    NotifyRewardedClosed(adUnitId);
    FromNetwork([this, adUnitId] { RewardedVideoClosedEvent.Raise(adUnitId); });
  });
}

void MediationStandIn::TrackImpression(const std::string& adUnitId, bool rewarded) {
  Kestrova::ImpressionData impression;
  impression.AdUnitId = adUnitId;
  impression.AdUnitName = adUnitId;
  impression.AdUnitFormat = rewarded ? "Rewarded Video" : "Interstitial";
  impression.NetworkName = HouseNetworkName;
  impression.Currency = "USD";
  impression.Precision = "publisher_defined";
  // Placement prices are per thousand impressions.
  if (auto* receiver = Kestrova::MopubReceiver::instance())
    if (auto price = receiver->PriceOf(Placement(adUnitId)))
      // Through the price's shortest decimal text, so 2.4 (a float) is 0.0024, not 0.00240000009.
      impression.PublisherRevenue = std::stod(fmt::format("{}", *price)) / 1000.0;
  // The impression is captured by value, as the local is gone when the event is raised.
  Later([this, adUnitId, impression] { ImpressionTrackedEvent.Raise(adUnitId, impression); });
}

void InstallMediationStandIn(Engine::World& world) { world.Service<MediationStandIn>(); }

}  // namespace Platform::Mediation
