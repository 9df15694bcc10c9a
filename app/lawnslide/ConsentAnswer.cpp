#include "app/lawnslide/ConsentAnswer.h"

#include "engine/core/World.h"
#include "engine/input/SyntheticSwipe.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/Native/NativeContract.h"

namespace App {

namespace Desktop = Kestrova::NativeContract::DesktopContent;

void ConsentAnswer::OnUpdate() {
  // A few frames between taps, so the dialog has gone before another tap is tried.
  if (++frames % 10 != 0) return;
  auto& synthetic = gameObject().world().Service<Engine::SyntheticSwipe>();
  if (synthetic.Busy()) return;
  const char* wanted = accept ? Desktop::ConsentAcceptButton : Desktop::ConsentDeclineButton;
  for (auto* button : Engine::FindObjectsOfType<Engine::UI::Button>()) {
    if (button->gameObject().GetName() != wanted || !button->IsInteractable()) continue;
    auto* rect = button->GetComponent<Engine::UI::RectTransform>();
    if (!rect) continue;
    synthetic.Tap(rect->ScreenRect().Center());
    answered = true;
    return;
  }
}

}  // namespace App
