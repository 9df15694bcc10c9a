/*
 * Shows and removes the loading overlay, using one flag shared through the world. Creating an
 * overlay clears the flag; each update then polls it and starts the fade-out once it is set.
 */
#include "game/flow/LoadingCanvas.h"

#include "engine/core/World.h"
#include "engine/ui/UiTweens.h"

namespace Game::Scripts::InitSceneScripts {

namespace {
struct LoadingCanvasState {
  bool canBeDestroyed = true;
};
LoadingCanvasState& CurrentLoadingCanvasState() { return Engine::World::Current().Service<LoadingCanvasState>(); }
}  // namespace

bool LoadingCanvas::CanBeDestroyed() { return CurrentLoadingCanvasState().canBeDestroyed; }
void LoadingCanvas::SetCanBeDestroyed(bool value) { CurrentLoadingCanvasState().canBeDestroyed = value; }

void LoadingCanvas::OnCreate() {
  SetCanBeDestroyed(false);
  Engine::MarkSurvivesSceneLoads(&gameObject());
}

void LoadingCanvas::OnUpdate() {
  // The tween check keeps each frame from starting another fade-out, and lets a fade-in from Show
  // finish first.
  if (!canvasGroup || Engine::Tweens::IsTweening(canvasGroup.Get()) || !CanBeDestroyed()) return;
  Engine::Ref<LoadingCanvas> self(this);
  Engine::Tweens::Fade(*canvasGroup, 0, FadeOutSeconds).SetUpdate(true).OnComplete([self] {
    // The reference is checked because the overlay may be gone by the time the fade completes.
    if (self) Engine::Destroy(&self->gameObject());
  });
}

void LoadingCanvas::Show(std::function<void()> callback) {
  if (!canvasGroup) return;
  canvasGroup->alpha = 0;
  Engine::Tweens::Fade(*canvasGroup, 1, FadeInSeconds).SetUpdate(true).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

}  // namespace Game::Scripts::InitSceneScripts
