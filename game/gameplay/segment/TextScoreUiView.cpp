/*
 * Carries the pass count from the game state to the label in two steps: a stop event stores the
 * number, then UpdateView() writes it, at once or when the animation asks.
 */
#include "game/gameplay/segment/TextScoreUiView.h"

#include <string>

#include "engine/core/World.h"
#include "game/gameplay/segment/GameState.h"
#include "game/gameplay/segment/PlayerController.h"

namespace UserInterface {

void TextScoreUiView::OnCreate() {
  text = GetComponent<Engine::UI::Text>();
  animator = GetComponent<Engine::Animator>();
  Engine::Ref<TextScoreUiView> self(this);
  stopSubscription = PlayerScripts::PlayerController::OnStopMovementEvent().Add([self](Engine::Object* sender) {
    if (self) self->PlayerController_OnStopMovementEvent(sender);
  });
}

// The event can outlive this view, so the stored id takes the handler off it.
void TextScoreUiView::OnDestroy() { PlayerScripts::PlayerController::OnStopMovementEvent().Remove(stopSubscription); }

void TextScoreUiView::PlayerController_OnStopMovementEvent(Engine::Object* /*aSender*/) {
  auto* state = Engine::FindObjectOfType<MainScripts::GameState>();
  // Without a game state the last number stays.
  if (!state) return;
  passedSegmentsValue = state->SegmentsPassed();
  BeginAnimationUpdate();
}

void TextScoreUiView::BeginAnimationUpdate() {
  if (animator) {
    animator->SetTrigger(PlayTrigger);
    return;
  }
  UpdateView();
}

void TextScoreUiView::UpdateView() {
  if (text) text->text = std::to_string(passedSegmentsValue);
}

}  // namespace UserInterface
