#pragma once
// The consent dialog that the desktop stand-in of the native consent dialog opens: a modal card
// over a shade that takes every pointer, with the privacy text, a link to the privacy policy, the
// player's age and the two answers (names in NativeContract::DesktopContent).
#include "engine/core/GameObject.h"

namespace Content::Sdk {

// Over everything, the loading overlay included: nothing else may be pressed until it is answered.
inline constexpr int kConsentSortingOrder = 1100;

Engine::GameObject* BuildConsentDialog(Engine::GameObject* parent);

}  // namespace Content::Sdk
