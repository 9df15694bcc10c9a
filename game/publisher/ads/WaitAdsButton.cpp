/*
 * Two routines share this component: CheckAds polls AdsWrapper until a reward is available, and
 * AnimatePoints redraws the waiting text. Both handles are kept so that OnDisable, a language
 * change or another StartCheckAds can stop a running routine before the next one begins.
 */
#include "game/publisher/ads/WaitAdsButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localisation/Localizator.h"
#include "game/publisher/ads/AdsWrapper.h"

namespace CoreScripts {

void WaitAdsButton::StartCheckAds() {
  gameObject().SetActive(true);
  StopRoutine(checkRoutine);
  checkRoutine = StartRoutine(CheckAds());
}

void WaitAdsButton::OnEnable() {
  languageHandler = Kestrova::Localizator::OnLanguageChanged().Add([this] { RefreshTranslation(); });
  RefreshTranslation();
}

void WaitAdsButton::OnDisable() {
  StopRoutine(checkRoutine);
  StopRoutine(pointsRoutine);
  Kestrova::Localizator::OnLanguageChanged().Remove(languageHandler);
  languageHandler = 0;
}

void WaitAdsButton::RefreshTranslation() {
  waitTextString = Kestrova::Localizator::Translate(waitTextKey, Kestrova::CaseType::Capitalize);
  // Drawn before the animation check, so a button without animation still shows the text with one
  // dot.
  Show(states[0]);
  // The dots start again from one with the new text.
  StopRoutine(pointsRoutine);
  if (showPointAnimation && gameObject().activeInHierarchy()) pointsRoutine = StartRoutine(AnimatePoints());
}

void WaitAdsButton::Show(const std::string& suffix) {
  if (waitText) waitText->text = waitTextString + suffix;
}

Engine::Routine WaitAdsButton::CheckAds() {
  while (!AdsWrapper::IsRewardAvailable()) co_await Engine::WaitSeconds{CheckInterval};
  OnAdsLoadedEvent.Raise();
  OnAdsLoadedEvent.Clear();
  checkRoutine = {};  // this routine ends here; hiding must not stop it from inside
  gameObject().SetActive(false);
}

Engine::Routine WaitAdsButton::AnimatePoints() {
  for (std::size_t i = 0;; ++i) {
    // With three states, i = 0, 1, 2, 3 shows ".", "..", "..." and then "." again.
    Show(states[i % states.size()]);
    co_await Engine::WaitSeconds{speed};
  }
}

}  // namespace CoreScripts
