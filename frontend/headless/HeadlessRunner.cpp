/*
 * Drives a World frame by frame and turns it into snapshots or PNG files. Step and Run each build
 * a short-lived FrameLoop with this object as its front end; the loop calls EndFrame after each
 * frame, which counts it and may capture it. Screenshots collect a fresh snapshot, so they work
 * with capture off.
 */
#include "frontend/headless/HeadlessRunner.h"

#include "engine/core/World.h"
#include "frontend/host/FrameLoop.h"

namespace Frontend {

HeadlessRunner::HeadlessRunner(Engine::World& w, Engine::ManualClock& c, HeadlessRunDef runDef)
    : world(w), clock(c), def(runDef) {}

void HeadlessRunner::Step() {
  FrameLoop(world, *this, {.manualClock = &clock, .frameSeconds = def.frameSeconds}).Step();
}

void HeadlessRunner::EndFrame(Engine::World&) {
  ++framesRun;
  if (!def.captureFrames) return;
  last = Collect();
  if (onFrame) onFrame(last);
}

int HeadlessRunner::Run(int frames, const std::function<bool()>& stop) {
  FrameLoopDef loop{.frames = frames, .manualClock = &clock, .frameSeconds = def.frameSeconds, .stopFlag = stopFlag};
  loop.stopWhen = stop;
  return FrameLoop(world, *this, std::move(loop)).Run();
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  // The predicate is asked before the quit and stop checks, so a condition met by the very frame
  // that quit still counts.
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    if (world.QuitRequested() || (stopFlag && stopFlag->load())) return false;
    Step();
  }
  return pred();
}

Engine::RenderFrame HeadlessRunner::Collect() const {
  Engine::RenderFrame frame;
  CollectFrame(world, frame);
  return frame;
}

Engine::RgbaImage HeadlessRunner::Screenshot(int width, int height) {
  return rasterizer.Draw(Collect(), width, height);
}

void HeadlessRunner::SaveScreenshot(const std::filesystem::path& path, int width, int height) {
  Engine::WritePngFile(path, Screenshot(width, height));
}

}  // namespace Frontend
