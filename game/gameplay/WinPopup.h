#pragma once
// WinPopup: the popup that follows a won level. All its behaviour is the popup base's (opening,
// closing, the opened and closed events the win flow listens to); its texts and its button are
// content of its template.
#include "game/popups/BasePopup.h"

class WinPopup final : public PopupSystemAsset::Core::Scripts::BasePopup {
 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}
};
