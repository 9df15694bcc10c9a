#include "app/lawnslide/ConsentAnswer.h"

#include "engine/core/World.h"
#include "engine/input/SyntheticSwipe.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/privacy/KestrovaLocator.h"

namespace App {

namespace Desktop = Kestrova::NativeContract::DesktopContent;

void ConsentAnswer::OnStart() {
  // Answered in an earlier run: the game will not ask at start, and a dialog the player opens from
  // the settings is theirs.
  if (Engine::PlayerPrefs::HasKey(Kestrova::KestrovaLocator::UserPrivacy::CanShowPersonalizedAdsKey)) answered = true;
}

void ConsentAnswer::OnUpdate() {
  if (answered) return;  // the first-start dialog only
  // A few frames between taps, so each one has landed before the next is tried.
  if (++frames % 10 != 0) return;
  if (gameObject().world().Service<Engine::SyntheticSwipe>().Busy()) return;
  if (!agePicked) {
    bool under = age < Kestrova::KestrovaLocator::UserPrivacy::AgeOfConsent;
    agePicked = TapButton(under ? Desktop::ConsentUnder16Button : Desktop::Consent16OrOverButton);
    if (agePicked) return;
  }
  if (TapButton(accept ? Desktop::ConsentAcceptButton : Desktop::ConsentDeclineButton)) answered = true;
}

bool ConsentAnswer::TapButton(const char* name) {
  for (auto* button : Engine::FindObjectsOfType<Engine::UI::Button>()) {
    if (button->gameObject().GetName() != name || !button->IsInteractable()) continue;
    auto* rect = button->GetComponent<Engine::UI::RectTransform>();
    if (!rect) continue;
    gameObject().world().Service<Engine::SyntheticSwipe>().Tap(rect->ScreenRect().Center());
    return true;
  }
  return false;
}

}  // namespace App
