/*
 * Runs one ad from OnCreate, which finds the template's parts by name, through OnUpdate, which
 * compares real time with shownAt, to Close or OnDestroy. The flag earned is set once and handed
 * to onClosed, while closed makes whichever ending comes first the only one reported. Each part
 * may be missing, so every use tests its pointer.
 */
#include "platform/mediation/HouseAdView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "game/ads/mediation/HouseAdsContract.h"
#include "game/publisher/HouseAdTexts.h"

namespace Platform::Mediation {

namespace {

namespace Contract = Kestrova::HouseAds;

template <class T>
T* Part(Engine::GameObject& root, const char* name) {
  for (T* part : root.GetComponentsInChildren<T>(true))
    if (part->gameObject().GetName() == name) return part;
  return nullptr;
}

}  // namespace

void HouseAdView::OnCreate() {
  shownAt = Engine::Time::realtimeSinceStartup();
  closeButton = Part<Engine::UI::Button>(gameObject(), Contract::CloseButton);
  countdown = Part<Engine::UI::Text>(gameObject(), Contract::CountdownText);
  progress = Part<Engine::UI::Image>(gameObject(), Contract::ProgressBar);
  if (closeButton) {
    closeButton->onClick.Add([this] { Close(); });
    closeButton->interactable = CloseEnabled();
  }
  ShowProgress(0);
}

bool HouseAdView::CloseEnabled() const {
  return rewarded || Engine::Time::realtimeSinceStartup() - shownAt >= closeDelay;
}

void HouseAdView::OnUpdate() {
  // A closed ad earns nothing more, even if it is updated again before its object is gone.
  if (closed) return;
  auto elapsed = static_cast<float>(Engine::Time::realtimeSinceStartup() - shownAt);
  if (closeButton) closeButton->interactable = CloseEnabled();
  if (!rewarded) return;
  ShowProgress(elapsed);
  if (!earned && elapsed >= rewardSeconds) {
    // Set before the callback, so a handler that calls Close at once still has onClosed receive
    // true.
    earned = true;
    if (onRewardEarned) onRewardEarned();
  }
}

void HouseAdView::ShowProgress(float elapsed) {
  if (!rewarded) return;
  // A length of zero or less counts as complete and avoids the division.
  float share = rewardSeconds > 0 ? std::clamp(elapsed / rewardSeconds, 0.0f, 1.0f) : 1.0f;
  if (progress) progress->fillAmount = share;
  if (!countdown) return;
  if (share >= 1) {
    countdown->text = Kestrova::HouseAds::RewardEarnedText();
    return;
  }
  // Rounded up: with 5 s to run and 3.2 s gone, 1.8 shows as 2. The minimum of 1 keeps 0 from
  // showing before the end.
  int left = static_cast<int>(std::ceil(rewardSeconds - elapsed));
  countdown->text = Kestrova::HouseAds::RewardCountdownText(std::max(left, 1));
}

void HouseAdView::Close() {
  if (closed || !CloseEnabled()) return;
  // Set before onClosed and Destroy, so neither a nested Close nor the later OnDestroy reports a
  // second time.
  closed = true;
  if (onClosed) onClosed(earned);
  Engine::Destroy(&gameObject());
}

void HouseAdView::OnDestroy() {
  if (closed) return;
  closed = true;
  if (onClosed) onClosed(earned);
}

}  // namespace Platform::Mediation
