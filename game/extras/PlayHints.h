#pragma once
// PlayHints: what the game screen tells a new player. On the first two levels a short hint (how
// to swipe, then what wins) with a hand that shows the gesture, until the first run starts; on
// every level a small progress line under the caption with the grass still to mow. Both are
// translated and follow a change of language.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameController.h"

namespace MainScripts {

class PlayHints : public Engine::Component {
 public:
  // Set by the scene.
  Engine::Ref<GameLogic::GameController> game;
  Engine::Ref<Engine::UI::Text> progressText;
  Engine::Ref<Engine::GameObject> hint;  // the hint's panel, shown and hidden as a whole
  Engine::Ref<Engine::UI::Text> hintText;
  Engine::Ref<Engine::UI::RectTransform> hand;  // moved to and fro like a finger swiping
  int levelsWithHints = 2;

  // The hint's key for a level index (0 = level 1), or null when that level has none.
  const char* HintKeyFor(std::int64_t levelIndex) const;
  bool HintShown() const { return hint && hint->activeSelf(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void AnimateHand();
  Engine::SubscriptionId languageListener = 0;
  std::int64_t levelSeen = -1;
  int grassLeftShown = -1;
  bool swipedOnLevel = false;
  bool textsStale = true;
  std::optional<float> handHome;  // where the scene put the hand
};

}  // namespace MainScripts
