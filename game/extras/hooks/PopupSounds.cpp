#include "game/extras/hooks/PopupSounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/extras/hooks/SoundEffects.h"
#include "game/popups/Animation/AnimationPopupController.h"
#include "game/popups/BasePopup.h"

namespace SoundAndMusicTools::Hooks {
using PopupSystemAsset::Core::Scripts::BasePopup;

void PopupSounds::OnCreate() {
  popup = GetComponent<BasePopup>();
  if (!popup) {
    Engine::Log::Warning("{}: PopupSounds needs a BasePopup on the same object", gameObject().GetName());
    return;
  }
  // Both stay until the popup is disposed; the buttons and the back key close through them.
  Engine::Ref<PopupSounds> self(this);
  auto closing = [self] {
    if (self) self->Closing();
  };
  popup->YesEvent.Add(closing);
  popup->NoEvent.Add(closing);
}

void PopupSounds::OnEnable() {
  // The popup is built visible and hidden again by Initialize, which also gives it its animation
  // controller: only an activation after that is the popup being shown.
  if (!popup || !GetComponent<PopupSystemAsset::Core::Scripts::Animation::AnimationPopupController>()) return;
  PlayEffect(openSound);
  closeHeard = false;
  // The closed event fires once and drops its handlers: one per showing.
  Engine::Ref<PopupSounds> self(this);
  popup->ClosedEvent.Add([self](BasePopup*) {
    if (self) self->Closing();
  });
}

void PopupSounds::Closing() {
  if (closeHeard) return;
  closeHeard = true;
  PlayEffect(closeSound);
}

void PopupSounds::OnDestroy() { popup.Reset(); }

}  // namespace SoundAndMusicTools::Hooks
