#pragma once
// The desktop mediation stand-in's "house ads", drawn from the game's own look: a full-screen
// interstitial for the game itself and a rewarded "video" with a countdown and a progress bar.
// The parts the stand-in drives carry the names of game/ads/mediation/HouseAdsContract.h.
#include "engine/core/GameObject.h"

namespace Content::Ads {

Engine::GameObject* BuildHouseInterstitial(Engine::GameObject* parent);
Engine::GameObject* BuildHouseRewarded(Engine::GameObject* parent);

}  // namespace Content::Ads
