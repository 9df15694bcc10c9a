#pragma once
// Frame time. Game time is scaled by TimeScale() (and stops at 0); real time is not.
// Static accessors read the current world's time.
#include <cstdint>

namespace Engine {

struct TimeState {
  double timeScale = 1.0;
  double gameTime = 0;      // scaled seconds since the world started
  double unscaledTime = 0;  // unscaled seconds since the world started
  double deltaTime = 0;     // scaled seconds of this frame (or of this physics step, inside one)
  double unscaledDeltaTime = 0;
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;  // a long stall never jumps game time more than this
  double startClock = 0;
  double lastClock = 0;
  std::uint64_t frameCount = 0;
  std::uint64_t physicsStepCount = 0;
  bool inPhysicsStep = false;
  bool started = false;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();  // game time
  static float unscaledTime();
  static double realtimeSinceStartup();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::uint64_t frameCount();
};

}  // namespace Engine
