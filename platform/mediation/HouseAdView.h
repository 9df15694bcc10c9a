#pragma once
// Drives one house ad on screen (a template from HouseAdsContract.h), in real time so a paused
// game does not stop it:
//   interstitial  the close button becomes usable closeDelay seconds after the ad appeared;
//   rewarded      a countdown of rewardSeconds with a progress bar; when it runs out the reward is
//                 earned (once); the close button works at any time, and closing before the end
//                 forfeits the reward.
// The ad ends when its close button is pressed, or when its object goes away for another reason
// (a scene torn down): either way onClosed runs once.
#include <functional>

#include "engine/core/Component.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Platform::Mediation {

class HouseAdView final : public Engine::Component {
 public:
  static constexpr float InterstitialCloseDelay = 2;
  static constexpr float RewardSeconds = 5;

  bool rewarded = false;
  float closeDelay = 0;                 // interstitials: seconds before the close button works
  float rewardSeconds = RewardSeconds;  // rewarded: length of the countdown
  std::function<void()> onRewardEarned;
  std::function<void(bool rewardEarned)> onClosed;

  void Close();  // what the close button does
  bool RewardEarned() const { return earned; }
  bool CloseEnabled() const;
  Engine::UI::Button* CloseButton() const { return closeButton; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ShowProgress(float elapsed);
  double shownAt = 0;
  bool earned = false;
  bool closed = false;
  Engine::UI::Button* closeButton = nullptr;
  Engine::UI::Text* countdown = nullptr;
  Engine::UI::Image* progress = nullptr;
};

}  // namespace Platform::Mediation
