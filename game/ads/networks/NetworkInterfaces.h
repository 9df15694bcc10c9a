#pragma once
// The operations an ad network offers per ad format, in the order the ad-unit wrappers use them:
// init once, begin loading, then ask whether an ad is ready and show it.
#include <functional>

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Kestrova {

using Action = std::function<void()>;

class INetworkInterstitial {
 public:
  virtual ~INetworkInterstitial() = default;
  virtual void OnInitInterstitial() = 0;
  virtual void OnBeginLoadInterstitial() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsInterstitialEnabled() = 0;
};

// onComplete and onClose may be called on a network's own thread.
class INetworkRewarded {
 public:
  virtual ~INetworkRewarded() = default;
  virtual void OnInitRewarded(Action onComplete, Action onClose) = 0;
  virtual void OnBeginLoadRewarded() = 0;
  virtual bool IsRewardedReady() = 0;
  virtual void ShowRewarded() = 0;
  virtual bool IsRewardedEnabled() = 0;
};

class INetworkNative {
 public:
  virtual ~INetworkNative() = default;
  virtual void OnInitNative() = 0;
  virtual void LoadNative() = 0;
  virtual bool IsSupported() = 0;
  virtual void OnUpdateNative() = 0;
  virtual bool IsNativeLoaded() = 0;
  // The action that opens the promoted item; empty when nothing is loaded.
  virtual Action ShowNative(Engine::UI::Image* icon, Engine::UI::Text* label) = 0;
};

// No network implements banners.
class INetworkBanner {
 public:
  virtual ~INetworkBanner() = default;
  virtual void OnInitBanner() = 0;
  virtual void OnLoadBanner() = 0;
  virtual void OnHideBanner() = 0;
  virtual bool IsBannerEnabled() = 0;
};

}  // namespace Kestrova
