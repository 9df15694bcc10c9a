#pragma once
// The adapter of the publisher's own SDK (through the bridge component KestrovaAds): the
// publisher's interstitials and its cross-promotion button. The bridge is found among the live
// objects on first use and started with the token Kestrova_Token and the player's consent.
//
// A loaded cross-promotion button gets the "AD" badge stamped into the top-left corner of its
// picture (the badge size follows the screen); a picture smaller than the badge keeps no stamp.
// ShowNative puts the button on an icon and a label and returns the action that opens the
// promoted game; the next button is asked for at once.
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "game/ads/networks/NetworkSingleton.h"
#include "game/sdk/bridge/KestrovaButton.h"

namespace Engine {
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Kestrova {

class KestrovaAds;

class KestrovaNetwork final : public NetworkSingleton, public INetworkInterstitial, public INetworkNative {
 public:
  void OnInitInterstitial() override { isInterstitialEnabled = true; }
  void OnBeginLoadInterstitial() override;
  bool IsInterstitialReady() override;
  void ShowInterstitial() override;
  bool IsInterstitialEnabled() override { return isInterstitialEnabled; }

  void OnInitNative() override { isNativeEnabled = true; }
  void LoadNative() override;
  bool IsSupported() override { return isNativeEnabled; }
  void OnUpdateNative() override {}
  bool IsNativeLoaded() override { return button.has_value(); }
  Action ShowNative(Engine::UI::Image* icon, Engine::UI::Text* label) override;
  void OnNativeLoaded(KestrovaButton loaded);

  // The badge (Base64 PNG) for a picture of that height on a screen whose smaller side is that long.
  static const char* BadgeFor(int screenSmallerSide, int pictureHeight);
  // Copies badge into the top-left corner of picture and applies it; false (picture unchanged)
  // when the picture is smaller than the badge either way.
  static bool StampBadge(Engine::Texture2D& picture, const Engine::Texture2D& badge);

 private:
  // Finds and starts the bridge the first time; false while there is none.
  bool CacheAdObject();

  bool isInterstitialEnabled = false;
  bool isNativeEnabled = false;
  Action onInterstitialAdClosed;  // nothing assigns it: a closed own interstitial triggers nothing here
  std::optional<KestrovaButton> button;
  std::shared_ptr<Engine::Sprite> shownSprite;  // the icon's picture holds it weakly
  Engine::Ref<KestrovaAds> kestrovaInterstitial;
  Engine::Ref<KestrovaAds> closedSubscribedTo;
};

}  // namespace Kestrova
