#pragma once
// TextScoreUiView: shows the segment-walk score — the game state's passed segments — in the text
// of its object. It refreshes whenever a player controller's move stops (and wherever else a
// scene wires PlayerController_OnStopMovementEvent). With an animator on its object it only
// triggers "tPlay" and leaves the new number to UpdateView(), which the animation calls (an
// animation event) at the moment the number should change.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"

namespace UserInterface {

class TextScoreUiView : public Engine::Component {
 public:
  static constexpr const char* PlayTrigger = "tPlay";

  int passedSegmentsValue = 0;

  void PlayerController_OnStopMovementEvent(Engine::Object* aSender);
  void BeginAnimationUpdate();
  void UpdateView();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::UI::Text> text;
  Engine::Ref<Engine::Animator> animator;
  Engine::SubscriptionId stopSubscription = 0;
};

}  // namespace UserInterface
