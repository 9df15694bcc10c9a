/*
 * Reads and writes the current world's TimeState, so results follow whichever world is current at
 * the call.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace Engine {
namespace {
TimeState& T() { return World::Current().GetTime(); }
}  // namespace

float Time::deltaTime() { return static_cast<float>(T().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(T().gameTime); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
// Asks the clock directly, so it moves on within a frame, while unscaledTime() changes once per
// frame.
double Time::realtimeSinceStartup() {
  World& world = World::Current();
  return world.Clock().Now() - world.GetTime().startClock;
}
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
// With 0 or less, World::RunPhysicsSteps returns without stepping.
void Time::SetFixedDeltaTime(float seconds) { T().fixedDeltaTime = seconds; }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
// A scale of -1 is stored as 0, so game time cannot run backwards.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
std::uint64_t Time::frameCount() { return T().frameCount; }

}  // namespace Engine
