#pragma once
// Plays a quick flick (or a tap) of the first finger (pointer 0) over the next frames — down, two moves, up —
// so keyboard swipes and autoplay go through exactly the path a real drag takes.
#include <cstdint>
#include <deque>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {

class World;

class SyntheticSwipe {
 public:
  static constexpr float kStepPixels = 40;

  explicit SyntheticSwipe(World& world);
  ~SyntheticSwipe();
  SyntheticSwipe(const SyntheticSwipe&) = delete;
  SyntheticSwipe& operator=(const SyntheticSwipe&) = delete;

  // direction: screen axes (x right, y up); origin: where the finger lands, in screen pixels.
  void Queue(Vector2 direction, Vector2 origin);
  // A press and release at one point over the next two frames.
  void Tap(Vector2 position);
  bool Busy() const { return !steps.empty(); }

 private:
  struct Step;
  void PushNext();
  World& world;
  SubscriptionId hook = 0;
  std::deque<Step> steps;
  std::uint64_t lastPushFrame = ~0ull;  // at most one step reaches each frame
};

}  // namespace Engine
