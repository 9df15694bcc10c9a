/*
 * Switches two images to match a toggle. OnCreate subscribes to the toggle and OnDestroy
 * unsubscribes, so the images keep following it while this component is merely disabled. The event
 * and OnCreate both run the same handler, which reads the toggle's state itself instead of taking
 * it from the event.
 */
#include "game/foundation/utilities/ToggleObjectActivity.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Utilities {

void ToggleObjectActivity::OnCreate() {
  toggle = GetComponent<Engine::UI::Toggle>();
  if (toggle) {
    Engine::Ref<ToggleObjectActivity> self(this);
    changeListener = toggle->onValueChanged.Add([self](bool) {
      if (self) self->OnValueChangedEventHandler();
    });
  }
  // The listener hears only later changes, so the first state is applied here, even without a
  // toggle.
  OnValueChangedEventHandler();
}

void ToggleObjectActivity::OnDestroy() {
  if (toggle) toggle->onValueChanged.Remove(changeListener);
}

void ToggleObjectActivity::OnValueChangedEventHandler() {
  // A missing toggle counts as off, which shows the background.
  bool on = toggle && toggle->isOn();
  if (backgroundImage) backgroundImage->SetEnabled(!on);
  if (checkmarkImage) checkmarkImage->SetEnabled(on);
}

void ToggleObjectActivity::FindImages() {
  bool foundBackground = false;
  if (!backgroundImage) {
    if (Engine::Transform* background = transform().Find("Background")) {
      backgroundImage = background->GetComponent<Engine::UI::Image>();
      foundBackground = static_cast<bool>(backgroundImage);
    }
    if (!checkmarkImage)
      if (Engine::Transform* mark = transform().Find("Background/Checkmark"))
        checkmarkImage = mark->GetComponent<Engine::UI::Image>();
  }
  if (!foundBackground)
    Engine::Log::Warning("{}: set the links to the background and check-mark images by hand", gameObject().GetName());
}

}  // namespace Utilities
