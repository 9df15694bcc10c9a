/*
 * OnStart fills childs with the direct children, hides them and starts Reveal, which removes each
 * entry as it is picked. The shrinking list is both the record of what is still hidden and the
 * routine's stop condition.
 */
#include "game/foundation/tools/DealyedActivation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Random.h"

int DealyedActivation::BatchSize(float delay, float frameSeconds, int childCount) {
  // A zero-length frame would divide by zero; such a batch simply takes everything.
  if (!(frameSeconds > 0)) return std::max(childCount, 1);
  // Whole frames per delay, times 200: 0.1 s at 0.02 s per frame gives 5 × 200 = 1000, capped
  // below at childCount.
  double n = std::round(static_cast<double>(delay) / frameSeconds) * 200.0;
  // A delay under half a frame rounds to 0; a batch of 0 would never empty the list in Reveal.
  if (!(n >= 1)) return 1;
  return n > childCount ? std::max(childCount, 1) : static_cast<int>(n);
}

void DealyedActivation::OnStart() {
  childs.clear();
  for (Engine::Transform* child : transform().Children()) childs.emplace_back(&child->gameObject());
  for (auto& child : childs) child->SetActive(false);
  StartRoutine(Reveal());
}

Engine::Routine DealyedActivation::Reveal() {
  int n = BatchSize(delay, Engine::Time::deltaTime(), static_cast<int>(childs.size()));
  while (!childs.empty()) {
    co_await Engine::WaitSeconds{delay};
    for (int i = 0; i < n && !childs.empty(); ++i) {
      auto pick = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(childs.size())));
      if (childs[pick]) childs[pick]->SetActive(true);
      childs.erase(childs.begin() + static_cast<std::ptrdiff_t>(pick));
    }
  }
}
