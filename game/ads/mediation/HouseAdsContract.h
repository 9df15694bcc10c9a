#pragma once
// What the desktop mediation stand-in takes from the game's content to draw its "house ads":
// two templates and the names of the parts it drives. The content draws them; the stand-in
// enables the close button, runs the countdown and reports the outcome.
namespace Kestrova::HouseAds {

// Full-screen interstitial: a picture, a text and a close button (enabled after 2 s).
inline constexpr const char* InterstitialTemplate = "HouseAds/Interstitial";
// Rewarded video: a countdown text, a progress bar (a Filled image) and a close button.
inline constexpr const char* RewardedTemplate = "HouseAds/Rewarded";

inline constexpr const char* CloseButton = "Close";
inline constexpr const char* CountdownText = "Countdown";
inline constexpr const char* ProgressBar = "Progress";

// Drawn over the game and its popups, below the loading overlay.
inline constexpr int SortingOrder = 500;

}  // namespace Kestrova::HouseAds
