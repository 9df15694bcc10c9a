/*
 * Keeps one receiver per world and fills its price table first from the cached text, then from one
 * server request. Both texts pass through ParseServerPrices, which writes the cache only for
 * server text. The load messages look their placement up in that table as they arrive, so a price
 * merged later does not change one already stored.
 */
#include "game/ads/prices/MopubReceiver.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/web/WebRequest.h"
#include "game/ads/prices/PlacementPriceText.h"
#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/AnswerLimit.h"
#include "game/foundation/web/PublisherServer.h"
#include "game/sdk/native/NativePayload.h"
#include "game/sdk/settings/SettingsSDK.h"

namespace Kestrova {

namespace {

struct ReceiverState {
  Engine::Ref<MopubReceiver> instance;
};

ReceiverState& CurrentReceiverState() { return Engine::World::Current().Service<ReceiverState>(); }

bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

// Aborts the request if the routine ends before it does (time limit, component destroyed).
struct AbortUnlessDone {
  std::shared_ptr<Engine::WebRequest> request;
  ~AbortUnlessDone() {
    if (request && !request->IsDone()) request->Abort();
  }
};

}  // namespace

MopubReceiver* MopubReceiver::instance() { return CurrentReceiverState().instance.Get(); }

void MopubReceiver::OnCreate() {
  ReceiverState& state = CurrentReceiverState();
  // A second receiver destroys its own object and returns before it registers messages or starts a
  // request, so the first one stays in charge.
  if (MopubReceiver* other = state.instance.Get(); other && other != this) {
    Engine::Destroy(&gameObject());
    return;
  }
  state.instance = this;
  gameObject().SetName(ObjectName);
  Engine::MarkSurvivesSceneLoads(&gameObject());
  RegisterMessage(OnInterstitialLoadedMethod, &MopubReceiver::OnInterstitialLoaded);
  RegisterMessage(OnRewardedLoadedMethod, &MopubReceiver::OnRewardedLoaded);
  InterstitialPrice = RewardedPrice = 0;
  // Merged before the request starts, so cached prices can be used while the server is being
  // asked; a server row for the same placement then overwrites the cached one.
  ParseServerPrices(Engine::PlayerPrefs::GetString(PrefsKey, ""), false);
  StartRoutine(LoadPlacementPrices());
}

void MopubReceiver::OnDestroy() {
  ReceiverState& state = CurrentReceiverState();
  // A duplicate is destroyed too, and without this comparison it would unregister the live
  // receiver.
  if (state.instance.Get() == this) state.instance = nullptr;
}

void MopubReceiver::OnInterstitialLoaded(const std::string& data) {
  Engine::Log::Info("OnInterstitialLoaded: {}", NativePayload::ForLog(data));
  InterstitialString = data;
  // An unknown placement gives 0, which cannot be told apart from a row priced 0; PriceOf keeps
  // the two apart.
  InterstitialPrice = PriceOrZero(data);
}

void MopubReceiver::OnRewardedLoaded(const std::string& data) {
  Engine::Log::Info("OnRewardedLoaded: {}", NativePayload::ForLog(data));
  RewardedString = data;
  RewardedPrice = PriceOrZero(data);
}

std::optional<float> MopubReceiver::PriceOf(const std::string& placement) const {
  for (const PlacementPrice& row : Prices)
    if (row.Placement == placement) return row.Price;
  return std::nullopt;
}

bool MopubReceiver::ParseServerPrices(const std::string& text, bool loadedFromServer) {
  PlacementPriceText::Parsed parsed = PlacementPriceText::Parse(text);
  // An empty text, as on a start with nothing cached, is refused without a warning.
  if (!parsed.rejection.empty()) {
    // The reason only: the text itself came from outside.
    if (parsed.rejection != "empty")
      Engine::Log::Warning("{} placement prices rejected: {}", loadedFromServer ? "Server" : "Cached",
                           parsed.rejection);
    return false;
  }
  if (std::size_t left = PlacementPriceText::Merge(Prices, parsed.entries))
    Engine::Log::Warning("Placement price table is full: {} new placements left out", left);
  // Stores the received text, not the merged table, so the next start runs it through the same
  // checks. Each accepted answer replaces the previous cache whole: a placement missing from it is
  // gone after a restart.
  if (loadedFromServer) {
    Engine::PlayerPrefs::SetString(PrefsKey, text);
    Engine::PlayerPrefs::Save();
  }
  return true;
}

std::string MopubReceiver::PercentEncode(const std::string& segment) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  // Goes byte by byte, unsigned so that the shift below yields an index from 0 to 15. For example
  // "a/b" becomes "a%2Fb", which keeps a slash from adding a path level.
  for (unsigned char c : segment) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (unreserved) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0f];
    }
  }
  return encoded;
}

std::string MopubReceiver::PricesAddress() {
  std::string base = Utilities::Settings::GetString(PricesUrlSetting, "");
  if (base.empty()) base = Game::Scripts::Tools::PublisherServerUrl();
  while (!base.empty() && base.back() == '/') base.pop_back();
  if (!IsWebAddress(base)) {
    Engine::Log::Error("Placement prices: the server address (setting {} or server_url) is not an http(s) address",
                       PricesUrlSetting);
    return "";
  }
  std::string application = Utilities::Settings::GetString(SettingsSDK::ApplicationIdentifierSetting,
                                                           SettingsSDK::DefaultApplicationIdentifier);
  return base + "/api/getPlacementsPrice/" + PercentEncode(application) + "/" + PercentEncode(StorePlatform);
}

Engine::Routine MopubReceiver::LoadPlacementPrices() {
  std::string address = PricesAddress();
  if (address.empty()) co_return;
  double limit = Utilities::Settings::GetDouble(PricesTimeoutSetting, DefaultPricesTimeout);
  // Written as a negation so that NaN, which fails every ordered comparison, falls back to the
  // default along with zero and negative values.
  if (!(limit > 0)) limit = DefaultPricesTimeout;
  // The guard lives in the routine's frame, so the reference taken from it below stays valid
  // across the wait.
  AbortUnlessDone guard{Engine::WebRequest::Get(address)};
  auto& request = guard.request;
  // Rounded up because the field takes whole seconds: 2.5 becomes 3, and 0.4 becomes 1 rather than
  // 0.
  request->timeout = static_cast<int>(std::ceil(limit));
  request->maxAnswerBytes = Game::Scripts::Tools::AnswerLimit(PricesMaxAnswerBytesSetting, DefaultPricesMaxAnswerBytes);
  loading = true;
  request->SendWebRequest();
  // The limit also runs on the world's real-time clock, so a server that never answers cannot
  // keep the request open whatever the transport does.
  double deadline = Engine::Time::realtimeSinceStartup() + limit;
  co_await Engine::WaitUntil{
      [&request, deadline] { return request->IsDone() || Engine::Time::realtimeSinceStartup() >= deadline; }};
  loading = false;
  if (request->result() == Engine::WebRequestResult::Success && !request->text().empty())
    ParseServerPrices(request->text(), true);
}

}  // namespace Kestrova
