#pragma once
// ToggleObjectActivity: shows one of two images by the state of the toggle on its object — the
// background while it is off, the check mark while it is on. It follows the toggle's changes
// from its creation on. FindImages() is what adding it in an editor does: it looks for the
// children "Background" and "Background/Checkmark" when the links are not set.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Utilities {

class ToggleObjectActivity : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Image> backgroundImage;
  Engine::Ref<Engine::UI::Image> checkmarkImage;

  Engine::UI::Image* IsOffImage() const { return backgroundImage.Get(); }
  Engine::UI::Image* IsOnImage() const { return checkmarkImage.Get(); }

  void OnValueChangedEventHandler();
  void FindImages();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::UI::Toggle> toggle;
  Engine::SubscriptionId changeListener = 0;
};

}  // namespace Utilities
