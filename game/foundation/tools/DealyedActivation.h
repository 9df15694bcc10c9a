#pragma once
// DealyedActivation: hides every direct child of its object when it starts, then reveals them
// in random order, a batch every `delay` seconds of game time. A batch holds
// round(delay / frame time) × 200 children (at least one), so a short delay reveals everything
// after the first wait.
#include <vector>

#include "engine/core/Component.h"

class DealyedActivation : public Engine::Component {
 public:
  float delay = 0;

  const std::vector<Engine::Ref<Engine::GameObject>>& Childs() const { return childs; }
  // Children revealed per batch for a frame of frameSeconds.
  static int BatchSize(float delay, float frameSeconds, int childCount);

 protected:
  void OnStart() override;

 private:
  Engine::Routine Reveal();
  std::vector<Engine::Ref<Engine::GameObject>> childs;
};
