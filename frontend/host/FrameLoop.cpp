/*
 * Runs the world frame by frame and spaces the frames out in wall time. Run checks the stops
 * before each Step, so a stop that already holds runs no frame, and then hands the frame's start
 * time to Pace. CollectFrame stands apart from the loop and fills a snapshot from the world and
 * its UI.
 */
#include "frontend/host/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderService.h"
#include "engine/ui/UiCollector.h"

namespace Frontend {
namespace {
double WallSeconds() {
  using namespace std::chrono;
  // The steady clock never goes backwards, so setting the system time cannot stretch or skip a
  // wait.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

FrameLoop::FrameLoop(Engine::World& w, IVideoFrontEnd& f, FrameLoopDef loopDef)
    : world(w), frontEnd(f), def(std::move(loopDef)) {}

int FrameLoop::Run() {
  int ran = 0;
  while (!ShouldStop(ran)) {
    double start = WallSeconds();
    Step();
    ++ran;
    Pace(start);
  }
  return ran;
}

void FrameLoop::Step() {
  frontEnd.BeginFrame(world);
  // Advanced before the world's frame, so that frame already runs at the new time.
  if (def.manualClock) def.manualClock->Advance(def.frameSeconds);
  world.Frame();
  frontEnd.EndFrame(world);
  ++framesRun;
}

bool FrameLoop::ShouldStop(int ranThisCall) const {
  if (def.frames > 0 && ranThisCall >= def.frames) return true;
  if (world.QuitRequested() || frontEnd.CloseRequested()) return true;
  if (def.stopFlag && def.stopFlag->load()) return true;
  return def.stopWhen && def.stopWhen();
}

void FrameLoop::Pace(double startSeconds) const {
  int fps = RealTimeFps();
  if (fps <= 0) return;
  // At 50 fps a frame that took 5 ms leaves 15 ms to wait; one that took 25 ms gives a negative
  // wait and the next starts at once.
  double wait = startSeconds + 1.0 / fps - WallSeconds();
  if (wait <= 0) return;
  // While pictures move the frames keep to the rate; a still screen waits for input instead,
  // so a click is answered at once rather than at the next frame's turn.
  if (frontEnd.Presented())
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  else
    frontEnd.WaitForInput(wait);
}

void CollectFrame(Engine::World& world, Engine::RenderFrame& frame) {
  // Starts from an empty snapshot, so nothing from the previous frame stays in it.
  frame = Engine::RenderFrame{};
  Engine::CollectRenderFrame(world, frame);
  Engine::UI::UiCollector::Collect(world, frame);
}

}  // namespace Frontend
