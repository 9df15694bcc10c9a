#pragma once
// The one frame loop every video front end runs: front-end input → the world's frame → drawing,
// until a frame limit, the world's quit request, the window's close, a stop flag or a predicate.
// On a hand-driven clock the loop advances it by a fixed step before each frame; with a real-time
// rate it waits out the rest of each frame so the game keeps to that rate. Every pass steps the
// world (time, timers, requests, saves); the front end draws only when the picture changed, and
// while it is still the wait ends early on input.
#include <atomic>
#include <functional>

#include "engine/core/Clock.h"
#include "frontend/host/VideoFrontEnd.h"

namespace Engine {
class World;
struct RenderFrame;
}  // namespace Engine

namespace Frontend {

struct FrameLoopDef {
  int frames = 0;                              // frames to run; 0: no limit
  Engine::ManualClock* manualClock = nullptr;  // advanced by frameSeconds before each frame
  double frameSeconds = 1.0 / 30.0;
  std::function<int()> realTimeFps;  // > 0: frames keep to this rate of the wall clock
  const std::atomic<bool>* stopFlag = nullptr;
  std::function<bool()> stopWhen;  // checked before each frame
};

class FrameLoop {
 public:
  FrameLoop(Engine::World& world, IVideoFrontEnd& frontEnd, FrameLoopDef def);
  // Runs frames until one of the stops holds; returns how many ran (this call).
  int Run();
  // One frame, whatever the stops say.
  void Step();
  int FramesRun() const { return framesRun; }
  // Whether a stop holds now, the frame limit counted over every frame run (for a caller that
  // steps the loop itself, such as the browser's animation frames).
  bool Done() const { return ShouldStop(framesRun); }
  // The wall-clock rate the frames keep to; 0: as fast as they are stepped.
  int RealTimeFps() const { return def.realTimeFps ? def.realTimeFps() : 0; }

 private:
  bool ShouldStop(int ranThisCall) const;
  void Pace(double startSeconds) const;

  Engine::World& world;
  IVideoFrontEnd& frontEnd;
  FrameLoopDef def;
  int framesRun = 0;
};

// The snapshot a front end draws this frame: world part and UI.
void CollectFrame(Engine::World& world, Engine::RenderFrame& frame);

}  // namespace Frontend
