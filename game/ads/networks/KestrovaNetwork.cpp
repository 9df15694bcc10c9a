/*
 * Serves interstitials and the cross-promotion button through one bridge component. Both loading
 * paths go through CacheAdObject first, which finds and starts the bridge. A loaded button arrives
 * in OnNativeLoaded, is stamped and stored, and waits there until ShowNative hands it out and asks
 * for the next.
 */
#include "game/ads/networks/KestrovaNetwork.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UI.h"
#include "game/ads/networks/KestrovaBadges.h"
#include "game/sdk/IDChecker/KestrovaIDChecker.h"
#include "game/sdk/bridge/ButtonPicture.h"
#include "game/sdk/bridge/KestrovaAds.h"
#include "game/sdk/privacy/KestrovaLocator.h"

namespace Kestrova {

bool KestrovaNetwork::CacheAdObject() {
  // A bridge already held is not started twice; once Get() gives null, the search and Init run
  // again.
  if (kestrovaInterstitial.Get()) return true;
  Engine::Log::Info("KestrovaAds CacheAdObject");
  KestrovaAds* bridge = Engine::FindObjectOfType<KestrovaAds>();
  // Nothing is stored on failure, so the next load request searches again.
  if (!bridge) return false;
  kestrovaInterstitial = bridge;
  bridge->Init(IDChecker::KestrovaIDChecker::GetTokenByType(IDChecker::TokenType::Kestrova_Token),
               KestrovaLocator::userPrivacyData().AllowsPersonalized());
  return true;
}

// --- Interstitial ---------------------------------------------------------------------------

void KestrovaNetwork::OnBeginLoadInterstitial() {
  if (!isInterstitialEnabled || !CacheAdObject()) return;
  KestrovaAds* bridge = kestrovaInterstitial.Get();
  // Once per bridge, however often the wrappers are rebuilt.
  if (closedSubscribedTo.Get() != bridge) {
    closedSubscribedTo = bridge;
    bridge->OnAdClosed.Add([this] {
      if (onInterstitialAdClosed) onInterstitialAdClosed();
    });
  }
  bridge->LoadInterstitial();
}

bool KestrovaNetwork::IsInterstitialReady() {
  KestrovaAds* bridge = kestrovaInterstitial.Get();
  return isInterstitialEnabled && bridge && bridge->isAdReady();
}

void KestrovaNetwork::ShowInterstitial() {
  if (IsInterstitialReady()) kestrovaInterstitial.Get()->ShowAd();
}

// --- Cross-promotion button -----------------------------------------------------------------

void KestrovaNetwork::LoadNative() {
  Engine::Log::Info("LoadButton android");
  if (!CacheAdObject()) return;
  kestrovaInterstitial.Get()->LoadButton([this](const KestrovaButton& loaded) { OnNativeLoaded(loaded); });
}

const char* KestrovaNetwork::BadgeFor(int screenSmallerSide, int pictureHeight) {
  // Widened to 64 bits before multiplying, so large sizes cannot overflow int. With a picture 200
  // high, a side of 1080 gives 216000 and the 60×30 badge, 720 gives 144000 and the 50×25 one, 480
  // gives 96000 and the 35×18 one.
  long long s = static_cast<long long>(screenSmallerSide) * pictureHeight;
  if (s > 200199) return KestrovaBadges::IconWH1024;
  if (s > 100199) return KestrovaBadges::IconWH720;
  return KestrovaBadges::IconWH480;
}

bool KestrovaNetwork::StampBadge(Engine::Texture2D& picture, const Engine::Texture2D& badge) {
  // A picture exactly as large as the badge passes. For a picture 100 high and a badge 25 high,
  // the copy starts at row 75.
  if (picture.width() < badge.width() || picture.height() < badge.height()) return false;
  // Rows count from the bottom: the top-left corner starts at row (height - badge height).
  picture.SetPixels(0, picture.height() - badge.height(), badge.width(), badge.height(), badge.GetPixels());
  picture.Apply();
  return true;
}

void KestrovaNetwork::OnNativeLoaded(KestrovaButton loaded) {
  // A button without a picture skips the stamping and is still stored, as is one whose badge could
  // not be loaded.
  if (loaded.Texture) {
    int side = std::min(Engine::Screen::width(), Engine::Screen::height());
    std::shared_ptr<Engine::Texture2D> badge = LoadButtonPicture(BadgeFor(side, loaded.Texture->height()));
    if (badge && !StampBadge(*loaded.Texture, *badge))
      Engine::Log::Warning("Cross-promotion picture {}x{} is smaller than the ad badge; shown without it",
                           loaded.Texture->width(), loaded.Texture->height());
  }
  // Replaces a button that was loaded earlier and not yet shown.
  button = std::move(loaded);
}

Action KestrovaNetwork::ShowNative(Engine::UI::Image* icon, Engine::UI::Text* label) {
  // With nothing loaded, the icon and label keep their content and the caller gets an empty
  // action.
  if (!button) return {};
  KestrovaButton shown = std::move(*button);
  // Moving the value out leaves the optional engaged, so only the reset makes IsNativeLoaded
  // false. It must come before LoadNative, or a button delivered during that call would be wiped.
  button.reset();
  if (icon) {
    KestrovaButton::UnregisterFromClickable(&icon->gameObject());
    shownSprite = shown.GetSprite();
    icon->sprite = shownSprite.get();
  }
  if (label) {
    KestrovaButton::UnregisterFromClickable(&label->gameObject());
    label->text = shown.Text;
  }
  LoadNative();
  return shown.Action;
}

}  // namespace Kestrova
