#pragma once
// The rewarded house ad's countdown in the player's language: "Reward in 5" until the reward is
// earned, then "Reward earned!". The template shows the first one, the stand-in keeps it current.
#include <string>

namespace Kestrova::HouseAds {

std::string RewardCountdownText(int secondsLeft);
std::string RewardEarnedText();

}  // namespace Kestrova::HouseAds
