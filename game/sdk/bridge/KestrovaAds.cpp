/*
 * Turns game calls into static calls on one native class, and the native side's two kinds of reply
 * into an event and a button callback. The open flag and the start token sit in a service of the
 * current world, so its components share them, while isDebug and the callbacks belong to one
 * component. Init raises the flag, and the other outgoing calls test it first, through Call or by
 * themselves. Replies find their way back by the object name and handler name sent along with a
 * request.
 */
#include "game/sdk/bridge/KestrovaAds.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/json/LimitedJson.h"
#include "engine/native/NativeBridge.h"
#include "game/sdk/bridge/ButtonPicture.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/native/NativePayload.h"

namespace Kestrova {

namespace {

namespace SdkContract = NativeContract::Sdk;
using Engine::NativeBridge;

// The native class handle, shared by every KestrovaAds of the world.
struct SdkHandle {
  bool open = false;
  std::string token;  // the one the SDK was started with; never logged
};

// Looked up on each use and not cached, so the state follows the current world.
SdkHandle& Handle() { return Engine::World::Current().Service<SdkHandle>(); }

// A member that is a text, or nullptr.
const std::string* TextMember(const nlohmann::json& object, const char* key) {
  // A missing key and a value of another type, such as a number or null, both give nullptr. The
  // pointer leads into object, so it is valid only while object lives unchanged.
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

void KestrovaAds::OnCreate() {
  // ShowAd and LoadButton send these same two constants to the native side, so a reply is found
  // only under the names registered here.
  RegisterMessage(SdkContract::MessageHandler, &KestrovaAds::MessageHandler);
  RegisterMessage(SdkContract::ButtonReceiver, &KestrovaAds::ButtonReceiver);
}

bool KestrovaAds::IsSdkOpen() { return Handle().open; }

void KestrovaAds::Call(const char* method, std::initializer_list<Engine::NativeArg> args) {
  if (IsSdkOpen()) NativeBridge::CallStatic(SdkContract::Class, method, args);
}

bool KestrovaAds::Init(const std::string& sdkToken, bool isPersonalizedEnabled) {
  // Raised before the native call and kept whatever that call answers, so later calls go through
  // even after a false.
  Handle().open = true;
  // An empty token does not wipe one stored by an earlier Init, which SetPersonalized still needs.
  if (!sdkToken.empty()) Handle().token = sdkToken;
  return NativeBridge::CallStaticBool(SdkContract::Class, SdkContract::Init,
                                      {NativeContract::CurrentActivity, sdkToken, isDebug, isPersonalizedEnabled});
}

void KestrovaAds::SetPersonalized(bool isPersonalizedEnabled) {
  // Only a start-up with the token started the SDK; before that there is nothing to tell.
  if (!IsSdkOpen() || Handle().token.empty()) return;
  NativeBridge::CallStaticBool(SdkContract::Class, SdkContract::Init,
                               {NativeContract::CurrentActivity, Handle().token, isDebug, isPersonalizedEnabled});
}

void KestrovaAds::LoadInterstitial() { Call(SdkContract::LoadInterstitial); }

void KestrovaAds::ShowAd() { Call(SdkContract::ShowInterstitial, {GAME_OBJECT_NAME, SdkContract::MessageHandler}); }

bool KestrovaAds::isAdReady() {
  // The flag is tested first, so the native class is not touched before Init.
  return IsSdkOpen() && NativeBridge::CallStaticBool(SdkContract::Class, SdkContract::IsInterstitialLoaded);
}

std::string KestrovaAds::GetUserIds() {
  return IsSdkOpen() ? NativeBridge::CallStaticString(SdkContract::Class, SdkContract::GetUser) : std::string();
}

void KestrovaAds::SendEvent(const std::string& p1) { Call(SdkContract::LogEvent, {p1}); }
void KestrovaAds::SendEvent(const std::string& p1, const std::string& p2) { Call(SdkContract::LogEvent, {p1, p2}); }
void KestrovaAds::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3) {
  Call(SdkContract::LogEvent, {p1, p2, p3});
}
void KestrovaAds::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                            const std::string& p4) {
  Call(SdkContract::LogEvent, {p1, p2, p3, p4});
}
void KestrovaAds::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                            const std::string& p5) {
  Call(SdkContract::LogEvent, {p1, p2, p3, p4, p5});
}

void KestrovaAds::LoadButton(std::function<void(const KestrovaButton&)> callback) {
  // Leaves before the callback is stored, so with the SDK closed the new callback is dropped and
  // an earlier one stays in place.
  if (!IsSdkOpen()) return;
  onButtonLoadedCallback = std::move(callback);
  Engine::Log::Info("LoadButton android");
  Call(SdkContract::LoadSeeAlso, {GAME_OBJECT_NAME, SdkContract::ButtonReceiver});
}

void KestrovaAds::RunButtonAction() { Call(SdkContract::ClickSeeAlso); }

void KestrovaAds::MessageHandler(const std::string& message) {
  if (message == SdkContract::AdClosedMessage) {
    OnAdClosed.Raise();
    return;
  }
  Engine::Log::Error("Unhandled message : {}", NativePayload::ForLog(message));
}

void KestrovaAds::ButtonReceiver(const std::string& buttonData) {
  // The picture rides along as Base64, up to 2048 pixels a side.
  nlohmann::json data = Engine::ParseLimitedJsonOrDiscarded(buttonData, {.maxBytes = std::size_t{8} << 20});
  // Text that the parser discarded is not an object either, so it ends here together with valid
  // JSON of another shape, such as an array.
  if (!data.is_object()) {
    Engine::Log::Error("Error decode json");
    return;
  }
  const std::string* text = TextMember(data, "text");
  if (!text) {
    Engine::Log::Error("ButtonText Parse Error");
    return;
  }
  const std::string* image = TextMember(data, "image");
  if (!image) {
    Engine::Log::Error("ButtonImage Parse Error");
    return;
  }
  KestrovaButton button;
  button.Text = *text;
  // A picture that fails to load does not stop the button: it is delivered with a null Texture.
  // Only a missing or non-text member ends the reply early.
  button.Texture = LoadButtonPicture(*image);
  if (!button.Texture) Engine::Log::Error("ButtonImage Load Error");
  // The action can be copied and kept longer than this component lives, so it holds a Ref and
  // looks the component up at click time; once that is gone, a click does nothing.
  Engine::Ref<KestrovaAds> self(this);
  button.Action = [self] {
    if (KestrovaAds* live = self.Get()) live->RunButtonAction();
  };
  // The callback stays stored after the call, so a further reply reaches it again.
  if (onButtonLoadedCallback) onButtonLoadedCallback(button);
}

}  // namespace Kestrova
