/*
 * Hands the store the two house-ad builder functions under the shared contract's names, so a
 * lookup must use those same constants.
 */
#include "content/ads/AdsContent.h"

#include "content/ads/HouseAdTemplates.h"
#include "engine/core/Resources.h"
#include "game/ads/mediation/HouseAdsContract.h"

namespace Content::Ads {

void InstallAdsContent(Engine::ResourceStore& store) {
  store.AddTemplate(Kestrova::HouseAds::InterstitialTemplate, &BuildHouseInterstitial);
  store.AddTemplate(Kestrova::HouseAds::RewardedTemplate, &BuildHouseRewarded);
}

}  // namespace Content::Ads
