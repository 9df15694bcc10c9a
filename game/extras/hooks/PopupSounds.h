#pragma once
// PopupSounds: a popup's sounds, on the popup's object next to its BasePopup — one when it is
// shown and one when it closes (as soon as a button closes it, else when it has closed).
#include "engine/core/Component.h"
#include "game/sound/SoundsDataBaseScript/SoundName.h"

namespace PopupSystemAsset::Core::Scripts {
class BasePopup;
}

namespace SoundAndMusicTools::Hooks {

class PopupSounds : public Engine::Component {
 public:
  SoundsDataBaseScript::SoundName openSound{"popup_open"};
  SoundsDataBaseScript::SoundName closeSound{"popup_close"};

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Closing();
  Engine::Ref<PopupSystemAsset::Core::Scripts::BasePopup> popup;
  bool closeHeard = true;
};

}  // namespace SoundAndMusicTools::Hooks
