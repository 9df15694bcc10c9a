#pragma once
// Pieces of the cross-promotion and mediation packaging that scenes and build tooling may refer
// to but that have no behaviour on this build: banners are not shown, native-ad views and their
// click handlers are inert, and adapter package descriptions carry no adapters.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Kestrova {

class KestrovaBannerWrapper {
 public:
  bool IsEnabled() const { return false; }
  void Load(bool /*ShowBannerAtLoad*/) {}
  void Show() {}
  void Hide(bool /*disable*/ = true) {}
};

class NativeAdClickHandler final : public Engine::Component, public Engine::UI::IPointerDownHandler {
 public:
  void OnPointerDown(const Engine::UI::PointerEventData&) override {}
};

class MoPubStaticNativeAd final : public Engine::Component {};

class PackageConfig {
 public:
  enum class Platform { ANDROID = 0, IOS = 1 };
  virtual ~PackageConfig() = default;
  virtual std::string Name() const = 0;
  virtual std::string Version() const = 0;
  virtual std::map<Platform, std::string> NetworkSdkVersions() const = 0;
  std::vector<std::string> AdapterClassNames() const { return {}; }
};

}  // namespace Kestrova
