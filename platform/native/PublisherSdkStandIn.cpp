/*
 * Answers the publisher SDK's calls from local state: ads, user ids, event logging and a promotion
 * button. Init sets started, which the other handlers depend on. An ad goes from
 * interstitialLoaded through Show, which stores whom to answer, to OpenOverlay and at last to
 * CloseInterstitial. The close button, the back key, a failed opening and a lost overlay all end
 * there, and replyPending lets one reply through per show.
 */
#include "platform/native/PublisherSdkStandIn.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/crypto/Digest.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/UrlOpener.h"
#include "engine/native/NativeBridge.h"
#include "engine/ui/UI.h"
#include "game/foundation/settings/Settings.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/native/NativePayload.h"
#include "platform/native/SeeAlsoPicture.h"

namespace Platform::Native {

namespace {

namespace SdkContract = Kestrova::NativeContract::Sdk;
namespace Desktop = Kestrova::NativeContract::DesktopContent;

std::string Bool(bool value) { return Engine::NativeArg(value).Text(); }

// 32 hex digits of SHA-256 over a label and the device id: stable per device, and not the device
// id itself.
std::string DerivedId(const std::string& label, const std::string& deviceId) {
  // The zero byte marks where the label ends, so label "ab" with id "c" and label "a" with id "bc"
  // are hashed as different input.
  return Engine::Crypto::LowerHex(Engine::Crypto::Sha256(label + '\0' + deviceId).substr(0, 16));
}

Engine::UI::Button* FindCloseButton(Engine::GameObject& root) {
  for (auto* button : root.GetComponentsInChildren<Engine::UI::Button>(true))
    if (button->gameObject().GetName() == Desktop::InterstitialCloseButton) return button;
  return nullptr;
}

}  // namespace

// The handlers capture this, so the object must live as long as the registry can call them. A load
// made during a show is kept for the next one, and a load before Init leaves interstitialLoaded
// false.
void PublisherSdkStandIn::Register(Engine::NativeRegistry& registry) {
  registry.RegisterClass(SdkContract::Class)
      .AddStatic(SdkContract::Init, [this](const Engine::NativeArgs& args) { return Init(args); })
      .AddStaticVoid(SdkContract::LoadInterstitial, [this](const Engine::NativeArgs&) { interstitialLoaded = started; })
      .AddStatic(SdkContract::IsInterstitialLoaded,
                 [this](const Engine::NativeArgs&) { return Bool(started && interstitialLoaded); })
      .AddStaticVoid(SdkContract::ShowInterstitial, [this](const Engine::NativeArgs& args) { Show(args); })
      .AddStatic(SdkContract::GetUser, [this](const Engine::NativeArgs&) { return UserIds(); })
      .AddStaticVoid(SdkContract::LogEvent, [this](const Engine::NativeArgs& args) { LogEvent(args); })
      .AddStaticVoid(SdkContract::LoadSeeAlso, [this](const Engine::NativeArgs& args) { SendSeeAlso(args); })
      .AddStaticVoid(SdkContract::ClickSeeAlso, [this](const Engine::NativeArgs&) { ClickSeeAlso(); });
}

std::string PublisherSdkStandIn::Init(const Engine::NativeArgs& args) {
  // (activity, token, isDebug, personalized); the token is configuration: never logged.
  if (args.size() < 4 || args[1].empty()) {
    // The desktop build ships without a publisher token: that is the normal case, not a fault.
    Engine::Log::Debug("Kestrova SDK: init without a token; the SDK stays off");
    return Bool(false);
  }
  started = true;
  personalized = Engine::NativeArg::ToBool(args[3]);
  Engine::Log::Info("Kestrova SDK started (debug {}, personalised ads {})", args[2], args[3]);
  return Bool(true);
}

void PublisherSdkStandIn::Show(const Engine::NativeArgs& args) {
  if (!started || args.size() < 2) return;
  // An overlay that went away without its button (its scene was torn down) still ends its show.
  if (replyPending && overlayOpened && !overlay.Get()) CloseInterstitial();
  if (IsShowing()) return;
  if (!interstitialLoaded) {
    Engine::Log::Warning("Kestrova SDK: showInterstitial without a loaded interstitial");
    return;
  }
  // Used up even when the overlay cannot open, so each show needs a load of its own.
  interstitialLoaded = false;
  replyObject = args[0];
  replyMethod = args[1];
  // Must be set before OpenOverlay: CloseInterstitial returns at once without it, and a failed
  // opening would then send no reply.
  replyPending = true;
  if (!OpenOverlay()) CloseInterstitial();
}

bool PublisherSdkStandIn::OpenOverlay() {
  auto* recipe = world.Assets().Load<Engine::Template>(Desktop::InterstitialTemplate);
  if (!recipe) {
    Engine::Log::Warning("Kestrova SDK: no interstitial template {}; the ad closes at once",
                         Desktop::InterstitialTemplate);
    return false;
  }
  Engine::GameObject* root = Engine::Instantiate(recipe);
  Engine::UI::Button* close = root ? FindCloseButton(*root) : nullptr;
  if (!close) {
    Engine::Log::Warning("Kestrova SDK: the interstitial template has no {} button", Desktop::InterstitialCloseButton);
    if (root) Engine::Destroy(root);
    return false;
  }
  world.MarkSurvivesSceneLoads(root);
  close->onClick.Add([this] { CloseInterstitial(); });
  // The back key closes it as its button does; no key reaches the game below it.
  root->AddComponent<Engine::UI::ModalOverlay>()->onBack = [this] { CloseInterstitial(); };
  root->AddComponent<Engine::UI::FocusScope>()->firstSelected = Engine::Ref<Engine::UI::Selectable>(close);
  overlay = Engine::Ref<Engine::GameObject>(root);
  // Tells a lost overlay from one that never opened: Show treats an empty reference as a torn-down
  // ad only when this is set.
  overlayOpened = true;
  return true;
}

void PublisherSdkStandIn::CloseInterstitial() {
  if (!replyPending) return;
  // Cleared first, so a second close request does nothing. The message goes out last, when the
  // overlay state is reset too, so code that reacts to it by asking for another ad finds
  // IsShowing() false.
  replyPending = false;
  if (Engine::GameObject* live = overlay.Get()) world.Destroy(live);
  overlay = {};
  overlayOpened = false;
  world.Service<Engine::NativeRegistry>().SendMessage(replyObject, replyMethod, SdkContract::AdClosedMessage);
}

std::string PublisherSdkStandIn::UserIds() const {
  if (!started) return "";
  std::string device = world.Service<Engine::DeviceInfo>().DeviceUniqueIdentifier();
  return nlohmann::json{{"userId", DerivedId("kestrova user", device)}, {"deviceId", device}}.dump();
}

// A sink gets the parameters unchanged. Without one, each passes through ForLog and they are
// joined in one line, as in "first | second".
void PublisherSdkStandIn::LogEvent(const Engine::NativeArgs& args) {
  if (!started || args.empty()) return;
  if (eventSink) {
    eventSink(args);
    return;
  }
  std::string line;
  for (const std::string& parameter : args)
    line += (line.empty() ? "" : " | ") + Kestrova::NativePayload::ForLog(parameter);
  Engine::Log::Info("Kestrova event: {}", line);
}

void PublisherSdkStandIn::SendSeeAlso(const Engine::NativeArgs& args) {
  if (!started || args.size() < 2) return;
  nlohmann::json button{
      {"text", "Mow more lawns"},
      {"text2", "New gardens every week"},
      {"callToAction", "Play"},
      {"image", SeeAlsoPictureBase64},
      {"link", world.Service<Utilities::SettingsStore>().GetString(SeeAlsoUrlSetting, DefaultSeeAlsoUrl)},
  };
  world.Service<Engine::NativeRegistry>().SendMessage(args[0], args[1], button.dump());
}

void PublisherSdkStandIn::ClickSeeAlso() {
  if (!started) return;
  // The setting is read again here rather than remembered from SendSeeAlso, so a change made in
  // between decides what opens. It can hold any text, hence the check; the warning names the
  // setting but not its value.
  std::string link = world.Service<Utilities::SettingsStore>().GetString(SeeAlsoUrlSetting, DefaultSeeAlsoUrl);
  if (!IsWebLink(link)) {
    Engine::Log::Warning("Setting \"{}\" is not an http(s) address; the link is not opened", SeeAlsoUrlSetting);
    return;
  }
  world.Service<Engine::UrlOpener>().Open(link);
}

}  // namespace Platform::Native
