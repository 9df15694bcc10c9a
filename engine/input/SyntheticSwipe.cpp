#include "engine/input/SyntheticSwipe.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Engine {

struct SyntheticSwipe::Step {
  Vector2 position;
  TouchPhase phase;
};

SyntheticSwipe::SyntheticSwipe(World& w) : world(w) {
  // Pushed after a frame, applied at the next frame's input phase: one step per frame.
  hook = world.AddPhaseHook(FramePhase::AfterFrame, [this] { PushNext(); });
}

SyntheticSwipe::~SyntheticSwipe() { world.RemovePhaseHook(FramePhase::AfterFrame, hook); }

void SyntheticSwipe::Queue(Vector2 direction, Vector2 origin) {
  Vector2 d = direction.Normalized() * kStepPixels;
  steps.push_back({origin, TouchPhase::Began});
  steps.push_back({origin + d, TouchPhase::Moved});
  steps.push_back({origin + d * 2, TouchPhase::Moved});
  steps.push_back({origin + d * 2, TouchPhase::Ended});
  if (steps.size() == 4) PushNext();  // the first step reaches the very next frame
}

void SyntheticSwipe::Tap(Vector2 position) {
  steps.push_back({position, TouchPhase::Began});
  steps.push_back({position, TouchPhase::Ended});
  if (steps.size() == 2) PushNext();
}

void SyntheticSwipe::PushNext() {
  if (steps.empty() || world.GetTime().frameCount == lastPushFrame) return;
  lastPushFrame = world.GetTime().frameCount;
  Step step = steps.front();
  steps.pop_front();
  world.Service<Input>().PushTouch(0, step.position, step.phase);
}

}  // namespace Engine
