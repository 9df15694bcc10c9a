#pragma once
// LoadingCanvas: the loading overlay. It survives scene loads and, once the game scene has
// started (CanBeDestroyed, set by the game's main controller just before its first frame), fades
// its group out over 0.9 s of real time — so also while the game's time scale is 0 — and is then
// destroyed. CanBeDestroyed is process-wide: true when the program starts, false from the
// moment an overlay is created.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::Scripts::InitSceneScripts {

class LoadingCanvas final : public Engine::Component {
 public:
  static constexpr float FadeOutSeconds = 0.9f;
  static constexpr float FadeInSeconds = 0.3f;

  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;  // set by the overlay's content

  static bool CanBeDestroyed();
  static void SetCanBeDestroyed(bool value);

  // Fades the overlay in from transparent over 0.3 s of real time, then calls callback.
  void Show(std::function<void()> callback = {});

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace Game::Scripts::InitSceneScripts
