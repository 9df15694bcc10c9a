/*
 * Drives the SDK facade from the test screens' buttons and reports through Write, the log or both.
 * The facade is fetched afresh for each call, so no pointer to it is kept between button presses.
 * LoadButton and RunButtonAction share buttonAction: the first stores what the facade returned,
 * the second runs it. BackPressed stands apart and uses only the controller's first scene name.
 */
#include "game/publisher/Example/KestrovaAdsController.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalOverlay.h"
#include "engine/ui/Text.h"
#include "game/ads/prices/MopubReceiver.h"
#include "game/publisher/IKestrova.h"
#include "game/sdk/privacy/KestrovaLocator.h"

namespace Kestrova::Example {

using Kestrova::IKestrova;
using Kestrova::KestrovaLocator;

namespace {
// The dereference relies on getPlugin making a facade when it finds none.
IKestrova& Plugin() { return *KestrovaLocator::getPlugin(); }
}  // namespace

void KestrovaAdsController::Write(const std::string& text) {
  if (textField) textField->text = text;
}

void KestrovaAdsController::ShowUnits() {
  if (!Receiver) return;
  Write(fmt::format("{}=${}\n{}=${}", Receiver->InterstitialString, Receiver->InterstitialPrice,
                    Receiver->RewardedString, Receiver->RewardedPrice));
}

void KestrovaAdsController::ShowAd() { Plugin().ShowInterstitial(); }

void KestrovaAdsController::LoadButton() {
  // KestrovaPlugin returns an empty action whatever it is given, so with it the log says "No
  // native :(" and RunButtonAction does nothing.
  buttonAction =
      Plugin().ShowNativeOn(image ? &image->gameObject() : nullptr, textField ? &textField->gameObject() : nullptr);
  Engine::Log::Info("{}", buttonAction ? "Loaded native!" : "No native :(");
}

void KestrovaAdsController::RunButtonAction() {
  if (buttonAction) buttonAction();
}

void KestrovaAdsController::CheckInterstitialReady() {
  Engine::Log::Info("CheckInterstitialReady: {}", Plugin().IsInterstitialLoaded() ? "True" : "False");
}

void KestrovaAdsController::ShowRewardedDemo() {
  // The reward can arrive after this screen is gone, so the callback holds a Ref and tests it
  // instead of capturing this.
  Engine::Ref<KestrovaAdsController> self(this);
  Plugin().ShowRewardedVideoAd(
      [self] {
        Engine::Log::Info("Rewarded!");
        if (self) self->Write("Rewarded!");
      },
      [] { Engine::Log::Info("On reward closed"); });
}

void KestrovaAdsController::SendEventNewUser() {
  Plugin().SetUserNew(true, KestrovaLocator::userPrivacyData().AllowsPersonalized());
}

void KestrovaAdsController::SendEvent() {
  Plugin().SendEventForced("test1", Analytics::AnalyticsNetwork::Amplitude);
  Plugin().SendEventForced("test1", Analytics::AnalyticsNetwork::Kestrova);
  // Says that the calls were made, not that they arrived: without an analytics manager the facade
  // forwards them nowhere.
  Write("Events sent");
}

void KestrovaAdsController::SendEventLevel() { Plugin().SendEventLevelReached(0); }
void KestrovaAdsController::SendEventRewardReceived() { Plugin().SendEventRewardReceived("TEST"); }
void KestrovaAdsController::SendEventCreatureOpened() { Plugin().SendEventNewCreatureWasOpened("TEST"); }

void KestrovaAdsController::ShowUserIds() {
#ifndef NDEBUG
  std::string ids = Plugin().GetUserIds();
  Write(ids);
  Engine::Log::Info("{}", ids);
#else
  Write("User ids are shown in debug builds only");
#endif
}

void KestrovaAdsController::LoadScene() { Engine::SceneManager::LoadScene(SecondScene); }

void BackPressed::OnUpdate() {
  // The key is tested first, so TakeBack is asked only on a press; when it returns true the scene
  // stays.
  if (Engine::Input::GetKeyDown(Engine::kBackKey) && !Engine::UI::ModalOverlay::TakeBack())
    Engine::SceneManager::LoadScene(KestrovaAdsController::FirstScene);
}

}  // namespace Kestrova::Example
