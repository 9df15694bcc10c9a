#pragma once
// ModalOverlay: marks a full-screen layer that takes every input while it is up (an
// advertisement over the game). Pointers stop at its backdrop already; this covers the keys:
// while Blocking() holds, the key readers of the game below stand aside, and the back key goes to
// the newest overlay's onBack instead of the game (TakeBack). Blocking() still holds for the rest
// of the frame in which the last overlay went, so the key press that closed it is not read again
// by the game. Keyboard focus inside an overlay is the FocusNavigator's (a FocusScope on it).
#include <functional>

#include "engine/core/Component.h"

namespace Engine::UI {

class ModalOverlay final : public Component {
 public:
  // What the back key does while this is the newest overlay; empty: the key is swallowed.
  std::function<void()> onBack;

  static bool Blocking();
  // The back key of this frame, for the one place that reads it: true when an overlay took it.
  static bool TakeBack();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine::UI
