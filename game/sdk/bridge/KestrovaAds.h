#pragma once
// KestrovaAds: the bridge to the publisher's native SDK, a component of the SDK object. Every
// call is a static call on the native class "com.kestrova.sdk.TolvApplication"; the native side
// replies by message to the object named GAME_OBJECT_NAME:
//   "MessageHandler"  "ad_closed" after the publisher's own interstitial was closed → OnAdClosed
//   "ButtonReceiver"  a cross-promotion button as JSON → onButtonLoadedCallback
//
// Until Init has opened the native SDK (for any KestrovaAds of the world) every call does nothing
// and answers false or "". Replies run on the main thread in a later frame.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/native/MessageReceiver.h"
#include "engine/native/NativeArg.h"
#include "game/sdk/bridge/KestrovaButton.h"

namespace Kestrova {

class KestrovaAds : public Engine::Component, public Engine::MessageReceiver {
 public:
  // The SDK object's name: the native side addresses its replies to it.
  static constexpr const char* GAME_OBJECT_NAME = "KestrovaPlugin";

  bool dummyAdShow = false;
  bool isDebug = false;  // passed to the native start-up
  Engine::Event<> OnAdClosed;
  std::function<void(const KestrovaButton&)> onButtonLoadedCallback;

  // Opens the native SDK and starts it; the native answer (false for an empty token).
  bool Init(const std::string& sdkToken, bool isPersonalizedEnabled);
  // A changed answer on personalised ads. The native SDK takes the flag only at start-up, so it is
  // started again with the token it was started with; nothing happens before that start.
  void SetPersonalized(bool isPersonalizedEnabled);
  void LoadInterstitial();
  // The native side shows its interstitial and later sends "ad_closed".
  void ShowAd();
  bool isAdReady();
  // The user ids as the native side formats them.
  std::string GetUserIds();
  void SendEvent(const std::string& p1);
  void SendEvent(const std::string& p1, const std::string& p2);
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3);
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4);
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                 const std::string& p5);
  // Asks for a cross-promotion button; callback receives it when the native side answers.
  void LoadButton(std::function<void(const KestrovaButton&)> callback);
  void RunButtonAction();

  // Native replies (also reachable by message).
  void MessageHandler(const std::string& message);
  void ButtonReceiver(const std::string& buttonData);

  // Whether Init has opened the native SDK in this world.
  static bool IsSdkOpen();

 protected:
  void OnCreate() override;

 private:
  static void Call(const char* method, std::initializer_list<Engine::NativeArg> args = {});
};

}  // namespace Kestrova
