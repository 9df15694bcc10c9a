#pragma once
// Desktop stand-in of the publisher's native SDK ("com.kestrova.sdk.TolvApplication"), one per
// world. What it does with each call:
//   init(activity, token, isDebug, personalized)  → "true" and started when the token is not empty
//   loadInterstitial()        the publisher's own interstitial is local content: loaded at once
//   isInterstitialLoaded()    → "true" while one is loaded and not yet shown
//   showInterstitial(o, m)    opens the full-screen overlay (content template
//                             "KestrovaSdk/Interstitial"); its Close button closes it and sends
//                             m("ad_closed") to object o. Without the template: "ad_closed" at once.
//   getUser()                 → {"userId": "...", "deviceId": "..."}, stable per device
//   logEvent(1–5 strings)     to the event sink (the local analytics log, once one is set), else
//                             to the game's log at info level
//   loadSeeAlso(o, m)         sends m({"text", "text2", "callToAction", "image": Base64 PNG}) to o
//   clickSeeAlso()            opens the setting "see_also_url" through the world's UrlOpener
//                             (the browser in the game), only when it is a plain http(s) address
// Before init every call does nothing (and answers "false" / "").
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/native/NativeArg.h"
#include "platform/native/WebLinks.h"

namespace Engine {
class GameObject;
class NativeRegistry;
class World;
}  // namespace Engine

namespace Platform::Native {

class PublisherSdkStandIn {
 public:
  static constexpr const char* SeeAlsoUrlSetting = "see_also_url";
  static constexpr const char* DefaultSeeAlsoUrl = "https://kestrova.invalid/games";

  using EventSink = std::function<void(const std::vector<std::string>& parameters)>;

  explicit PublisherSdkStandIn(Engine::World& world) : world(world) {}

  void Register(Engine::NativeRegistry& registry);

  // Where "logEvent" goes; an empty sink means the game's log.
  void SetEventSink(EventSink sink) { eventSink = std::move(sink); }

  bool IsStarted() const { return started; }
  bool IsPersonalized() const { return personalized; }
  bool IsInterstitialLoaded() const { return interstitialLoaded; }
  bool IsShowing() const { return overlay.Get() != nullptr || replyPending; }
  // What the overlay's close button does.
  void CloseInterstitial();

 private:
  std::string Init(const Engine::NativeArgs& args);
  void Show(const Engine::NativeArgs& args);
  std::string UserIds() const;
  void LogEvent(const Engine::NativeArgs& args);
  void SendSeeAlso(const Engine::NativeArgs& args);
  void ClickSeeAlso();
  bool OpenOverlay();

  Engine::World& world;
  bool started = false;
  bool personalized = false;
  bool interstitialLoaded = false;
  bool replyPending = false;
  bool overlayOpened = false;
  std::string replyObject;
  std::string replyMethod;
  Engine::Ref<Engine::GameObject> overlay;
  EventSink eventSink;
};

}  // namespace Platform::Native
