#pragma once
// The publisher's own interstitial as the desktop SDK stand-in shows it: a full-screen canvas over
// the game and its popups (below the loading overlay) with the publisher's card and a Close button.
#include "engine/core/GameObject.h"

namespace Content::Sdk {

inline constexpr int kInterstitialSortingOrder = 500;

Engine::GameObject* BuildInterstitial(Engine::GameObject* parent);

}  // namespace Content::Sdk
